#pragma once

#include <QList>
#include <QRect>

namespace ambrel {

// Where a window of this outer rectangle goes so that it lies wholly on one screen: the
// screen that holds the largest part of it, or the first (the primary) when none holds any
// of it. A window larger than its screen keeps its top-left corner on it. Screens are given
// with the primary first; none at all leaves the window where it is.
QRect keptOnScreen(const QRect& window, const QList<QRect>& screens);

// The screen keptOnScreen keeps the window on; an empty rectangle when there is none.
QRect screenOf(const QRect& window, const QList<QRect>& screens);

} // namespace ambrel
