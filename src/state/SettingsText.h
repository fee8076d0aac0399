#pragma once

#include <QString>

namespace ambrel {

// Reads a number from a setting's text leniently: leading blanks are skipped, the longest
// leading decimal number is taken, and text that does not begin with one reads as 0.
double fVal(const QString& text);

// A number in the general number format: "." as the decimal separator, up to 15
// significant digits, no trailing zeros, no leading blank.
QString fGeneralNumber(double value);

// A window position as stored in the settings: the general number format with one leading
// blank before values of 0 and above (" 412", "-5").
QString fPositionText(double value);

} // namespace ambrel
