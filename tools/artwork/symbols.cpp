// The eight symbols of the preferences window's tabs, as filled outlines in a 100 x 100 unit
// box centred on the origin. Both the engraved tab pictures and the small flat ones are
// drawn from these, so the two always show the same shapes. Strokes are about six units
// wide: the pictures are shown 40 pixels across, where a unit is 0.4 pixels.
#include "common.h"

#include <QFont>
#include <QPainterPathStroker>
#include <QTransform>
#include <QtMath>
#include <cstdio>
#include <cstdlib>

namespace art {

namespace {

QPainterPath circle(const QPointF& centre, qreal r)
{
    QPainterPath path;
    path.addEllipse(centre, r, r);
    return path;
}

QPainterPath ring(const QPointF& centre, qreal outer, qreal inner)
{
    return circle(centre, outer).subtracted(circle(centre, inner));
}

// The outline of `path` drawn with a round-capped pen `width` wide, as a shape to fill.
QPainterPath stroked(
    const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap, Qt::PenJoinStyle join = Qt::RoundJoin)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    return stroker.createStroke(path).simplified();
}

QPainterPath line(const QPointF& from, const QPointF& to, qreal width)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    return stroked(path, width);
}

// An arc of radius `r` around `centre`, from `startDeg` sweeping `spanDeg` (counter-clockwise,
// as QPainterPath counts), `width` wide with round ends.
QPainterPath arc(const QPointF& centre, qreal r, qreal startDeg, qreal spanDeg, qreal width)
{
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    QPainterPath path;
    path.arcMoveTo(box, startDeg);
    path.arcTo(box, startDeg, spanDeg);
    return stroked(path, width);
}

// The widget itself: a small amber face with its eyes and smile, in a walnut ring.
Symbol general()
{
    Symbol s;
    s.accent = circle(QPointF(0, 0), 19);
    s.ink = ring(QPointF(0, 0), 25, 18.5);
    for (qreal side : { -1.0, 1.0 }) {
        QPainterPath eye;
        eye.addEllipse(QPointF(side * 7, -4.5), 3.3, 4.6);
        s.ink = s.ink.united(eye);
    }
    QPainterPath smile;
    smile.moveTo(-10, 4);
    smile.cubicTo(QPointF(-6.5, 13.5), QPointF(6.5, 13.5), QPointF(10, 4));
    s.ink = s.ink.united(stroked(smile, 4.6));
    return s;
}

// A gear with eight teeth around an amber hub.
Symbol config()
{
    QPainterPath gear = circle(QPointF(0, 0), 19);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // A slightly tapered tooth, standing on the body.
        tooth.moveTo(-5.2, -16);
        tooth.lineTo(-3.9, -27);
        tooth.lineTo(3.9, -27);
        tooth.lineTo(5.2, -16);
        tooth.closeSubpath();
        QTransform turn;
        turn.rotate(i * 45.0 + 22.5);
        gear = gear.united(turn.map(tooth));
    }
    Symbol s;
    s.accent = circle(QPointF(0, 0), 8.5);
    s.ink = gear.subtracted(s.accent);
    return s;
}

// "Aa" in a bold serif, as outlines.
Symbol fontSymbol()
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(100);
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath big, small;
    big.addText(QPointF(0, 0), f, QStringLiteral("A"));
    f.setPixelSize(74);
    small.addText(QPointF(0, 0), f, QStringLiteral("a"));
    // Set the small letter right after the big one, sharing its baseline.
    small.translate(big.boundingRect().right() + 2, 0);
    QPainterPath text = big.united(small);
    // Fit it into 50 x 36 units, centred.
    const QRectF box = text.boundingRect();
    const qreal k = std::min(50.0 / box.width(), 36.0 / box.height());
    QTransform t;
    t.scale(k, k);
    t.translate(-box.center().x(), -box.center().y());
    Symbol s;
    s.ink = t.map(text);
    return s;
}

