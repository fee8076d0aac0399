#pragma once

#include "prefs/EventHooks.h"
#include "state/Twips.h"

#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace platform {
class DisplayMetrics;
}

namespace ambrel {

// The preferences window's place and size on the desktop, in twips. The place is the
// top-left corner of the window's inside, below the title bar; the size is the outer one,
// the window manager's frame included. Without a window every place and size reads 0 and
// every change does nothing.
class PrefsPlacement {
public:
    struct Inputs {
        // The window; null before it is made and once it is released.
        std::function<QWidget*()> window;
        // Whether corner resizing is on, which lets the user size the window.
        std::function<bool()> resizable;
        // The twips factors in force.
        std::function<Twips()> twips;
        // The screens the window is kept on.
        const platform::DisplayMetrics& display;
    };

    explicit PrefsPlacement(Inputs inputs);

    double Left() const;
    double Top() const;
    void setLeft(double twips);
    void setTop(double twips);
    double Width() const;
    double Height() const;
    void setWidth(double twips);
    void setHeight(double twips);

    // Brings the window wholly into the work area (the screen less the desktop's panels) of
    // the screen that holds most of it.
    void keepOnScreen();
    // The height, in pixels, of that work area: the most the window may take, its frame
    // included; 0 without a window or a screen.
    int roomHeight() const;
    // Shows the window, kept on the screen as soon as its frame is known.
    void show();

private:
    // Puts the window's inside at this point of the desktop, in pixels.
    static void moveInside(QWidget& window, QPoint topLeft);
    // Gives the window's inside this size; fixed while corner resizing is off.
    void resizeInside(QWidget& window, QSize size) const;

    Inputs m_in;
    // The first appearance after show() keeps the window on the screen once more.
    EventHooks m_framing;
    bool m_framingHooked = false;
    bool m_placeWhenFramed = false;
};

} // namespace ambrel
