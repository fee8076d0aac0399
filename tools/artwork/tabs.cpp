// The pictures on the preferences window's tabs: a small brass roundel, like the face's
// bezel, with the tab's symbol engraved in an ivory dial. Drawn in a 100 x 100 unit box
// centred on the origin and painted at each size from scratch, so every size is sharp.
//
// Two kinds:
// - renderTabPicture: opaque, on the window's own background colour (these are saved as
//   JPEG), with a soft shadow under the roundel; the pressed one is pushed into its seat.
// - renderTabIcon: small and flat, transparent around the roundel.
#include "common.h"

#include <QRadialGradient>
#include <QtMath>

namespace art {

namespace {

constexpr qreal bezelRadius = 46;
constexpr qreal dialRadius = 35.5;

QPainterPath disc(qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), r, r);
    return path;
}

QColor darker(const QColor& c, qreal k)
{
    return QColor::fromRgbF(c.redF() * k, c.greenF() * k, c.blueF() * k, c.alphaF());
}

// Brass lit from the top left; when pressed the roundel sits lower, so it is darker and lit
// from the other side, as if the light now fell on the far wall of its seat.
QLinearGradient bezelGradient(qreal r, bool pressed)
{
    if (!pressed)
        return brassGradient(QPointF(-r, -r), QPointF(r, r));
    QLinearGradient g(QPointF(-r, -r), QPointF(r, r));
    const QLinearGradient light = brassGradient(QPointF(0, 0), QPointF(1, 1));
    for (const auto& [at, c] : light.stops())
        g.setColorAt(1.0 - at, darker(c, 0.78));
    return g;
}

QRadialGradient amberGradient(const QPointF& shift)
{
    QRadialGradient amber(shift + QPointF(-7, -9), 34);
    amber.setColorAt(0.0, QColor(0xff, 0xe2, 0x8a));
    amber.setColorAt(0.35, QColor(0xfb, 0xb0, 0x3c));
    amber.setColorAt(0.75, QColor(0xdc, 0x7a, 0x16));
    amber.setColorAt(1.0, QColor(0xa8, 0x50, 0x0c));
    return amber;
}

void drawBezel(QPainter& p, bool pressed)
{
    const QPainterPath bezel = disc(bezelRadius).subtracted(disc(dialRadius));
    p.fillPath(bezel, bezelGradient(bezelRadius, pressed));

    p.save();
    p.setBrush(Qt::NoBrush);
    // The rolled outer edge: a dark line, and a thin bright one just inside it.
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x08, 230), 1.3));
    p.drawEllipse(QPointF(0, 0), bezelRadius - 0.65, bezelRadius - 0.65);
    p.setPen(QPen(pressed ? QColor(255, 235, 190, 60) : QColor(255, 244, 210, 150), 1.0));
    p.drawEllipse(QPointF(0, 0), bezelRadius - 2.2, bezelRadius - 2.2);
    p.restore();

    // Four rivets, as on the face's band.
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(45.0 + i * 90.0);
        drawRivet(p, QPointF(std::cos(a), std::sin(a)) * 40.8, 2.5);
    }
    if (pressed) {
        // The rivets are in shade too.
        p.fillPath(disc(bezelRadius).subtracted(disc(dialRadius)), QColor(30, 14, 0, 55));
    }

    // The step down to the dial, lit from the opposite side.
    const QPainterPath step = disc(dialRadius + 2).subtracted(disc(dialRadius));
    QLinearGradient g(QPointF(-30, -30), QPointF(30, 30));
    g.setColorAt(0.0, QColor(0x5a, 0x36, 0x0e));
    g.setColorAt(0.5, QColor(0xa0, 0x6c, 0x2a));
    g.setColorAt(1.0, QColor(0xf6, 0xdc, 0x96));
    p.fillPath(step, g);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 26, 2, 220), 1.0));
    p.drawEllipse(QPointF(0, 0), dialRadius + 0.3, dialRadius + 0.3);
    p.restore();
}

void drawDial(QPainter& p, bool pressed)
{
    const QPainterPath dial = disc(dialRadius);
    QRadialGradient wash(QPointF(-6, -9), 46);
    wash.setColorAt(0.0, QColor(0xfd, 0xf7, 0xe6));
    wash.setColorAt(0.6, QColor(0xf3, 0xe7, 0xc6));
    wash.setColorAt(1.0, QColor(0xdc, 0xc6, 0x94));
    p.fillPath(dial, wash);
    if (pressed)
        p.fillPath(dial, QColor(60, 35, 5, 38));

    // The dial lies in a recess: a soft shadow inside its edge, heavier at the top. Pressed,
    // the roundel is deeper in its seat and the shadow falls further in from the top left.
    const QPointF from = pressed ? QPointF(3.0, 4.0) : QPointF(0, 1.5);
    QRadialGradient recess(from, dialRadius + 4);
    recess.setColorAt(pressed ? 0.70 : 0.82, QColor(40, 20, 0, 0));
    recess.setColorAt(0.95, QColor(40, 20, 0, pressed ? 120 : 80));
    recess.setColorAt(1.0, QColor(30, 14, 0, pressed ? 170 : 130));
    p.fillPath(dial, recess);
}

