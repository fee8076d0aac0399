#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace fw {

class ImageList;

// The drawing context handed to a widget's Paint event: a painter whose coordinates are
// the widget's own, in device-independent pixels.
class DrawingContext {
public:
    DrawingContext(QPainter& painter, const ImageList& images);

    void Save();
    void Restore();
    void TranslateDrawings(double dx, double dy);
    void ScaleDrawings(double sx, double sy);

    // Draws the picture of the image list's key into the box at (x, y); a width and height
    // of 0 draw it at its own size. Alpha runs from 0 to 1. A missing key draws nothing.
    void RenderSurfaceContent(const QString& key, double x, double y, double width, double height, double alpha);

    void SelectFont(const QFont& font, unsigned int colour);
    // Draws text into the box with Qt alignment flags and an alpha from 0 to 1.
    void DrawText(double x, double y, double width, double height, const QString& text, int alignment, double alpha);

    // The device pixels the drawings so far may have touched (more, never less); a null
    // rectangle when nothing was drawn. Text may run anywhere inside the painter's clip.
    QRect touched() const { return m_touched; }

private:
    void touch(const QRectF& box);

    QPainter& m_painter;
    const ImageList& m_images;
    QRect m_touched;
};

} // namespace fw
