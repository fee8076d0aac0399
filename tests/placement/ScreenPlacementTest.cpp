/*
 * Checks how the program turns the fake display into twips, picks landscape or portrait from the
 * primary screen, and places the widget from stored settings, pulling it back onto the screen that
 * holds its corner. Most tests loop over cases: each case sets `display` and the settings file,
 * calls `start()`, checks the result, then calls `restart()` so the next case begins with a new
 * program. The rotation tests change the primary screen's size with `resizePrimary()` and then
 * fire the rotation timer by hand, since only that tick makes the program notice the new size.
 */
#include "fixtures/ProgramFixture.h"
#include "widget/cwTovin.h"

#include <QRect>

using namespace testsupport;

namespace {

class ScreenPlacement : public ProgramFixture {
protected:
    void restart()
    {
        // Resetting the program and draining its pending events lets the next loop case call
        // `start()` again against the display and settings that case sets up.
        program.reset();
        processEvents();
    }
    // The primary screen turns to another size; the next rotation tick sees it.
    void resizePrimary(int width, int height) { display.screens.first().setSize(QSize(width, height)); }
    // `Left()` and `Top()` are truncated to whole pixels so that positions compare exactly with
    // the expected `QPoint`.
    QPoint position() { return QPoint(static_cast<int>(form().Left()), static_cast<int>(form().Top())); }
};

// Twips per pixel are 1440 divided by the dpi, rounded half to even. For example, 1440 / 96 = 15,
// 1440 / 192 = 7.5 becomes 8, and 1440 / 64 = 22.5 becomes 22. The default screen is 1920 x 1080,
// so the screen width in twips is 1920 times that value.
TEST_F(ScreenPlacement, TwipsPerPixelFollowTheResolutionWithHalvesToEven)
{
    struct Case {
        double dpi;
        int twips;
    };
    const Case cases[] = {
        { 96, 15 }, { 120, 12 }, { 144, 10 }, { 168, 9 }, // 8.57
        { 192, 8 }, // 7.5 goes up to the even 8
        { 64, 22 }, // 22.5 goes down to the even 22
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi");
        display.dpiX = c.dpi;
        display.dpiY = c.dpi;
        start();
        EXPECT_EQ(ctx().g.gblScreenTwipsPerPixelX, c.twips);
        EXPECT_EQ(ctx().g.gblScreenTwipsPerPixelY, c.twips);
        EXPECT_EQ(ctx().g.gblScreenWidthTwips, 1920 * c.twips);
        EXPECT_EQ(ctx().g.gblScreenHeightTwips, 1080 * c.twips);
        restart();
    }
}

// At 144 dpi, 1440 / 144 = 10 twips, so 2560 pixels give 25600. In the second case the vertical
// resolution alone drops to 96 dpi: 15 twips a pixel, and 1440 x 15 = 21600.
TEST_F(ScreenPlacement, LargeScreensAndUnequalResolutionsInTwips)
{
    struct Case {
        double dpiX;
        double dpiY;
        int twipsX;
        int twipsY;
        int widthTwips;
        int heightTwips;
    };
    // Horizontal and vertical resolutions are measured apart.
    const Case cases[] = { { 144, 144, 10, 10, 25600, 14400 }, { 144, 96, 10, 15, 25600, 21600 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpiY);
        display.screens = { QRect(0, 0, 2560, 1440) };
        display.dpiX = c.dpiX;
        display.dpiY = c.dpiY;
        start();
        EXPECT_EQ(ctx().g.gblScreenWidthPixels, 2560);
        EXPECT_EQ(ctx().g.gblScreenHeightPixels, 1440);
        EXPECT_EQ(ctx().g.gblScreenTwipsPerPixelX, c.twipsX);
        EXPECT_EQ(ctx().g.gblScreenTwipsPerPixelY, c.twipsY);
        EXPECT_EQ(ctx().g.gblScreenWidthTwips, c.widthTwips);
        EXPECT_EQ(ctx().g.gblScreenHeightTwips, c.heightTwips);
        restart();
    }
}

// The screen counts as landscape only when its width is strictly greater than its height, so the
// 1200 x 1200 case comes out as portrait.
TEST_F(ScreenPlacement, OrientationComesFromThePrimaryScreen)
{
    struct Case {
        QRect primary;
        const char* aspect;
    };
    const Case cases[] = {
        { QRect(0, 0, 1920, 1080), "landscape" }, { QRect(0, 0, 1080, 1920), "portrait" },
        { QRect(0, 0, 1200, 1200), "portrait" }, // a square screen is not wider than high
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        display.screens = { c.primary };
        start();
        EXPECT_EQ(ctx().g.gblAspectRatio, c.aspect);
        restart();
    }
}

// The stored window position 300,200 is the fallback. An orientation's own offsets apply only when
// its flag is 1, its left offset is not empty, and the primary screen has that orientation. An
// empty left offset keeps the window position in landscape, but in portrait it puts the widget at
// x 0 with the stored top of 400.
TEST_F(ScreenPlacement, EachOrientationPlacesTheWidgetByItsOwnRules)
{
    struct Case {
        const char* name;
        QRect primary;
        QByteArray stored;
        QPoint expected;
    };
    const QRect landscape(0, 0, 1920, 1080);
    const QRect portrait(0, 0, 1080, 1920);
    const QByteArray stored = "maximiseFormX=300\nmaximiseFormY=200\n";
    const Case cases[] = {
        { "landscape position used", landscape, "widgetLandscape=1\nlandscapeHoffset=700\nlandscapeYoffset=400\n",
            QPoint(700, 400) },
        { "landscape position off", landscape, "widgetLandscape=0\nlandscapeHoffset=700\nlandscapeYoffset=400\n",
            QPoint(300, 200) },
        { "landscape without a left leaves the window", landscape,
            "widgetLandscape=1\nlandscapeHoffset=\nlandscapeYoffset=400\n", QPoint(300, 200) },
        { "landscape ignores the portrait position", landscape,
            "widgetPortrait=1\nportraitHoffset=700\nportraitYoffset=400\n", QPoint(300, 200) },
        { "portrait position used", portrait, "widgetPortrait=1\nportraitHoffset=700\nportraitYoffset=400\n",
            QPoint(700, 400) },
        { "portrait without a left moves to the left edge", portrait,
            "widgetPortrait=1\nportraitHoffset=\nportraitYoffset=400\n", QPoint(0, 400) },
        { "portrait ignores the landscape position", portrait,
            "widgetLandscape=1\nlandscapeHoffset=700\nlandscapeYoffset=400\n", QPoint(300, 200) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.screens = { c.primary };
        writeSettings(stored + c.stored);
        start();
        EXPECT_EQ(position(), c.expected);
        restart();
    }
}

// On the 1920 x 1080 primary screen, a corner less than 50 pixels from the right or bottom edge is
// pulled back to 150 from that edge: X 1880 becomes 1920 − 150 = 1770, and Y 1040 becomes 1080 −
// 150 = 930. A negative X becomes 10, and a negative Y becomes 0.
TEST_F(ScreenPlacement, WidgetIsKeptOnThePrimaryScreen)
{
    struct Case {
        QByteArray stored;
        QPoint expected;
    };
    const Case cases[] = {
        { "maximiseFormX=1880\nmaximiseFormY=500\n", QPoint(1770, 500) }, // within 50 of the right edge
        { "maximiseFormX=1870\nmaximiseFormY=500\n", QPoint(1870, 500) }, // exactly 50 from it stays
        { "maximiseFormX=500\nmaximiseFormY=1040\n", QPoint(500, 930) }, // within 50 of the bottom
        { "maximiseFormX=500\nmaximiseFormY=1030\n", QPoint(500, 1030) },
        { "maximiseFormX=-20\nmaximiseFormY=500\n", QPoint(10, 500) },
        { "maximiseFormX=500\nmaximiseFormY=-20\n", QPoint(500, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings(c.stored);
        start();
        EXPECT_EQ(position(), c.expected);
        restart();
    }
}

// The second screen spans x 1920 to 3200 and y 0 to 1024, so its edges give the limits: 3200 − 150
// = 3050 and 1024 − 150 = 874. When no screen holds the corner, the widget falls back to the
// primary screen and is kept on it, as at 2500,1050, which ends at 1770,930.
TEST_F(ScreenPlacement, WidgetStaysOnTheScreenThatHoldsItsCorner)
{
    struct Case {
        const char* name;
        QByteArray stored;
        QPoint expected;
    };
    const Case cases[] = {
        { "inside the second screen", "maximiseFormX=2500\nmaximiseFormY=600\n", QPoint(2500, 600) },
        { "near the second screen's right edge", "maximiseFormX=3180\nmaximiseFormY=600\n", QPoint(3050, 600) },
        { "near the second screen's bottom", "maximiseFormX=2500\nmaximiseFormY=1000\n", QPoint(2500, 874) },
        { "below the second screen, on no screen", "maximiseFormX=2500\nmaximiseFormY=1050\n", QPoint(1770, 930) },
        { "right of every screen", "maximiseFormX=4000\nmaximiseFormY=600\n", QPoint(1770, 600) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.screens = { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024) };
        writeSettings(c.stored);
        start();
        EXPECT_EQ(position(), c.expected);
        restart();
    }
}

// The timer compares the primary screen's size with the one it last saw, and it acts only on a
// change. On the way back to landscape no landscape position is stored, so the hand-made position
// stays. The final fire, with the size unchanged, does nothing.
TEST_F(ScreenPlacement, RotationTimerActsOncePerChangeOfThePrimarySize)
{
    writeSettings("maximiseFormX=300\nmaximiseFormY=200\nwidgetPortrait=1\nportraitHoffset=700\n"
                  "portraitYoffset=400\n");
    start();
    ManualTimer& rotation = rotationTimer();
    // Off the screen's edge, but the screen has not changed: nothing is done.
    form().Move(1900, 200);
    rotation.fire();
    EXPECT_EQ(position(), QPoint(1900, 200));

    resizePrimary(1080, 1920);
    rotation.fire();
    EXPECT_EQ(ctx().g.gblAspectRatio, "portrait");
    EXPECT_EQ(position(), QPoint(700, 400));

    // Moved by hand afterwards, the widget stays while the size stays.
    form().Move(100, 150);
    rotation.fire();
    EXPECT_EQ(position(), QPoint(100, 150));

    resizePrimary(1920, 1080);
    rotation.fire();
    EXPECT_EQ(ctx().g.gblAspectRatio, "landscape");
    EXPECT_EQ(position(), QPoint(100, 150));
    rotation.fire();
    EXPECT_EQ(position(), QPoint(100, 150));
}

// After rotating to a width of 1080, X 1500 lies beyond the right edge and is pulled back to 1080
// − 150 = 930.
TEST_F(ScreenPlacement, RotationKeepsTheWidgetOnTheNewScreenSize)
{
    writeSettings("maximiseFormX=1500\nmaximiseFormY=200\n");
    start();
    resizePrimary(1080, 1920);
    rotationTimer().fire();
    EXPECT_EQ(position(), QPoint(930, 200));
}

// With aspectHidden=1 the face is hidden, at opacity 0, once the screen turns to portrait. Turning
// back to landscape leaves it at 0 instead of bringing back the stored opacity of 0.8.
TEST_F(ScreenPlacement, FaceHiddenInPortraitIsNotRestoredInLandscape)
{
    writeSettings("aspectHidden=1\nopacity=80\n");
    start();
    ManualTimer& rotation = rotationTimer();
    EXPECT_DOUBLE_EQ(face().opacity(), 0.8);

    resizePrimary(1080, 1920);
    rotation.fire();
    EXPECT_DOUBLE_EQ(face().opacity(), 0);
    EXPECT_EQ(form().inputRegion(), QRegion()); // drawn fully transparent

    resizePrimary(1920, 1080);
    rotation.fire();
    EXPECT_DOUBLE_EQ(face().opacity(), 0);
}

// The default screen is landscape, so only aspectHidden=2 hides the face at start. Values 1 and 0
// leave it at opacity 1, since no opacity is stored.
TEST_F(ScreenPlacement, FaceHiddenInLandscapeFromTheStart)
{
    struct Case {
        QByteArray stored;
        double opacity;
    };
    const Case cases[] = { { "aspectHidden=2\n", 0 }, { "aspectHidden=1\n", 1 }, { "aspectHidden=0\n", 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings(c.stored);
        start();
        EXPECT_DOUBLE_EQ(face().opacity(), c.opacity);
        restart();
    }
}

} // namespace
