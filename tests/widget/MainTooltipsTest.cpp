/*
 * Tests the face's tooltip and the tooltip font. The tooltip is set only when enableTooltips is
 * "1" or absent. Font name and size come from the preferences, with defaults and an upper bound on
 * the size. A hover shows the text styled with that font while QToolTip's own font is left as it
 * was. Each table case writes settings, starts the program and tears it down.
 */
#include "fixtures/ProgramFixture.h"
#include "widget/cwTovin.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

using namespace testsupport;

namespace {

class MainTooltips : public ProgramFixture { };

TEST_F(MainTooltips, FaceHasItsTooltipOnlyWhenTooltipsAreOn)
{
    struct Case {
        QByteArray stored;
        QString tooltip;
    };
    // Only "1" or a missing key turn tooltips on; "yes" counts as off.
    const Case cases[] = {
        { "enableTooltips=1\n", "Use CTRL+mouse scrollwheel up/down to resize." }, { "enableTooltips=0\n", "" },
        { "enableTooltips=yes\n", "" }, { "", "Use CTRL+mouse scrollwheel up/down to resize." }, // on by default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings(c.stored);
        start();
        EXPECT_EQ(face().Widget().ToolTip(), c.tooltip);
        program.reset();
        processEvents();
    }
}

TEST_F(MainTooltips, TooltipsTakeThePreferencesFont)
{
    struct Case {
        QByteArray stored;
        QString font;
        double size;
    };
    const Case cases[] = {
        { "prefsFont=DejaVu Sans\nprefsFontSize=11\n", "DejaVu Sans", 11 },
        { "", "times new roman", 8 },
        // A hand-edited size beyond any font dialog's is kept to one a tooltip can afford.
        { "prefsFontSize=2000\n", "times new roman", 72 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings(c.stored);
        start();
        EXPECT_EQ(framework->ToolTipWidget().FontName(), c.font);
        EXPECT_DOUBLE_EQ(framework->ToolTipWidget().FontSize(), c.size);
        program.reset();
        processEvents();
    }
}

TEST_F(MainTooltips, HoverShowsTheTextInItsOwnFontWithoutChangingTheOtherWindowsTooltips)
{
    writeSettings("prefsFont=DejaVu Serif\nprefsFontSize=13\n");
    start();
    const QFont before = QToolTip::font();
    QWidget* window = form().window();
    const QPoint overFace(100, 100);
    QHelpEvent hover(QEvent::ToolTip, overFace, window->mapToGlobal(overFace));
    QApplication::sendEvent(window, &hover);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString shown = QToolTip::text();
    EXPECT_TRUE(shown.contains("Use CTRL+mouse scrollwheel up/down to resize.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("font-family:'DejaVu Serif'")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("font-size:13pt")) << shown.toStdString();
    // The font travels as a style inside the tooltip text, so QToolTip's shared font, used by
    // other windows, stays the same.
    EXPECT_EQ(QToolTip::font(), before);
    // Hidden so a visible tooltip is not left for later tests.
    QToolTip::hideText();
}

} // namespace
