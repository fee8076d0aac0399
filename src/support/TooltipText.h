#pragma once

#include <QString>

namespace support {

// Wraps a tooltip text in place for a balloon of wrapLength characters: lines (split at
// CR LF only) longer than that are broken at their last blank within the length, or hard
// at the length when they have none. A wrap length of 0 leaves the text alone; any other
// value below 40 is raised to 40 (and handed back so). A text no longer than the wrap
// length is never changed.
void FormatTooltipText(QString& text, int& wrapLength);

} // namespace support
