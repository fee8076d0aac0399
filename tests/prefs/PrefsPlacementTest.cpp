/*
 * Tests PrefsPlacement on a bare QWidget, with no tabs, pages or settings around it. The fixture
 * gives PrefsPlacement callbacks for the window, the resizable flag and the twips-per-pixel
 * factors, plus a fake display. Each test can change those members between calls, and the next
 * call sees the change. Left and Top are read and written as the place of the window's inside, in
 * twips. Width and Height are the outer, framed size, and keepOnScreen moves the whole frame onto
 * a screen.
 */
#include "prefs/PrefsPlacement.h"

#include "fixtures/Fakes.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Places and sizes in failure messages as numbers rather than bytes.
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << " x " << s.height();
}

using ambrel::PrefsPlacement;
using ambrel::Twips;
using testsupport::FakeDisplayMetrics;

namespace {

// A window of its own, placed through PrefsPlacement alone: no tabs, pages or settings.
class PrefsPlacementTest : public ::testing::Test {
protected:
    // The lambdas read the members when they are called, not when placement is built. So a test
    // can reset window, or change resizable and twips, and the next placement call uses the new
    // values.
    PrefsPlacement placement { { [this] { return window.get(); }, [this] { return resizable; },
        [this] { return twips; }, display } };
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    FakeDisplayMetrics display;
    bool resizable = false;
    Twips twips { 15, 15 };

    // Shows the window, so that it has a frame around its inside, and gives it this outer
    // size in pixels.
    QMargins showFramed(QSize outer)
    {
        // Showing the window and processing events lets it get a frame, so frameGeometry differs
        // from geometry. The margins are the frame's widths on each side, and the resize takes
        // them off the requested outer size.
        window->show();
        QApplication::processEvents();
        const QRect frame = window->frameGeometry();
        const QRect inside = window->geometry();
        const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom());
        window->resize(outer.shrunkBy(margins));
        return margins;
    }
};

TEST_F(PrefsPlacementTest, KeepOnScreenBringsTheWholeFrameOntoTheScreenHoldingMostOfIt)
{
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    struct Case {
        const char* name;
        QList<QRect> screens;
        QPoint frameAt;
        QPoint expected;
    };
    // A frame at y -5 moves down to 0. A 600 x 700 frame at (1800, 500) has more of its area on
    // the right screen, so it moves to x 1920 and y 1024 - 700 = 324. When the frame is on no
    // screen it goes to the first screen listed, here the right one at (1920, 0).
    const Case cases[] = {
        { "inside stays", { left }, QPoint(100, 200), QPoint(100, 200) },
        { "beyond the right and the bottom", { left }, QPoint(2666, 1333), QPoint(1320, 380) },
        // Only the title bar above the screen: the inside alone would have fitted.
        { "title bar above the screen", { left }, QPoint(300, -5), QPoint(300, 0) },
        { "above and left of the screen", { left }, QPoint(-50, -300), QPoint(0, 0) },
        { "mostly on the second screen", { left, right }, QPoint(1800, 500), QPoint(1920, 324) },
        { "on no screen: the primary", { right, left }, QPoint(-9000, -9000), QPoint(1920, 0) },
        { "no screen at all: left where it is", {}, QPoint(-9000, 40), QPoint(-9000, 40) },
    };
    const QMargins margins = showFramed(QSize(600, 700));
    ASSERT_GT(margins.top(), 0) << "the window has no frame to keep on the screen";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.screens = c.screens;
        window->move(c.frameAt);
        ASSERT_EQ(window->frameGeometry().topLeft(), c.frameAt);
        placement.keepOnScreen();
        EXPECT_EQ(window->frameGeometry().topLeft(), c.expected);
        EXPECT_EQ(window->frameGeometry().size(), QSize(600, 700));
        // Left and Top report the inside corner in twips: the frame's corner plus its margins,
        // times 15.
        EXPECT_EQ(placement.Left(), (c.expected.x() + margins.left()) * 15.0);
        EXPECT_EQ(placement.Top(), (c.expected.y() + margins.top()) * 15.0);
    }
}

