/*
 * Tests that the preferences window stays on a screen. keptOnScreen is tested as a pure function
 * of a window rectangle and a list of screens. The program tests start from stored places beyond
 * the screen, switch between tabs of different heights, and shrink the work area. They then check
 * that the window frame and its Save, Cancel and Help buttons lie inside. The last test checks the
 * width and place the window takes beside the widget.
 */
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/OnScreen.h"
#include "prefs/tovinPrefs.h"

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

using namespace testsupport;
using ambrel::keptOnScreen;
using ambrel::tovinPrefs;

namespace {

TEST(KeptOnScreen, MovesTheWindowWhollyOntoTheScreenHoldingMostOfIt)
{
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    struct Case {
        const char* name;
        QRect window;
        QList<QRect> screens;
        QPoint expected;
    };
    // Worked cases: beyond the right and bottom gives 1920 - 600 = 1320 and 1080 - 700 = 380. A
    // window at x 1800 to 2400 has 120 pixels on the left screen and 480 on the right, so it moves
    // to x 1920, and its y becomes 1024 - 200 = 824. One at x 1500 to 2100 has 420 pixels on the
    // left screen, so it stays there at x 1320. A window on no screen goes to the first screen in
    // the list. With no screens at all the window is left where it is.
    const Case cases[] = {
        { "inside stays", QRect(100, 200, 600, 700), { left }, QPoint(100, 200) },
        { "beyond the right and the bottom", QRect(2666, 1333, 600, 700), { left }, QPoint(1320, 380) },
        { "above and left of the screen", QRect(-50, -300, 600, 700), { left }, QPoint(0, 0) },
        { "taller than the room below", QRect(100, 600, 600, 700), { left }, QPoint(100, 380) },
        { "mostly on the second screen", QRect(1800, 900, 600, 200), { left, right }, QPoint(1920, 824) },
        { "mostly on the first screen", QRect(1500, 100, 600, 200), { left, right }, QPoint(1320, 100) },
        { "on no screen: the primary", QRect(40000, 20000, 600, 700), { left, right }, QPoint(1320, 380) },
        { "larger than the screen keeps its corner on it", QRect(500, 500, 2000, 1200), { left }, QPoint(0, 0) },
        { "no screen at all", QRect(5, 6, 7, 8), {}, QPoint(5, 6) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the top-left corner is checked against the case, and the size must come back
        // unchanged.
        const QRect placed = keptOnScreen(c.window, c.screens);
        EXPECT_EQ(placed.topLeft(), c.expected);
        EXPECT_EQ(placed.size(), c.window.size());
    }
}

class PrefsOnScreen : public ProgramFixture { };

TEST_F(PrefsOnScreen, StoredPlaceBeyondTheScreenOpensTheWindowOnIt)
{
    // The places are far right and below, beyond the range of a 32-bit int, far left and above,
    // and one with the about tab remembered as the last tab.
    const QByteArray places[] = {
        "formXPos=40000\nformYPos=20000\n",
        "formXPos=99999999999\nformYPos=99999999999\n",
        "formXPos=-40000\nformYPos=-20000\n",
        "formXPos=3000\nformYPos=9000\nlastSelectedTab=about\n",
    };
    for (const QByteArray& place : places) {
        SCOPED_TRACE(place.constData());
        writeSettings("firstTimeRun=false\n" + place);
        start();
        tovinPrefs* prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
        const QRect frame = prefs->window()->frameGeometry();
        // The frame, title bar included, must lie wholly within the default 1920 x 1080 screen.
        // The streamed numbers show where the frame was on a failure.
        EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(frame)) << frame.x() << "," << frame.y();
        // The place stored at Close is the one on the screen.
        prefs->btnCancel_Click();
        processEvents();
        // The stored place is in twips, and the bounds are the screen's pixels times 15, so a
        // value below them is a place on the screen and not the far-off one it was started from.
        EXPECT_LT(fileKey("formXPos").toDouble(), 1920 * 15);
        EXPECT_LT(fileKey("formYPos").toDouble(), 1080 * 15);
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsOnScreen, TallerTabKeepsTheButtonsOnTheScreen)
{
    writeSettings("firstTimeRun=false\nformXPos=3000\nformYPos=9000\nlastSelectedTab=sounds\n");
    start();
    tovinPrefs* prefs = showPrefs();
    ASSERT_NE(prefs, nullptr);
    // The window opens on the sounds tab at a low stored place, then switches to the about tab.
    // The grown frame must still end at or above the screen's last row, 1079.
    clickPrefsTab("about");
    const QRect frame = prefs->window()->frameGeometry();
    EXPECT_LE(frame.bottom(), 1079);
    // The bottom edge of Save, mapped into the window and added to the window's top, must not pass
    // the screen's 1080 rows.
    const QPoint save = control<QPushButton>(prefs, "btnSave")
                            ->mapTo(prefs->window(), QPoint(0, control<QPushButton>(prefs, "btnSave")->height()));
    EXPECT_LE(prefs->window()->geometry().top() + save.y(), 1080);
}

// A work area lower than a tab's design height (a 1366 x 768 laptop at 125 %, less a panel;
// a screen at twice the scale): every tab, with the strip, Save and Close, lies within it,
// the page scrolling where it must, and a tab that fits keeps its design height.
TEST_F(PrefsOnScreen, EveryTabFitsTheWorkArea)
{
    struct Case {
        const char* name;
        QRect screen;
        QRect workArea;
    };
    // The scaled sizes: 1366 / 1.25 = 1093 by 768 / 1.25 = 614, less a 24-pixel panel at the top.
    // The second screen is 1920 / 2 by 1080 / 2.
    const Case cases[] = {
        { "1366 x 768 at 125 %, a panel at the top", QRect(0, 0, 1093, 614), QRect(0, 24, 1093, 590) },
        { "1920 x 1080 at 200 %", QRect(0, 0, 960, 540), QRect(0, 0, 960, 540) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.screens = { c.screen };
        display.available = { c.workArea };
        writeSettings("firstTimeRun=false\nformXPos=3000\nformYPos=9000\n");
        start();
        tovinPrefs* prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
        // Each tab is chosen in turn, so every tab's height is fitted to the work area.
        for (const char* key :
            { "general", "config", "fonts", "sounds", "position", "development", "window", "about" }) {
            SCOPED_TRACE(key);
            clickPrefsTab(key);
            QWidget* window = prefs->window();
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(c.workArea.contains(frame))
                << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
            // Each button's whole rectangle, mapped into the window, must lie inside the window
            // and so be reachable.
            for (const char* name : { "btnSave", "btnCancel", "btnHelp" }) {
                auto* button = control<QPushButton>(prefs, name);
                EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())))
                    << name;
            }
        }
        program.reset();
        processEvents();
    }
    // Where the screen has the room, the tab keeps its design height and nothing scrolls.
    display.screens = { QRect(0, 0, 1920, 1080) };
    display.available = {};
    writeSettings("firstTimeRun=false\nlastSelectedTab=position\n");
    start();
    tovinPrefs* prefs = showPrefs();
    ASSERT_NE(prefs, nullptr);
    // tab returns the named tab's parts. A frame at least half the window's height, and an inner
    // page exactly as tall as its parent, show the page kept its design height and was not
    // squeezed into scrolling.
    const auto& position = *prefs->tab(QStringLiteral("position"));
    EXPECT_GE(position.frame->height(), prefs->window()->height() / 2);
    EXPECT_EQ(position.inner->height(), position.inner->parentWidget()->height());
}

TEST_F(PrefsOnScreen, FixedWidthFromTheStartPutsTheWindowTheRightGapBesideTheWidget)
{
    // No place of its own and a widget too far right: the window goes 200 twips left of it.
    writeSettings("firstTimeRun=false\nformXPos=0\nformYPos=1500\nmaximiseFormX= 1700\nmaximiseFormY= 100\n");
    start();
    tovinPrefs* hidden = prefsWindow();
    ASSERT_NE(hidden, nullptr);
    // 9090 twips is 606 pixels at 15 twips per pixel. The width holds both while the window is
    // hidden and after it is shown.
    EXPECT_NEAR(hidden->Width(), 9090, 5);
    tovinPrefs* prefs = showPrefs();
    ASSERT_EQ(prefs, hidden);
    EXPECT_NEAR(prefs->Width(), 9090, 5);
    // maximiseFormX 1700 pixels times 15 gives the widget's left in twips, 25500. The window's
    // right edge sits about 200 twips left of it, allowing one pixel's worth, 15 twips, of
    // rounding.
    EXPECT_NEAR(1700 * 15 - (prefs->Left() + prefs->Width()), 200, 15);
}

} // namespace
