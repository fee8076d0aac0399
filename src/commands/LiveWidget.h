#pragma once

#include <QPointF>
#include <QString>
#include <optional>

namespace ambrel {

// What the preferences window does to the live widget while its controls change, and the
// one thing it reads of it. The widget may be gone (between an unload and a reload): each
// call then does nothing.
class LiveWidget {
public:
    virtual ~LiveWidget() = default;

    // The face's size as a fraction of its picture.
    virtual void setZoom(double zoom) = 0;
    // The wheel direction that enlarges the face: "up" or "down".
    virtual void setZoomDirection(const QString& direction) = 0;
    // The face's opacity (0 to 1), redrawn at once.
    virtual void setOpacity(double opacity) = 0;
    virtual void setLocked(bool locked) = 0;
    // Hides or shows the face, with no timer (the orientation's hiding rule).
    virtual void setHidden(bool hidden) = 0;
    // Hides the face for the hiding time in force (the reveal timer brings it back), or
    // shows it at once and stops that timer.
    virtual void hideForAWhile() = 0;
    virtual void reveal() = 0;
    // The widget window's top-left corner in pixels; nothing without a widget window.
    virtual std::optional<QPointF> place() const = 0;
};

// The links the preferences window shares with the right-click menu.
class MenuLinks {
public:
    virtual ~MenuLinks() = default;

    virtual void about() = 0;
    virtual void donate() = 0;
    virtual void support() = 0;
    virtual void facebook() = 0;
    virtual void latest() = 0;
};

} // namespace ambrel
