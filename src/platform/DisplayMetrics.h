#pragma once

#include <QList>
#include <QRect>

namespace platform {

// What the program measures of the screens: the primary screen's size in pixels and its
// logical dots per inch, and where every screen lies on the desktop.
class DisplayMetrics {
public:
    virtual ~DisplayMetrics() = default;

    virtual QRect primaryGeometry() const = 0;
    virtual double logicalDpiX() const = 0;
    virtual double logicalDpiY() const = 0;
    // Every screen, the primary one first.
    virtual QList<QRect> screenGeometries() const = 0;
    // The work area of every screen, in the same order: the screen less the panels and
    // docks the desktop keeps on it. The whole screens where the desktop says nothing.
    virtual QList<QRect> availableGeometries() const { return screenGeometries(); }
};

} // namespace platform
