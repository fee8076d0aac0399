#pragma once

#include <QPoint>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace platform::x11 {

// Limits the part of the window that takes the mouse to the region (device pixels); the
// rest lets clicks and wheel turns through to what lies below. Does nothing off X11.
void setInputShape(QWindow* window, const QRegion& deviceRegion);

// Limits the part of the window that exists on the screen to the region (device pixels):
// outside it the desktop shows, whether or not a compositing manager blends the window's
// translucent pixels, and a compositor's shadow has only this outline to follow. An empty
// region leaves nothing on the screen. Does nothing off X11.
void setBoundingShape(QWindow* window, const QRegion& deviceRegion);
// Gives the window its whole rectangle back. Does nothing off X11.
void clearBoundingShape(QWindow* window);

// Asks compositing managers to cast no shadow around the window. picom (and compton before
// it) reads _COMPTON_SHADOW from the top-level window it draws, which is the window
// manager's frame where there is one, and casts a rectangle's shadow however the window is
// shaped; so the property goes on the window and on the frame that holds it, now and
// whenever a window manager takes the window into a new frame. Does nothing off X11.
void refuseShadow(QWindow* window);

// Keeps the window out of the taskbar, the pager and the window switcher (Alt+Tab), or
// lets it back in. Does nothing off X11.
void setSkipTaskbar(QWindow* window, bool skip);

// Asks the window manager to make the window the active one, raised and with the keyboard,
// as a pager or taskbar asks: the desktop honours such a request where it turns a program's
// own away as focus stealing. Does nothing off X11 or for a window not shown.
void activate(QWindow* window);

// Where the window's top-left corner is on the screen, in the window's own pixels, as the X
// server has it now: a window manager may have refused or changed a move that the program
// asked for. std::nullopt off X11 or for a window not yet made.
std::optional<QPoint> placeOnScreen(QWindow* window);
// Whether translucent pixels are blended with what lies below: on X11, whether a compositing
// manager owns the _NET_WM_CM_S<screen> selection of the display's default screen. Off X11
// (Wayland, offscreen) there is always a compositor.
bool compositorRunning();

// Reports a compositing manager starting or stopping (the owner of that selection
// changing, through XFixes) while it exists. Off X11, or without XFixes, it reports nothing.
class CompositorWatch {
public:
    explicit CompositorWatch(std::function<void(bool running)> changed);
    ~CompositorWatch();
    CompositorWatch(const CompositorWatch&) = delete;
    CompositorWatch& operator=(const CompositorWatch&) = delete;

    // The state as last seen: asked once at the start, then followed.
    bool running() const;

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};

} // namespace platform::x11
