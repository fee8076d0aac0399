#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "fixtures/TextFit.h"
#include "prefs/tovinPrefs.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

class PrefsFit : public ProgramFixture {
protected:
    // The inside the shown tab needs: the button row's bottom, then a 200-twip margin.
    static int neededInside(tovinPrefs* prefs)
    {
        const QPushButton* help = control<QPushButton>(prefs, "btnHelp");
        return help->geometry().bottom() + 1 + static_cast<int>(std::lround(200 / 15.0));
    }
    // What a window manager sends once it has framed the window: a resize to the size it has.
    static void frameArrives(QWidget* window)
    {
        QResizeEvent event(window->size(), window->size());
        QApplication::sendEvent(window, &event);
    }
};

TEST_F(PrefsFit, FrameKnownOnlyAfterTheFirstTabCostsTheInsideNothing)
{
    for (const char* last : { "general", "about", "sounds" }) {
        SCOPED_TRACE(last);
        writeSettings(QByteArray("firstTimeRun=false\nlastSelectedTab=") + last + "\n");
        start();
        // The load shows the last tab before the window is on the screen: no frame is known.
        tovinPrefs* prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
        QWidget* window = prefs->window();
        processEvents();
        ASSERT_GT(window->frameGeometry().height(), window->height()) << "the window has no frame to learn of";
        frameArrives(window);
        processEvents();
        EXPECT_EQ(window->height(), neededInside(prefs));
        // A later tab switch and another framing keep it so.
        prefs->picButtonMouseUpEvent(*prefs->tab(QStringLiteral("window")));
        frameArrives(window);
        EXPECT_EQ(window->height(), neededInside(prefs));
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsFit, FixedSizeHintsFollowTheTabUntilCornerResizingIsOn)
{
    writeSettings("firstTimeRun=false\nlastSelectedTab=general\n");
    start();
    tovinPrefs* prefs = showPrefs();
    ASSERT_NE(prefs, nullptr);
    QWidget* window = prefs->window();
    processEvents();
    for (const char* key : { "general", "about", "sounds" }) {
        SCOPED_TRACE(key);
        clickPrefsTab(key);
        EXPECT_EQ(window->minimumSize(), window->size());
        EXPECT_EQ(window->maximumSize(), window->size());
        EXPECT_EQ(window->height(), neededInside(prefs));
    }
    clickPrefsTab("about");
    control<QCheckBox>(prefs, "chkEnableResizing")->click();
    EXPECT_LT(window->minimumWidth(), window->width());
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

struct FontCase {
    const char* name;
    QByteArray keys; // the settings that choose it at the load
    QString family;
    double size;
    bool italic;
    bool bold; // applied after the load, as the font dialog applies a font
};

TEST_F(PrefsFit, NoTextIsCutOnAnyTabAtAnyFont)
{
    const FontCase cases[] = {
        { "the design font", "", {}, 0, false, false },
        { "Sans 8", "prefsFont=Sans\nprefsFontSize=8\n", {}, 0, false, false },
        { "DejaVu Serif 12 italic", "prefsFont=DejaVu Serif\nprefsFontSize=12\nprefsFontItalics=true\n", {}, 0, false,
            false },
        { "Sans 11 bold", "", QStringLiteral("Sans"), 11, false, true },
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("firstTimeRun=false\n" + c.keys);
        start();
        tovinPrefs* prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
        QWidget* window = prefs->window();
        processEvents();
        if (c.bold) {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                QFont bold = w->font();
                bold.setBold(true);
                w->setFont(bold);
            }
            prefs->changeFormFont(c.family, c.size, c.italic, Qt::black);
            processEvents();
        }
        if (c.keys.isEmpty() && !c.bold) {
            EXPECT_NEAR(prefs->Width(), 9090, 15) << "the design font keeps the design width";
        }
        for (tovinPrefs::Tab& tab : prefs->tabs()) {
            SCOPED_TRACE(tab.key);
            prefs->picButtonMouseUpEvent(tab);
            processEvents();
            for (const std::string& cut : cutTexts(window))
                ADD_FAILURE() << cut;
            // The button row lies inside the window.
            EXPECT_LE(control<QPushButton>(prefs, "btnCancel")->geometry().bottom(), window->height() - 1);
            EXPECT_LE(control<QPushButton>(prefs, "btnCancel")->geometry().right(), window->width() - 1);
        }
        program.reset();
        processEvents();
    }
}

} // namespace
