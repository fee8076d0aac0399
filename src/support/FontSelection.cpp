/*
 * Converts point sizes to pixel heights and runs a font dialog over a FontSelection. fMulDiv works
 * in double, rounds halves to even under a temporarily forced rounding mode, and returns -1 for a
 * zero divisor or an overflow. fFontHeight negates its result to get a height, and fDialogFont
 * uses that height to size the dialog's starting font before copying the chosen font back.
 */
#include "support/FontSelection.h"

#include "platform/FontDialogs.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace support {
namespace {

double roundHalfEven(double value)
{
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    // The caller's rounding mode is put back, so floating-point code elsewhere is unaffected.
    std::fesetround(previous);
    return rounded;
}

} // namespace

int32_t fMulDiv(int32_t number, int32_t multiplier, int32_t divisor)
{
    if (divisor == 0)
        return -1;
    // Examples: 8 x 96 / 72 = 10.67 rounds to 11; 5 / 2 = 2.5 rounds to 2, and 3 / 2 = 1.5 to 2.
    const double result = roundHalfEven(static_cast<double>(number) * multiplier / divisor);
    if (result > std::numeric_limits<int32_t>::max() || result < std::numeric_limits<int32_t>::min())
        return -1;
    return static_cast<int32_t>(result);
}

int32_t fFontHeight(int16_t points, double dpiY)
{
    return -fMulDiv(points, static_cast<int32_t>(std::lround(dpiY > 0 ? dpiY : 96)), 72);
}

bool fDialogFont(platform::FontDialogs& dialogs, FontSelection& selection, double dpiY)
{
    // The dialog always opens on this face, whatever the current one is.
    QFont initial(QStringLiteral("Centurion Light SF"));
    const int32_t height = fFontHeight(selection.size, dpiY);
    // Only a negative height sets a pixel size: a size of 0, or a -1 from fMulDiv (height 1),
    // keeps the face's default size.
    if (height < 0)
        initial.setPixelSize(-height);
    if (selection.weight > 0)
        initial.setWeight(QFont::Weight(qBound(1, int(selection.weight), 1000)));
    initial.setItalic(selection.italic);
    initial.setUnderline(selection.underline);

    const std::optional<QFont> chosen = dialogs.chooseFont(initial);
    if (!chosen)
        return false;
    selection.weight = static_cast<int16_t>(chosen->weight());
    selection.italic = chosen->italic();
    selection.underline = chosen->underline();
    selection.name = chosen->family();
    double points = chosen->pointSizeF();
    // A font given only in pixels is converted back to points at the same dpi.
    if (points <= 0 && chosen->pixelSize() > 0)
        points = chosen->pixelSize() * 72.0 / (dpiY > 0 ? dpiY : 96);
    selection.size = static_cast<int16_t>(qBound(0.0, roundHalfEven(points), 32767.0));
    return true;
}

} // namespace support
