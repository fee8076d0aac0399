/*
 * Tests the font helpers: fMulDiv's rounding, fFontHeight's point-to-pixel height, and
 * fDialogFont's round trip through a scripted font dialog that records each font it is asked with
 * and answers from a queue.
 */
#include "support/FontSelection.h"

#include "fixtures/Fakes.h"

#include <gtest/gtest.h>

namespace {

TEST(FontSelection, MulDivRoundsHalvesToEven)
{
    struct Case {
        int32_t number, multiplier, divisor, result;
    };
    // 8 x 96 / 72 is 10.67 and rounds to 11. The halves 1.5 and 2.5 both give 2, and -1.5 gives
    // -2, each going to the even neighbour.
    const Case cases[] = {
        { 8, 96, 72, 11 }, // 10.67
        { 8, 120, 72, 13 }, // 13.33
        { 3, 1, 2, 2 }, // 1.5
        { 5, 1, 2, 2 }, // 2.5
        { -3, 1, 2, -2 }, { 7, 3, 0, -1 }, // no divisor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " x " << c.multiplier << " / " << c.divisor);
        EXPECT_EQ(support::fMulDiv(c.number, c.multiplier, c.divisor), c.result);
    }
    // The height is the rounded pixel size negated: 8 x 96 / 72 rounds to 11, giving -11.
    EXPECT_EQ(support::fFontHeight(8, 96), -11);
    EXPECT_EQ(support::fFontHeight(8, 120), -13);
}

TEST(FontSelection, DialogStartsOnItsOwnFaceAndReturnsWholePoints)
{
    struct Case {
        double chosenPoints;
        int16_t size;
    };
    // 10.5 rounds down to 10 and 11.5 up to 12, each to the even whole point.
    const Case cases[] = { { 10.5, 10 }, { 11.5, 12 }, { 9, 9 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosenPoints);
        testsupport::ScriptedFontDialogs dialogs;
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSizeF(c.chosenPoints);
        chosen.setItalic(true);
        dialogs.answers.push_back(chosen);
        // The fifth field is the italic flag, false here so that the dialog's italic answer shows
        // in it.
        support::FontSelection font { QStringLiteral("times new roman"), 0, 8, false, false, 255 };
        ASSERT_TRUE(support::fDialogFont(dialogs, font, 96));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].family(), "Centurion Light SF");
        EXPECT_EQ(dialogs.asked[0].pixelSize(), 11); // 8 points at 96 dpi
        EXPECT_EQ(font.name, "DejaVu Serif");
        EXPECT_EQ(font.size, c.size);
        EXPECT_TRUE(font.italic);
        EXPECT_EQ(font.colour, 255); // the dialog offers no colour
    }
}

TEST(FontSelection, CancelLeavesTheSelectionAsItWas)
{
    testsupport::ScriptedFontDialogs dialogs;
    support::FontSelection font { QStringLiteral("times new roman"), 0, 8, false, true, 255 };
    // No answer is pushed, so the dialog is cancelled and every field keeps its value.
    EXPECT_FALSE(support::fDialogFont(dialogs, font, 96));
    EXPECT_EQ(font.name, "times new roman");
    EXPECT_EQ(font.size, 8);
    EXPECT_TRUE(font.italic);
    EXPECT_EQ(font.colour, 255);
}

} // namespace
