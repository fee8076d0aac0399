#pragma once

#include <QString>
#include <cstdint>

namespace platform {
class FontDialogs;
}

namespace support {

// A font as the preferences keep it: face, weight (0 the default), size in whole points,
// underline, italic and a colour number.
struct FontSelection {
    QString name;
    int16_t weight = 0;
    int16_t size = 0;
    bool underline = false;
    bool italic = false;
    int32_t colour = 0;
};

// number x multiplier / divisor, rounded to the nearest whole number, halves to even; -1
// when the divisor is 0.
int32_t fMulDiv(int32_t number, int32_t multiplier, int32_t divisor);

// The font's height as the dialog starts on it: minus its size in pixels at the screen's
// vertical dots per inch (8 points at 96 dpi: -11).
int32_t fFontHeight(int16_t points, double dpiY);

// Runs the font dialog on the selection, always opening on the face "Centurion Light SF"
// at the selection's size, weight, italic and underline. On confirm the selection takes the
// chosen face, weight, italic, underline and size (whole points, halves to even) and the
// result is true; cancelled, the selection is left alone. The dialog offers no colour.
bool fDialogFont(platform::FontDialogs& dialogs, FontSelection& selection, double dpiY);

} // namespace support
