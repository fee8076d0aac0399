#pragma once

#include <QPoint>
#include <QRegion>
#include <optional>

class QWindow;

namespace platform::x11 {

// Limits the part of the window that takes the mouse to the region (device pixels); the
// rest lets clicks and wheel turns through to what lies below. Does nothing off X11.
void setInputShape(QWindow* window, const QRegion& deviceRegion);

// Keeps the window out of the taskbar and the pager, or lets it back in. Does nothing off X11.
void setSkipTaskbar(QWindow* window, bool skip);

// Where the window's top-left corner is on the screen, in the window's own pixels, as the X
// server has it now: a window manager may have refused or changed a move that the program
// asked for. std::nullopt off X11 or for a window not yet made.
std::optional<QPoint> placeOnScreen(QWindow* window);

} // namespace platform::x11
