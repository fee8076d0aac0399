#include "platform/linux/QtDisplayMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

QRect QtDisplayMetrics::primaryGeometry() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

double QtDisplayMetrics::logicalDpiX() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double QtDisplayMetrics::logicalDpiY() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

QList<QRect> QtDisplayMetrics::screenGeometries() const
{
    QList<QRect> result;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        result.append(primary->geometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            result.append(screen->geometry());
    return result;
}

} // namespace platform
