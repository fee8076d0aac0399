/*
 * Tests the face control of the widget window. They cover how a written zoom is kept within limits
 * and when it asks for a repaint, and which other property setters ask for one. They also cover
 * Ctrl with the wheel resizing the face and storing gaugeSize, where the picture is drawn with its
 * opacity and which pixels take the mouse, hiding and showing, and the right-click menu. Each
 * table case resets the zoom, direction or settings it depends on before acting.
 */
#include "fixtures/ProgramFixture.h"
#include "widget/cwTovin.h"

using namespace testsupport;

namespace {

class Face : public ProgramFixture {
protected:
    // Settings are written before start() so the program reads them as it starts.
    void SetUp() override
    {
        writeSettings("firstTimeRun=false\n");
        start();
        form().renderedImage(); // drawn once: later requests show up as a pending repaint
    }
    // The point (300, 312) of the unzoomed picture, scaled by the zoom and rounded; at 0.25 that
    // is (75, 78), the same point the drawing test finds covered.
    QPoint centre() { return QPoint(qRound((15 + 285) * face().Zoom()), qRound((27 + 285) * face().Zoom())); }
};

TEST_F(Face, ZoomIsKeptWithinItsLimitsAndComparedBeforeThem)
{
    struct Case {
        double from;
        double write;
        double result;
        bool repaint;
    };
    // Zoom is kept between 0.05 and 1.2; rewriting the value already held is the only case that
    // asks for no repaint.
    const Case cases[] = {
        { 0.25, 1.25, 1.2, true },
        { 0.25, 0.01, 0.05, true },
        { 0.25, 1.2, 1.2, true },
        { 0.25, 0.05, 0.05, true },
        { 0.25, 0.25, 0.25, false },
        // The comparison is made before the limits: writing 5 over 1.2 still repaints.
        { 1.2, 5.0, 1.2, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        face().setZoom(c.from);
        // Rendering here clears any pending repaint, so the check below sees only what the write
        // asked for.
        form().renderedImage();
        face().setZoom(c.write);
        EXPECT_DOUBLE_EQ(face().Zoom(), c.result);
        EXPECT_EQ(form().NeedsRepaint(), c.repaint);
    }
}

// Only a real change of zoom direction asks for a repaint; opacity and lock never do.
TEST_F(Face, OtherPropertiesRepaintOnlyWhereTheyShould)
{
    face().setZoomDirection(QStringLiteral("down"));
    EXPECT_FALSE(form().NeedsRepaint()); // unchanged
    face().setOpacity(0.3);
    EXPECT_FALSE(form().NeedsRepaint()); // the caller asks for the repaint it needs
    face().setLocked(true);
    EXPECT_FALSE(form().NeedsRepaint());
    face().setZoomDirection(QStringLiteral("up"));
    EXPECT_TRUE(form().NeedsRepaint());
}

TEST_F(Face, CtrlWheelResizesAndStoresTheSizeAtOnce)
{
    struct Case {
        const char* direction;
        int angleDelta; // negative: the wheel turns towards the user
        Qt::KeyboardModifiers modifiers;
        const char* ignoreMouse;
        double zoom;
        const char* gaugeSize;
    };
    // One notch of 120 moves the zoom by 0.02: with "down", -120 gives 0.27 and -360 gives 0.31;
    // "up" reverses the sign. Shift or Alt with Ctrl, no Ctrl, or ignoreMouse "1" leave 0.25.
    // gaugeSize is the zoom times 100 as text.
    const Case cases[] = {
        { "down", -120, Qt::ControlModifier, "0", 0.27, "27" },
        { "down", 120, Qt::ControlModifier, "0", 0.23, "23" },
        { "up", -120, Qt::ControlModifier, "0", 0.23, "23" },
        { "down", -360, Qt::ControlModifier, "0", 0.31, "31" },
        { "down", -120, Qt::ControlModifier | Qt::ShiftModifier, "0", 0.25, "25" },
        { "down", -120, Qt::ControlModifier | Qt::AltModifier, "0", 0.25, "25" },
        { "down", -120, Qt::NoModifier, "0", 0.25, "25" },
        { "down", -120, Qt::ControlModifier, "1", 0.25, "25" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDelta);
        face().setZoom(0.25);
        face().setZoomDirection(QString::fromLatin1(c.direction));
        // Both the setting in memory and the key in the file are reset, so an unchanged case is
        // checked against both.
        settings().gaugeSize = QStringLiteral("25");
        ctx().writeKey(QStringLiteral("gaugeSize"), QStringLiteral("25"));
        settings().ignoreMouse = QString::fromLatin1(c.ignoreMouse);
        wheel(centre(), c.angleDelta, c.modifiers);
        EXPECT_NEAR(face().Zoom(), c.zoom, 1e-12);
        EXPECT_EQ(settings().gaugeSize, QString::fromLatin1(c.gaugeSize));
        EXPECT_EQ(fileKey("gaugeSize"), QString::fromLatin1(c.gaugeSize));
    }
}

// The zoom cannot grow past 1.2, yet the wheel still writes the size, 1.2 × 100 = "120", to the
// file.
TEST_F(Face, WheelAtTheUpperLimitStillStoresTheSize)
{
    face().setZoom(1.2);
    face().setZoomDirection(QStringLiteral("down"));
    wheel(centre(), -120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(face().Zoom(), 1.2);
    EXPECT_EQ(fileKey("gaugeSize"), "120");
}

TEST_F(Face, DrawsThePictureWhereTheZoomPutsItWithItsOpacity)
{
    struct Case {
        double zoom;
        double opacity;
        QPoint inside;
        QPoint outside;
        int alpha;
    };
    const Case cases[] = {
        // At 0.25 the picture covers 3.75..146.25 across and 6.75..149.25 down.
        { 0.25, 1.0, QPoint(75, 78), QPoint(160, 78), 255 },
        { 0.25, 0.5, QPoint(75, 78), QPoint(75, 160), 128 },
        // At 1.2 it ends at 702 across and 716.4 down.
        { 1.2, 1.0, QPoint(360, 374), QPoint(720, 374), 255 },
        // Back to small: where the large picture was is empty again and lets the mouse through.
        { 0.25, 1.0, QPoint(75, 78), QPoint(360, 374), 255 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        face().setZoom(c.zoom);
        face().setOpacity(c.opacity);
        // setOpacity asks for no repaint, so the face is refreshed by hand before rendering.
        face().Widget().Refresh();
        const QImage image = form().renderedImage();
        // A tolerance of 2 covers alpha rounding: 0.5 × 255 = 127.5 is checked as 128.
        EXPECT_NEAR(qAlpha(image.pixel(c.inside)), c.alpha, 2);
        EXPECT_EQ(qAlpha(image.pixel(c.outside)), 0);
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0); // the picture's corner is outside its circle
        // Only what is drawn takes the mouse.
        EXPECT_TRUE(form().inputRegion().contains(c.inside));
        EXPECT_FALSE(form().inputRegion().contains(c.outside));
    }
}

TEST_F(Face, HiddenFaceIsDrawnWithAlphaZeroAndComesBackWithTheSettingsOpacity)
{
    settings().opacity = QStringLiteral("80");
    face().setHidden(true);
    EXPECT_DOUBLE_EQ(face().opacity(), 0.0);
    EXPECT_TRUE(form().NeedsRepaint());
    EXPECT_EQ(qAlpha(form().renderedImage().pixel(75, 78)), 0);
    EXPECT_TRUE(form().inputRegion().isEmpty()); // a hidden face lets the mouse through
    // The opacity written while hidden is not what comes back: unhiding reads the setting "80" as
    // 0.8, and 0.8 × 255 = 204.
    face().setOpacity(0.1);
    face().setHidden(false);
    EXPECT_DOUBLE_EQ(face().opacity(), 0.8);
    EXPECT_NEAR(qAlpha(form().renderedImage().pixel(75, 78)), 204, 2);
}

TEST_F(Face, RightClickOpensTheMenuWhateverIgnoreMouseAndTheLockSay)
{
    int opened = 0;
    // The menu is replaced by a counter, so only the number of openings is checked.
    host().onContextMenu = [&opened] { ++opened; };
    settings().ignoreMouse = QStringLiteral("1");
    face().setLocked(true);
    mousePress(centre(), Qt::RightButton);
    mouseRelease(centre(), Qt::RightButton);
    // A left press after the right click opens no second menu, so the count stays 1.
    mousePress(centre(), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

} // namespace
