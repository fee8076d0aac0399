/*
 * Tests corner resizing of the preferences window. Each test writes a settings file, starts the
 * program through ProgramFixture, opens the window and switches resizing on with its check box.
 * The window is then resized, and control geometry, font sizes and picture sizes are compared with
 * values recorded at the starting size, scaled by the ratio of new to old width or height. Other
 * tests switch resizing off and expect a new window in its fixed layout, and check that the
 * scroll-bar cover and the gap above the button row scale with the window.
 */
#include "commands/Windows.h"
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

// Fixture whose one helper brings the window up with resizing already switched on.
class PrefsResize : public ProgramFixture {
protected:
    tovinPrefs* startResizable()
    {
        // Opening on the about tab puts the window on the page where chkEnableResizing is shown,
        // as PrefsTabs checks tab by tab.
        writeSettings("firstTimeRun=false\nlastSelectedTab=about\n");
        start();
        tovinPrefs* prefs = showPrefs();
        // showPrefs may return null; the box is clicked only when a window exists, and the calling
        // test then fails on its own ASSERT_NE.
        if (prefs)
            control<QCheckBox>(prefs, "chkEnableResizing")->click();
        return prefs;
    }
};

TEST_F(PrefsResize, EveryControlFollowsTheRecordedLayoutInTheDesignProportion)
{
    tovinPrefs* prefs = startResizable();
    ASSERT_NE(prefs, nullptr);
    ASSERT_TRUE(prefs->prefsResizingEnabled());
    // Once resizing is on, the box caption offers to disable it; the second test checks the Enable
    // wording after switching off.
    EXPECT_EQ(control<QCheckBox>(prefs, "chkEnableResizing")->text(), "Disable Corner Resizing");
    EXPECT_FALSE(control<QLineEdit>(prefs, "txtPrefsFontCurrentSize")->isHidden());
    QWidget* window = prefs->window();
    // Sizes recorded before any resize are the reference that every scaled value below is measured
    // against.
    const QSize design = window->size();
    const QRect help = control<QPushButton>(prefs, "btnHelp")->geometry();
    const double font = control<QPushButton>(prefs, "btnHelp")->font().pointSizeF();
    const QRect picture = prefs->tab(QStringLiteral("position"))->picture->geometry();

    // The user drags the window 1.2 times as high: the width follows the proportion.
    window->resize(design.width(), qRound(design.height() * 1.2));
    // The width must keep the proportion 9090 to 11055 against the height, within 15 units of
    // Width(); for example a height of 13266, which is 11055 times 1.2, expects a width near
    // 10908.
    EXPECT_NEAR(prefs->Width(), prefs->Height() * 9090.0 / 11055.0, 15);
    // x and y are the factors the window actually reached after keeping its proportion; left edges
    // and widths follow x, top edges and font sizes follow y.
    const double x = window->width() / double(design.width());
    const double y = window->height() / double(design.height());
    EXPECT_NEAR(control<QPushButton>(prefs, "btnHelp")->x(), help.x() * x, 1);
    EXPECT_NEAR(control<QPushButton>(prefs, "btnHelp")->y(), help.y() * y, 1);
    EXPECT_NEAR(control<QPushButton>(prefs, "btnHelp")->width(), help.width() * x, 1);
    // Font point size scales with the height factor, within 0.05 points.
    EXPECT_NEAR(control<QPushButton>(prefs, "btnHelp")->font().pointSizeF(), font * y, 0.05);
    // Pictures stay square.
    const QRect scaled = prefs->tab(QStringLiteral("position"))->picture->geometry();
    // The picture stays square, so its height follows the width factor x rather than y.
    EXPECT_EQ(scaled.width(), scaled.height());
    EXPECT_NEAR(scaled.width(), picture.width() * x, 1);
    // The current font size is the size the text now has.
    EXPECT_NEAR(control<QLineEdit>(prefs, "txtPrefsFontCurrentSize")->text().toDouble(),
        control<QLineEdit>(prefs, "txtPrefsFontCurrentSize")->font().pointSizeF(), 0.01);
    // The box reports the font size the text now has, which is the design size times y.
    EXPECT_NEAR(control<QLineEdit>(prefs, "txtPrefsFontCurrentSize")->text().toDouble(), font * y, 0.05);

    // The same size again gives the same layout, whatever came between.
    const QRect atOnePointTwo = control<QPushButton>(prefs, "btnHelp")->geometry();
    // Going up to 1.7 and back to 1.2 must give identical geometry (EXPECT_EQ, not NEAR), so
    // rounding may not build up across a series of resizes.
    window->resize(design.width(), qRound(design.height() * 1.7));
    window->resize(design.width(), qRound(design.height() * 1.2));
    EXPECT_EQ(control<QPushButton>(prefs, "btnHelp")->geometry(), atOnePointTwo);

    // Dragging only the width snaps it back to the proportion.
    const int width = window->width();
    // Only the width grows by 200; with the height unchanged, the proportion gives back exactly
    // the old width.
    window->resize(width + 200, window->height());
    EXPECT_EQ(window->width(), width);
}

