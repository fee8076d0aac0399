#include "platform/BalloonTip.h"

#include "support/Fakes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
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