// A speaker with two sound waves.
Symbol sounds()
{
    QPainterPath speaker;
    speaker.moveTo(-24, -8);
    speaker.lineTo(-15, -8);
    speaker.lineTo(-4, -18);
    speaker.lineTo(-4, 18);
    speaker.lineTo(-15, 8);
    speaker.lineTo(-24, 8);
    speaker.closeSubpath();
    // Round its corners a little by stroking it over itself.
    QPainterPath ink = speaker.united(stroked(speaker, 2.5));
    ink = ink.united(arc(QPointF(-4, 0), 11.5, -40, 80, 5.6));
    ink = ink.united(arc(QPointF(-4, 0), 21.5, -42, 84, 5.6));
    Symbol s;
    s.ink = ink.translated(3, 0);
    return s;
}

// A crosshair over an amber bull's-eye.
Symbol position()
{
    Symbol s;
    s.accent = circle(QPointF(0, 0), 13.5);
    QPainterPath ink = ring(QPointF(0, 0), 19.5, 13.5);
    // The hairs stop at the ring, so that the middle stays one clear dot.
    for (int i = 0; i < 4; ++i) {
        const qreal a = qDegreesToRadians(i * 90.0);
        const QPointF dir(std::cos(a), std::sin(a));
        ink = ink.united(line(dir * 15, dir * 27, 5.4));
    }
    ink = ink.united(circle(QPointF(0, 0), 4.6));
    s.ink = ink;
    return s;
}

// Angle brackets with a slash between them: the source code.
Symbol development()
{
    QPainterPath left;
    left.moveTo(-10, -14);
    left.lineTo(-24, 0);
    left.lineTo(-10, 14);
    QPainterPath right;
    right.moveTo(10, -14);
    right.lineTo(24, 0);
    right.lineTo(10, 14);
    Symbol s;
    s.ink = stroked(left, 6.2).united(stroked(right, 6.2)).united(line(QPointF(4.8, -18), QPointF(-4.8, 18), 5.4));
    return s;
}

// A window: a frame with a solid title bar and an amber pane.
Symbol windows()
{
    const QRectF outer(-25, -20, 50, 40);
    QPainterPath frame;
    frame.addRoundedRect(outer, 5, 5);
    QPainterPath pane;
    pane.addRect(outer.adjusted(5.2, 12, -5.2, -5.2));
    Symbol s;
    s.ink = frame.subtracted(pane);
    s.accent = pane;
    return s;
}

// An "i" on an amber disc in a walnut ring.
Symbol about()
{
    Symbol s;
    s.accent = circle(QPointF(0, 0), 19.5);
    QPainterPath ink = ring(QPointF(0, 0), 25.5, 19);
    ink = ink.united(circle(QPointF(0, -10.5), 3.9));
    QPainterPath stem;
    stem.addRoundedRect(QRectF(-3.3, -3.5, 6.6, 16), 1.2, 1.2);
    QPainterPath foot;
    foot.addRoundedRect(QRectF(-6.8, 9.6, 13.6, 3.9), 1.2, 1.2);
    QPainterPath cap;
    cap.addRoundedRect(QRectF(-6.2, -3.5, 6.4, 3.4), 1.2, 1.2);
    s.ink = ink.united(stem).united(foot).united(cap);
    return s;
}

} // namespace

const QStringList& tabStems()
{
    static const QStringList stems {
        QStringLiteral("general"),
        QStringLiteral("config"),
        QStringLiteral("font"),
        QStringLiteral("sounds"),
        QStringLiteral("position"),
        QStringLiteral("development"),
        QStringLiteral("windows"),
        QStringLiteral("about"),
    };
    return stems;
}

Symbol tabSymbol(const QString& stem)
{
    if (stem == QLatin1String("general"))
        return general();
    if (stem == QLatin1String("config"))
        return config();
    if (stem == QLatin1String("font"))
        return fontSymbol();
    if (stem == QLatin1String("sounds"))
        return sounds();
    if (stem == QLatin1String("position"))
        return position();
    if (stem == QLatin1String("development"))
        return development();
    if (stem == QLatin1String("windows"))
        return windows();
    if (stem == QLatin1String("about"))
        return about();
    std::fprintf(stderr, "ambrel-artwork: no symbol for the tab %s\n", qPrintable(stem));
    std::exit(1);
}

} // namespace art