TEST_F(PrefsPlacementTest, PlaceIsTheInsideAndStaysWhereXCanPlaceIt)
{
    struct Case {
        const char* name;
        double left, top;
        QPoint inside;
    };
    // 3007 / 15 = 200.47 rounds to 200, and 4493 / 15 = 299.53 rounds to 300. The far values end
    // at plus or minus 30000 pixels.
    const Case cases[] = {
        { "on the screen", 3000, 4500, QPoint(200, 300) },
        { "a rounded twip", 3007, 4493, QPoint(200, 300) },
        { "far beyond the right and the bottom", 99999999999.0, 1e12, QPoint(30000, 30000) },
        { "far beyond the left and the top", -1e12, -99999999999.0, QPoint(-30000, -30000) },
    };
    const QMargins margins = showFramed(QSize(600, 700));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placement.setLeft(c.left);
        placement.setTop(c.top);
        EXPECT_EQ(window->geometry().topLeft(), c.inside);
        EXPECT_EQ(window->frameGeometry().topLeft(), c.inside - QPoint(margins.left(), margins.top()));
        EXPECT_EQ(window->frameGeometry().size(), QSize(600, 700));
        // Reading back gives the whole pixel times 15, so a Left set to 3007 reads as 3000.
        EXPECT_EQ(placement.Left(), c.inside.x() * 15.0);
        EXPECT_EQ(placement.Top(), c.inside.y() * 15.0);
    }
}

TEST_F(PrefsPlacementTest, SizeIsTheOuterOneAndFixedUnlessCornerResizingIsOn)
{
    struct Case {
        const char* name;
        bool resizable;
        Twips twips;
        double width, height;
        QSize outer;
    };
    // Width and height set the outer size. 9090 / 15 = 606 and 11055 / 15 = 737. At 10 twips per
    // pixel they give 909 and 1105.5, which rounds to 1106. Unequal factors give 6000 / 10 = 600
    // wide and 6000 / 12 = 500 high. With resizing on, 12000 / 15 = 800 and 14595 / 15 = 973.
    const Case cases[] = {
        { "design size at 96 dpi", false, Twips(15, 15), 9090, 11055, QSize(606, 737) },
        { "design size at 144 dpi", false, Twips(10, 10), 9090, 11055, QSize(909, 1106) },
        { "unequal factors", false, Twips(10, 12), 6000, 6000, QSize(600, 500) },
        { "corner resizing on", true, Twips(15, 15), 12000, 14595, QSize(800, 973) },
        { "back to fixed", false, Twips(15, 15), 9000, 9000, QSize(600, 600) },
    };
    const QMargins margins = showFramed(QSize(600, 700));
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resizable = c.resizable;
        twips = c.twips;
        // Lifts the fixed size hints left by earlier cases, so that a resizable window is not held
        // at its old size.
        if (resizable) {
            window->setMinimumSize(1, 1);
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        placement.setWidth(c.width);
        placement.setHeight(c.height);
        EXPECT_EQ(window->frameGeometry().size(), c.outer);
        EXPECT_EQ(placement.Width(), c.outer.width() * c.twips.perPixelX());
        EXPECT_EQ(placement.Height(), c.outer.height() * c.twips.perPixelY());
        // Fixed size hints while corner resizing is off, so no window manager offers to
        // resize or maximise the window.
        EXPECT_EQ(window->minimumSize() == window->size(), !c.resizable);
        EXPECT_EQ(window->maximumSize() == window->size(), !c.resizable);
    }
    // A size smaller than the frame leaves one pixel inside.
    placement.setWidth(0);
    placement.setHeight(-500);
    EXPECT_EQ(window->size(), QSize(1, 1));
    EXPECT_EQ(window->frameGeometry().size(), frame + QSize(1, 1));
}

TEST_F(PrefsPlacementTest, WithoutAWindowEverythingReadsNothingAndChangesNothing)
{
    // With the window gone, every setter and keepOnScreen leave nothing to change, and every
    // getter reads 0.
    window.reset();
    placement.setLeft(3000);
    placement.setTop(3000);
    placement.setWidth(9090);
    placement.setHeight(9090);
    placement.keepOnScreen();
    EXPECT_EQ(placement.Left(), 0);
    EXPECT_EQ(placement.Top(), 0);
    EXPECT_EQ(placement.Width(), 0);
    EXPECT_EQ(placement.Height(), 0);
}

} // namespace
