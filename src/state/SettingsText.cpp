/*
 * Turns setting text into numbers leniently and numbers back into text. fVal reads the longest
 * leading number and falls back to 0; fGeneralNumber and fPositionText write up to 15 significant
 * digits.
 */
#include "state/SettingsText.h"

#include <cmath>

namespace ambrel {

double fVal(const QString& text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    int digits = 0;
    // Only ASCII digits are taken; any other Unicode digit ends the number.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // With no digit on either side of the point the result is 0, so "-", "." and "abc" all yield
    // 0.
    if (digits == 0)
        return 0;
    int end = i;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            ++j;
        const int expStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        if (j > expStart)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    // A text that overflows, such as "1e999", yields 0.
    return ok && std::isfinite(value) ? value : 0;
}

QString fGeneralNumber(double value)
{
    // -0.0 compares equal to 0 and so is written "0", not "-0".
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString fPositionText(double value)
{
    const QString digits = fGeneralNumber(value);
    // Non-negative values get a leading space: 5 gives " 5", while -5 gives "-5".
    return value >= 0 ? QLatin1Char(' ') + digits : digits;
}

} // namespace ambrel
