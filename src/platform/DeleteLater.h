#pragma once

#include <memory>

namespace platform {

// Hides a window and lets go of it; it is deleted once control is back in the event loop,
// since what unloads it may be one of its own events (a click, a menu entry, a key).
template <typename Window>
void hideAndDeleteLater(std::unique_ptr<Window>& window)
{
    if (!window)
        return;
    window->hide();
    window.release()->deleteLater();
}

} // namespace platform