TEST_F(PrefsResize, SwitchedOffTheWindowLoadsAgainInItsFixedLayoutOnTheAboutTab)
{
    tovinPrefs* prefs = startResizable();
    ASSERT_NE(prefs, nullptr);
    // The height is doubled first, so the window that loads afterwards must not keep the stretched
    // size.
    prefs->window()->resize(prefs->window()->width(), prefs->window()->height() * 2);
    control<QCheckBox>(prefs, "chkEnableResizing")->click();
    // Switching off replaces the window; events are processed before prefsWindow() is read so the
    // replacement exists.
    processEvents();
    tovinPrefs* again = prefsWindow();
    ASSERT_NE(again, nullptr);
    // A different pointer: the old window was replaced, not reset in place.
    EXPECT_NE(again, prefs);
    EXPECT_TRUE(again->IsVisible());
    EXPECT_FALSE(again->prefsResizingEnabled());
    EXPECT_NEAR(again->Width(), 9090, 15);
    // The new window opens on the about tab, where the resizing box shows and lblAsterix does not.
    EXPECT_TRUE(again->tab(QStringLiteral("about"))->frame->isVisible());
    EXPECT_TRUE(control<QCheckBox>(again, "chkEnableResizing")->isVisible());
    EXPECT_FALSE(control<QLabel>(again, "lblAsterix")->isVisible());
    EXPECT_EQ(control<QCheckBox>(again, "chkEnableResizing")->text(), "Enable Corner Resizing");
}

TEST_F(PrefsResize, ScrollBarCoverAndButtonGapFollowTheScale)
{
    // One pass per scale; each pass starts its own program and shuts it down at the end.
    for (const double scale : { 1.5, 2.0 }) {
        SCOPED_TRACE(scale);
        tovinPrefs* prefs = startResizable();
        ASSERT_NE(prefs, nullptr);
        QWidget* window = prefs->window();
        const QGroupBox* about = prefs->tab(QStringLiteral("about"))->frame;
        // Vertical gap between the bottom of the about frame and the Help button at the starting
        // size.
        const int gap = control<QPushButton>(prefs, "btnHelp")->y() - (about->y() + about->height());
        window->resize(window->width(), qRound(window->height() * scale));
        // The cover lies over the text's right edge, where its scroll bar is.
        const QRect text = control<QPlainTextEdit>(prefs, "txtAboutText")->geometry();
        const QRect cover = control<QFrame>(prefs, "fraScrollbarCover")->geometry();
        // QRect::right() is left plus width minus 1, so the cover's last column lies one pixel
        // inside the text box's last column.
        EXPECT_EQ(cover.right(), text.right() - 1);
        EXPECT_LE(cover.width(), text.width() / 4);
        // A tab switch keeps the button row where the scaling put it.
        const QPoint help = control<QPushButton>(prefs, "btnHelp")->pos();
        // A tab click must not move the button row away from where scaling put it: the gap is the
        // starting gap times the scale within 2 pixels, e.g. 10 becomes 15 at 1.5.
        clickPrefsTab("about");
        const int scaledGap = control<QPushButton>(prefs, "btnHelp")->y() - (about->y() + about->height());
        EXPECT_NEAR(scaledGap, gap * scale, 2);
        EXPECT_NEAR(control<QPushButton>(prefs, "btnHelp")->y(), help.y(), 1);
        // Dropping the program and processing its events lets the next pass start a fresh program
        // from a freshly written settings file.
        program.reset();
        processEvents();
    }
}

} // namespace
