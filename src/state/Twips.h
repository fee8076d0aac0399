#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ambrel {

struct Globals;

// Converts between twips (1/1440 inch), in which ordinary windows are laid out, and screen
// pixels, with the screen's twips-per-pixel factors. Pixel results are clamped to what a
// window system can hold, so that no stored number, however large, overflows.
class Twips {
public:
    Twips(double perPixelX, double perPixelY);
    // The factors measured at start; 15 (96 dots per inch) before the screen is measured.
    static Twips of(const Globals& g);
    // The factors of a resolution in dots per inch (1440 / dpi); 96 when it is unknown.
    static Twips ofDpi(double dpiX, double dpiY);

    double perPixelX() const { return m_x; }
    double perPixelY() const { return m_y; }

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    QPoint toPixels(double left, double top) const { return { toPixelsX(left), toPixelsY(top) }; }
    QSize toPixels(QSizeF twips) const { return { toPixelsX(twips.width()), toPixelsY(twips.height()) }; }
    QRect toPixels(const QRectF& twips) const
    {
        return { toPixels(twips.left(), twips.top()), toPixels(twips.size()) };
    }

    double fromPixelsX(double pixels) const { return pixels * m_x; }
    double fromPixelsY(double pixels) const { return pixels * m_y; }

private:
    double m_x;
    double m_y;
};

} // namespace ambrel
