#pragma once

#include <QRegion>

class QWindow;

namespace platform::x11 {

// Limits the part of the window that takes the mouse to the region (device pixels); the
// rest lets clicks and wheel turns through to what lies below. Does nothing off X11.
void setInputShape(QWindow* window, const QRegion& deviceRegion);

// Keeps the window out of the taskbar and the pager, or lets it back in. Does nothing off X11.
void setSkipTaskbar(QWindow* window, bool skip);

} // namespace platform::x11
