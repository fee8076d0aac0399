/*
 * Tests ambrel::Twips, which turns twips into pixels and back through a twips-per-pixel factor for
 * each axis. ofDpi derives the factors from the screen's dpi. toPixels rounds half a pixel away
 * from zero, and the fromPixels calls come back within half a factor. Results are held to plus or
 * minus 1,000,000, NaN and infinity give 0, and a zero, negative or NaN factor is taken as 15.
 */
#include "state/Twips.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using ambrel::Twips;

TEST(Twips, ConvertsWithTheScreensFactorsBothWays)
{
    struct Case {
        const char* name;
        Twips twips;
        double left, top;
        QPoint pixels;
    };
    const Case cases[] = {
        { "96 dpi: 15 twips a pixel", Twips::ofDpi(96, 96), 9090, 11055, { 606, 737 } },
        { "144 dpi: 10 twips a pixel", Twips::ofDpi(144, 144), 9090, 11055, { 909, 1106 } },
        { "120 dpi across, 96 down", Twips::ofDpi(120, 96), 1200, 1200, { 100, 80 } },
        { "a half pixel rounds away from zero", Twips(15, 15), 7.5, -7.5, { 1, -1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.twips.toPixels(c.left, c.top), c.pixels);
        // Rounding to whole pixels loses up to half a pixel, so the way back may miss the start by
        // half a factor.
        EXPECT_NEAR(c.twips.fromPixelsX(c.pixels.x()), c.left, c.twips.perPixelX() / 2);
        EXPECT_NEAR(c.twips.fromPixelsY(c.pixels.y()), c.top, c.twips.perPixelY() / 2);
    }
}

// No stored number, however large or however broken, overflows a window system's
// coordinates, and a factor that makes no sense is taken as 96 dpi's.
TEST(Twips, NoNumberOverflowsAndNoFactorBreaksIt)
{
    const Twips standard(15, 15);
    EXPECT_EQ(standard.toPixelsX(1e300), 1000000);
    EXPECT_EQ(standard.toPixelsY(-1e300), -1000000);
    EXPECT_EQ(standard.toPixelsX(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(standard.toPixelsX(std::numeric_limits<double>::infinity()), 0);
    for (const double factor : { 0.0, -3.0, std::numeric_limits<double>::quiet_NaN() }) {
        SCOPED_TRACE(factor);
        const Twips odd(factor, factor);
        EXPECT_EQ(odd.perPixelX(), 15);
        // The odd factor falls back to 15, so 1500 twips give 100 pixels.
        EXPECT_EQ(odd.toPixelsY(1500), 100);
    }
    EXPECT_EQ(Twips::ofDpi(0, -1).perPixelX(), 15);
    EXPECT_EQ(Twips::ofDpi(0, -1).perPixelY(), 15);
}

TEST(Twips, SizesAndRectanglesConvertTheirParts)
{
    const Twips twips = Twips::ofDpi(144, 96);
    // At 144 dpi across and 96 down, 1440 twips are 144 pixels wide and 96 high. The rectangle
    // gives 150 / 10 = 15, 300 / 15 = 20, 1440 / 10 = 144 and 15 / 15 = 1.
    EXPECT_EQ(twips.toPixels(QSizeF(1440, 1440)), QSize(144, 96));
    EXPECT_EQ(twips.toPixels(QRectF(150, 300, 1440, 15)), QRect(15, 20, 144, 1));
}

} // namespace
