#include "support/ProgramFixture.h"
#include "widget/cwTovin.h"

using namespace testsupport;

namespace {

class MainTooltips : public ProgramFixture { };

TEST_F(MainTooltips, FaceHasItsTooltipOnlyWhenTooltipsAreOn)
{
    struct Case {
        QByteArray stored;
        QString tooltip;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings(c.stored);
        start();
        EXPECT_EQ(cairo->ToolTipWidget().FontName(), c.font);
        EXPECT_DOUBLE_EQ(cairo->ToolTipWidget().FontSize(), c.size);
        program.reset();
        processEvents();
    }
}

} // namespace
