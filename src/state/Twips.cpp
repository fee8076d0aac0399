#include "state/Twips.h"

#include "state/Globals.h"

#include <QtGlobal>
#include <cmath>

namespace ambrel {
namespace {

constexpr double kStandard = 15; // twips per pixel at 96 dots per inch
// Far beyond any desktop, yet well inside what a window system's coordinates hold.
constexpr double kLimit = 1e6;

int clampedRound(double pixels)
{
    if (!std::isfinite(pixels))
        return 0;
    return static_cast<int>(std::lround(qBound(-kLimit, pixels, kLimit)));
}

double usable(double factor)
{
    return factor > 0 && std::isfinite(factor) ? factor : kStandard;
}

} // namespace

Twips::Twips(double perPixelX, double perPixelY)
    : m_x(usable(perPixelX))
    , m_y(usable(perPixelY))
{
}

Twips Twips::of(const Globals& g)
{
    return { static_cast<double>(g.gblScreenTwipsPerPixelX), static_cast<double>(g.gblScreenTwipsPerPixelY) };
}

Twips Twips::ofDpi(double dpiX, double dpiY)
{
    return { dpiX > 0 ? 1440.0 / dpiX : kStandard, dpiY > 0 ? 1440.0 / dpiY : kStandard };
}

int Twips::toPixelsX(double twips) const
{
    return clampedRound(twips / m_x);
}

int Twips::toPixelsY(double twips) const
{
    return clampedRound(twips / m_y);
}

} // namespace ambrel
