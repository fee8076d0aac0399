/*
 * Wraps tooltip text in place. The text is split at CR LF, each overlong line is wrapped greedily,
 * and the lines are joined back with CR LF.
 */
#include "support/TooltipText.h"

#include <QStringList>

namespace support {

void FormatTooltipText(QString& text, int& wrapLength)
{
    if (wrapLength == 0)
        return;
    if (wrapLength < 40)
        wrapLength = 40;
    if (text.size() <= wrapLength)
        return;

    const QString crlf = QStringLiteral("\r\n");
    QStringList lines = text.split(crlf);
    for (QString& line : lines) {
        if (line.size() <= wrapLength)
            continue;
        QString prefix;
        QString rest = line;
        while (rest.size() > wrapLength) {
            // Searching wrapLength + 1 characters lets a blank just past a full-length piece be
            // the break, and that blank is dropped. Example at 40: a 45-character line with a
            // blank at index 40 becomes 40 characters plus 4.
            const int blank = static_cast<int>(rest.left(wrapLength + 1).lastIndexOf(QLatin1Char(' ')));
            if (blank >= 0) {
                prefix += rest.left(blank) + crlf;
                rest = rest.mid(blank + 1);
            } else {
                prefix += rest.left(wrapLength) + crlf;
                rest = rest.mid(wrapLength);
            }
        }
        line = prefix + rest;
    }
    text = lines.join(crlf);
}

} // namespace support
