#include "platform/BalloonTip.h"

#include "fixtures/Fakes.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>
#include <gtest/gtest.h>

using testsupport::ManualTimerFactory;

namespace {

class BalloonTipDrawing : public ::testing::Test {
protected:
    BalloonTipDrawing()
        : tip(&control, { QStringLiteral("Help on Resizing"), QStringLiteral("Drag the corner."), true, false, {}, {} },
            600, 7500, timers)
    {
    }

    // The balloon as its window holds it, at a device pixel ratio, on a clear background.
    QImage drawn(qreal ratio)
    {
        QImage image(tip.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        tip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    ManualTimerFactory timers;
    QWidget control;
    platform::BalloonTip tip;
};

TEST_F(BalloonTipDrawing, WithACompositorItIsAnArgbWindowWithSoftEdgesAndNoMask)
{
    tip.shapeFor(true);
    EXPECT_TRUE(tip.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(tip.mask().isEmpty());
    const QImage image = drawn(2);
    // The corner beside the rounded body is clear; the body's middle opaque.
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    // Along the rounded corners the edge is blended: partly covered pixels, which a one-bit
    // mask cannot give.
    int partial = 0;
    for (int y = image.height() - 24; y < image.height(); ++y)
        for (int x = 0; x < 24; ++x)
            partial += qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
    EXPECT_GT(partial, 8);
}

TEST_F(BalloonTipDrawing, WithoutOneItIsCutToItsOutline)
{
    tip.shapeFor(false);
    const QRegion mask = tip.mask();
    ASSERT_FALSE(mask.isEmpty());
    // Inside the body, outside the rounded corners and beside the pointer.
    EXPECT_TRUE(mask.contains(QPoint(tip.width() / 2, tip.height() / 2)));
    EXPECT_FALSE(mask.contains(QPoint(0, tip.height() - 1)));
    EXPECT_FALSE(mask.contains(QPoint(tip.width() - 1, 0)));
    // A compositor that starts takes the cut away again.
    tip.shapeFor(true);
    EXPECT_TRUE(tip.mask().isEmpty());
}

TEST_F(BalloonTipDrawing, TheInformationIconIsDrawnAtTheScreensResolution)
{
    // At twice the size the icon's round edge has its own in-between shades in every
    // row: drawn at the device's pixels, not a small bitmap blown up in blocks of 2 x 2.
    const QImage image = drawn(2);
    const int margin = 10 * 2, top = (10 + 10) * 2, size = 20 * 2;
    const QRgb blue = qRgb(33, 102, 186);
    int blueCount = 0, whiteCount = 0, oddEdges = 0;
    for (int y = top; y < top + size; ++y) {
        for (int x = margin; x < margin + size; ++x) {
            const QRgb c = image.pixel(x, y);
            blueCount += qRed(c) == qRed(blue) && qGreen(c) == qGreen(blue) && qBlue(c) == qBlue(blue);
            whiteCount += c == qRgb(255, 255, 255);
            // Where a pixel differs from its left neighbour at an odd column, the picture
            // changes within what would be one 2 x 2 block of a blown-up bitmap.
            if (x % 2 == 1 && image.pixel(x - 1, y) != c)
                ++oddEdges;
        }
    }
    EXPECT_GT(blueCount, size * size / 3);
    EXPECT_GT(whiteCount, 40); // the "i"
    EXPECT_GT(oddEdges, 20);
}

} // namespace

namespace {

// A frame's balloon and a control's tooltip never cover each other: the tip for what is
// under the mouse wins.
class OneTipAtATime : public ::testing::Test {
protected:
    OneTipAtATime()
    {
        frame.resize(300, 200);
        box = new QWidget(&frame);
        box->setGeometry(20, 20, 100, 30);
        box->setToolTip(QStringLiteral("What the box does"));
        frame.show();
    }
    void popUp() { static_cast<testsupport::ManualTimer*>(tip.delayTimer())->fire(); }
    void askTooltip(QWidget* w)
    {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &help);
    }

    ManualTimerFactory timers;
    QWidget frame;
    QWidget* box = nullptr;
    platform::BalloonTip tip { &frame,
        { QStringLiteral("Help on Configuration"), QStringLiteral("The frame."), true, false, {}, {} }, 600, 10000,
        timers };
};

TEST_F(OneTipAtATime, AControlsTooltipTakesTheBalloonDown)
{
    tip.mouseMoved();
    popUp();
    ASSERT_TRUE(tip.isVisible());
    askTooltip(box);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(tip.shownTimer()->enabled());
}

TEST_F(OneTipAtATime, AControlsTooltipCancelsABalloonStillWaiting)
{
    tip.mouseMoved();
    ASSERT_TRUE(tip.delayTimer()->enabled());
    askTooltip(box);
    EXPECT_FALSE(tip.delayTimer()->enabled());
}

TEST_F(OneTipAtATime, AControlWithoutATooltipLeavesTheBalloon)
{
    box->setToolTip(QString());
    tip.mouseMoved();
    popUp();
    askTooltip(box);
    EXPECT_TRUE(tip.isVisible());
}

TEST_F(OneTipAtATime, TheBalloonTakesDownATooltipAsItShows)
{
    QToolTip::showText(box->mapToGlobal(QPoint(5, 5)), QStringLiteral("What the box does"), box);
    ASSERT_TRUE(QToolTip::isVisible());
    tip.mouseMoved();
    popUp();
    EXPECT_TRUE(tip.isVisible());
    // Qt takes a tooltip down a moment after it is told to.
    const QDeadlineTimer deadline(2000);
    while (QToolTip::isVisible() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