// The symbol: amber enamel first, then the engraving, each cut with a light lower lip.
void drawEngraved(QPainter& p, const Symbol& symbol, const QPointF& shift)
{
    if (!symbol.accent.isEmpty()) {
        const QPainterPath accent = symbol.accent.translated(shift);
        p.fillPath(accent, amberGradient(shift));
        // A little shade under the upper edge of the enamel, where it meets the cut.
        QLinearGradient lip(accent.boundingRect().topLeft(), accent.boundingRect().bottomLeft());
        lip.setColorAt(0.0, QColor(90, 30, 0, 90));
        lip.setColorAt(0.25, QColor(90, 30, 0, 0));
        p.fillPath(accent, lip);
    }
    const QPainterPath ink = symbol.ink.translated(shift);
    p.fillPath(ink.translated(0.5, 1.1), QColor(255, 250, 232, 190));
    QLinearGradient walnut(QPointF(0, -27), QPointF(0, 27));
    walnut.setColorAt(0.0, QColor(0x4e, 0x30, 0x14));
    walnut.setColorAt(1.0, colour::walnutDark);
    p.fillPath(ink, walnut);
}

// The glass over the dial: a faint sheen over the upper left.
void drawGlass(QPainter& p, bool pressed)
{
    const QPainterPath dial = disc(dialRadius);
    const QPainterPath crescent = disc(dialRadius - 1.5).subtracted(disc(dialRadius - 1.5).translated(2.2, 2.8));
    QLinearGradient cg(QPointF(-25, -25), QPointF(6, 6));
    cg.setColorAt(0.0, QColor(255, 255, 255, pressed ? 70 : 170));
    cg.setColorAt(0.6, QColor(255, 255, 255, 0));
    p.fillPath(crescent, cg);

    QPainterPath sheen;
    sheen.addEllipse(QPointF(-12, -16), 24, 15);
    QTransform t;
    t.rotate(-35);
    sheen = t.map(sheen).intersected(dial);
    QLinearGradient g(QPointF(-20, -34), QPointF(4, -4));
    g.setColorAt(0.0, QColor(255, 255, 255, pressed ? 25 : 70));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(sheen, g);
}

} // namespace

QImage renderTabPicture(const QString& stem, int pixels, const QColor& background, bool pressed)
{
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(background);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(pixels / 2.0, pixels / 2.0);
        p.scale(pixels / 100.0, pixels / 100.0);
        if (pressed) {
            // Pushed into its seat: no shadow below it, but a dark seam all round.
            p.setPen(QPen(QColor(40, 20, 0, 90), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), bezelRadius + 0.6, bezelRadius + 0.6);
        } else {
            drawSoftShadow(p, QPointF(0.6, 1.4), bezelRadius + 2.2, 0.88, QColor(40, 20, 0, 100));
        }
        drawBezel(p, pressed);
        drawDial(p, pressed);
        // A pressed symbol moves one pixel down and to the right as the picture is shown
        // (40 pixels for 100 units).
        const QPointF shift = pressed ? QPointF(2.5, 2.5) : QPointF(0, 0);
        p.save();
        p.setClipPath(disc(dialRadius));
        drawEngraved(p, tabSymbol(stem), shift);
        p.restore();
        drawGlass(p, pressed);
    }
    return image;
}

QImage renderTabIcon(const QString& stem, int pixels, bool pressed)
{
    QImage image = blank(pixels, pixels);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(pixels / 2.0, pixels / 2.0);
        const qreal unit = pixels / 100.0; // pixels per unit
        p.scale(unit, unit);
        const qreal px = 1.0 / unit; // units per pixel
        const qreal outer = 50 - 0.3 * px;
        const qreal dial = 35;

        // A brass ring with a walnut edge.
        p.fillPath(disc(outer), bezelGradient(outer, pressed));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x4a, 0x2a, 0x08), px));
        p.drawEllipse(QPointF(0, 0), outer - 0.5 * px, outer - 0.5 * px);

        // A flat ivory dial, darker and shaded from the top left when pressed.
        p.fillPath(disc(dial), pressed ? QColor(0xe6, 0xd6, 0xae) : QColor(0xfb, 0xf3, 0xdc));
        if (pressed)
            p.fillPath(disc(dial).subtracted(disc(dial).translated(2 * px, 2 * px)), QColor(60, 30, 0, 130));
        p.setPen(QPen(QColor(0x5a, 0x36, 0x0e), px));
        p.drawEllipse(QPointF(0, 0), dial + 0.5 * px, dial + 0.5 * px);

        // The symbol in flat amber and walnut, one pixel down and right when pressed.
        const QPointF shift = pressed ? QPointF(px, px) : QPointF(0, 0);
        const Symbol symbol = tabSymbol(stem);
        p.save();
        p.setClipPath(disc(dial));
        p.fillPath(symbol.accent.translated(shift), QColor(0xf0, 0x9a, 0x2a));
        p.fillPath(symbol.ink.translated(shift), colour::walnut);
        p.restore();
    }
    return image;
}

} // namespace art
