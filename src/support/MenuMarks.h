#pragma once

class QColor;
class QMenu;

namespace support {

// Gives the menu's check boxes and radio marks an outline that stands out from the menu, at
// least 3 : 1, under a light or a dark colour scheme alike: the desktop's style draws it a
// shade darker than the menu, which on a dark menu cannot be seen, so an unchecked entry
// looked like a plain one. Its submenus made so far too.
void outlineMenuMarks(QMenu& menu);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

} // namespace support
