#include "platform/framework/DrawingContext.h"

#include "platform/framework/ImageList.h"

#include <QPainter>

namespace fw {

DrawingContext::DrawingContext(QPainter& painter, const ImageList& images)
    : m_painter(painter)
    , m_images(images)
{
}

void DrawingContext::Save()
{
    m_painter.save();
}

void DrawingContext::Restore()
{
    m_painter.restore();
}

void DrawingContext::TranslateDrawings(double dx, double dy)
{
    m_painter.translate(dx, dy);
}

void DrawingContext::ScaleDrawings(double sx, double sy)
{
    m_painter.scale(sx, sy);
}

void DrawingContext::touch(const QRectF& box)
{
    // Smooth scaling and antialiased edges may spill a pixel past the box.
    m_touched |= m_painter.worldTransform().mapRect(box).toAlignedRect().adjusted(-2, -2, 2, 2);
}

void DrawingContext::RenderSurfaceContent(
    const QString& key, double x, double y, double width, double height, double alpha)
{
    const QImage* image = m_images.image(key);
    if (!image || alpha <= 0.0)
        return;
    if (width <= 0 || height <= 0) {
        const QSizeF own = image->deviceIndependentSize();
        width = own.width();
        height = own.height();
    }

    touch(QRectF(x, y, width, height));
    m_painter.save();
    m_painter.setOpacity(qBound(0.0, alpha, 1.0));
    const QTransform& transform = m_painter.worldTransform();
    if (transform.type() <= QTransform::TxScale) {
        // Scaling a large picture down in one bilinear step loses detail; the picture is
        // scaled once with proper filtering to the pixels it will cover, then copied.
        const QRectF target = transform.mapRect(QRectF(x, y, width, height));
        const QRect pixels(target.topLeft().toPoint(), target.size().toSize());
        if (const QImage* scaled = m_images.scaled(key, pixels.size())) {
            m_painter.setWorldTransform(QTransform());
            // Source and target in pixels, so a picture's own pixel ratio plays no part.
            m_painter.drawImage(pixels, *scaled, scaled->rect());
        }
    } else {
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.drawImage(QRectF(x, y, width, height), *image);
    }
    m_painter.restore();
}

void DrawingContext::SelectFont(const QFont& font, unsigned int colour)
{
    m_painter.setFont(font);
    m_painter.setPen(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

void DrawingContext::DrawText(
    double x, double y, double width, double height, const QString& text, int alignment, double alpha)
{
    if (alpha <= 0.0)
        return;
    if (m_painter.hasClipping())
        touch(m_painter.clipBoundingRect());
    else
        m_touched = QRect(QPoint(-(1 << 20), -(1 << 20)), QPoint(1 << 20, 1 << 20));
    m_painter.save();
    m_painter.setOpacity(qBound(0.0, alpha, 1.0));
    m_painter.drawText(QRectF(x, y, width, height), alignment, text);
    m_painter.restore();
}

} // namespace fw
