/*
 * Picks the screen that a window overlaps most and slides the window, its size unchanged, so that
 * it lies on that screen.
 */
#include "prefs/OnScreen.h"

#include <algorithm>

namespace ambrel {

QRect screenOf(const QRect& window, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return {};
    QRect screen = screens.first();
    // Because most starts at zero and the comparison is strict, a tie keeps the earlier screen and
    // no overlap keeps the first; 64-bit areas cannot overflow.
    qint64 most = 0;
    for (const QRect& candidate : screens) {
        const QRect common = candidate.intersected(window);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > most) {
            most = area;
            screen = candidate;
        }
    }
    return screen;
}

QRect keptOnScreen(const QRect& window, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return window;
    const QRect screen = screenOf(window, screens);
    QRect placed = window;
    // The right edge is clamped first, then the left: on a screen from 0 to 1919, a 400-wide
    // window at 1800 moves to 1520, and one wider than the screen ends at 0.
    placed.moveLeft(std::max(screen.left(), std::min(window.left(), screen.right() + 1 - window.width())));
    placed.moveTop(std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - window.height())));
    return placed;
}

} // namespace ambrel
