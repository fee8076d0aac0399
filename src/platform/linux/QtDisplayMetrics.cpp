/*
 * Answers questions about the screens from Qt's current screen list. It gives the primary screen's
 * rectangle and logical DPI, and every screen's full or available rectangle with the primary
 * first. Nothing is cached: each call reads Qt again.
 */
#include "platform/linux/QtDisplayMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QRect QtDisplayMetrics::primaryGeometry() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // When Qt reports no primary screen, the answer is an empty rectangle.
    return screen ? screen->geometry() : QRect();
}

double QtDisplayMetrics::logicalDpiX() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a fixed 96 is returned, the same for both axes.
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double QtDisplayMetrics::logicalDpiY() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

namespace {

// Every screen's rectangle as rect() gives it, the primary screen first.
template <typename Rect>
QList<QRect> primaryFirst(Rect rect)
{
    QList<QRect> result;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        result.append(rect(*primary));
    // The primary was appended first and is skipped here, so with two screens the list holds the
    // primary and then the other.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            result.append(rect(*screen));
    return result;
}

} // namespace

QList<QRect> QtDisplayMetrics::screenGeometries() const
{
    return primaryFirst([](const QScreen& screen) { return screen.geometry(); });
}

QList<QRect> QtDisplayMetrics::availableGeometries() const
{
    return primaryFirst([](const QScreen& screen) { return screen.availableGeometry(); });
}

} // namespace platform
