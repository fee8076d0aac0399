// The face: a brass bezel with rivets around an ivory dial, and a friendly amber face in
// the middle, under glass. Drawn in a 1000 x 1000 unit box centred on the origin, so it
// is sharp at any size.
#include "common.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace art {

namespace {

QPainterPath circle(qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), r, r);
    return path;
}

QPainterPath ring(qreal outer, qreal inner)
{
    return circle(outer).subtracted(circle(inner));
}

// The outer rim: a rounded, polished torus.
void drawRim(QPainter& p)
{
    const QPainterPath rim = ring(498, 462);
    QRadialGradient roll(QPointF(0, 0), 498);
    roll.setColorAt(462.0 / 498, QColor(0x5a, 0x36, 0x0e));
    roll.setColorAt(472.0 / 498, QColor(0xc8, 0x92, 0x3e));
    roll.setColorAt(482.0 / 498, QColor(0xf8, 0xe2, 0x9c));
    roll.setColorAt(491.0 / 498, QColor(0xb5, 0x7f, 0x30));
    roll.setColorAt(1.0, QColor(0x4a, 0x2a, 0x08));
    p.fillPath(rim, roll);

    // Light from the top left, shade to the bottom right.
    QLinearGradient light(QPointF(-400, -400), QPointF(400, 400));
    light.setColorAt(0.0, QColor(255, 250, 225, 120));
    light.setColorAt(0.45, QColor(255, 240, 200, 0));
    light.setColorAt(0.6, QColor(0, 0, 0, 0));
    light.setColorAt(1.0, QColor(30, 12, 0, 140));
    p.fillPath(rim, light);
}

// The flat band that carries the rivets: spun brass, brushed in circles.
void drawBand(QPainter& p)
{
    const QPainterPath band = ring(463, 404);
    QConicalGradient spun(QPointF(0, 0), 135);
    const QColor a(0xf3, 0xd5, 0x8a), b(0xb0, 0x7a, 0x30), c(0xe3, 0xbb, 0x66), d(0x8e, 0x5c, 0x1e);
    spun.setColorAt(0.00, a);
    spun.setColorAt(0.12, c);
    spun.setColorAt(0.25, b);
    spun.setColorAt(0.37, c);
    spun.setColorAt(0.50, a);
    spun.setColorAt(0.62, c);
    spun.setColorAt(0.75, d);
    spun.setColorAt(0.87, c);
    spun.setColorAt(1.00, a);
    p.fillPath(band, spun);

    // Brushing: many fine circles, a little lighter or darker.
    QRandomGenerator rng(1368);
    p.save();
    p.setBrush(Qt::NoBrush);
    for (qreal r = 405.5; r < 462.5; r += 1.1) {
        const bool lighter = rng.bounded(2) == 0;
        const int alpha = 8 + rng.bounded(22);
        p.setPen(QPen(lighter ? QColor(255, 245, 215, alpha) : QColor(60, 30, 0, alpha), 0.8));
        p.drawEllipse(QPointF(0, 0), r, r);
    }
    p.restore();

    // A soft bevel so that the band seems to stand up from the rim.
    QLinearGradient light(QPointF(-330, -330), QPointF(330, 330));
    light.setColorAt(0.0, QColor(255, 248, 220, 70));
    light.setColorAt(0.5, QColor(0, 0, 0, 0));
    light.setColorAt(1.0, QColor(40, 15, 0, 90));
    p.fillPath(band, light);

    // Fine engraved grooves at both edges of the band.
    p.save();
    p.setBrush(Qt::NoBrush);
    for (qreal r : { 455.0, 412.0 }) {
        p.setPen(QPen(QColor(80, 45, 5, 150), 1.6));
        p.drawEllipse(QPointF(0, 0), r, r);
        p.setPen(QPen(QColor(255, 240, 200, 120), 1.2));
        p.drawEllipse(QPointF(0.9, 1.4), r, r);
    }
    p.restore();

    // Twelve rivets.
    for (int i = 0; i < 12; ++i) {
        const qreal angle = qDegreesToRadians(i * 30.0 + 15.0);
        drawRivet(p, QPointF(433.5 * std::cos(angle), 433.5 * std::sin(angle)), 13.5);
    }
}

// The step down from the band to the dial, lit from the opposite side.
void drawInnerBevel(QPainter& p)
{
    const QPainterPath step = ring(405, 380);
    QLinearGradient g(QPointF(-300, -300), QPointF(300, 300));
    g.setColorAt(0.0, QColor(0x6a, 0x40, 0x12));
    g.setColorAt(0.5, QColor(0xb0, 0x7c, 0x34));
    g.setColorAt(1.0, QColor(0xfa, 0xe2, 0x9e));
    p.fillPath(step, g);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 32, 4, 200), 2.0));
    p.drawEllipse(QPointF(0, 0), 404.5, 404.5);
    p.setPen(QPen(QColor(50, 26, 2, 220), 2.5));
    p.drawEllipse(QPointF(0, 0), 380.5, 380.5);
    p.restore();
}

// The ivory dial: a warm radial wash, a fine sunburst, concentric lines and the ticks.
void drawDial(QPainter& p)
{
    const QPainterPath dial = circle(381);
    QRadialGradient wash(QPointF(-60, -90), 470);
    wash.setColorAt(0.0, QColor(0xfd, 0xf7, 0xe6));
    wash.setColorAt(0.6, QColor(0xf1, 0xe3, 0xbf));
    wash.setColorAt(1.0, QColor(0xd8, 0xc0, 0x8c));
    p.fillPath(dial, wash);

    p.save();
    p.setClipPath(dial);
    // Sunburst guilloché.
    for (int i = 0; i < 240; ++i) {
        const qreal a = qDegreesToRadians(i * 1.5);
        p.setPen(QPen(i % 2 ? QColor(120, 80, 20, 16) : QColor(255, 255, 255, 40), 1.2));
        p.drawLine(QPointF(250 * std::cos(a), 250 * std::sin(a)), QPointF(382 * std::cos(a), 382 * std::sin(a)));
    }
    p.setBrush(Qt::NoBrush);
    for (qreal r = 262; r < 330; r += 6) {
        p.setPen(QPen(QColor(120, 80, 20, 18), 1.0));
        p.drawEllipse(QPointF(0, 0), r, r);
    }
    p.restore();

    // The ticks: sixty small, twelve large, with a thin chapter ring inside them.
    p.save();
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x18, 170), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 338, 338);
    for (int i = 0; i < 60; ++i) {
        const qreal a = qDegreesToRadians(i * 6.0);
        const bool major = i % 5 == 0;
        const qreal inner = major ? 332 : 346;
        const qreal outer = 368;
        p.setPen(QPen(major ? colour::ink : QColor(0x5a, 0x3a, 0x18), major ? 9.0 : 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(
            QPointF(inner * std::cos(a), inner * std::sin(a)), QPointF(outer * std::cos(a), outer * std::sin(a)));
    }
    p.restore();

    // The dial sits in a recess: a soft shadow just inside its edge, heavier at the top.
    QRadialGradient recess(QPointF(0, 14), 395);
    recess.setColorAt(0.86, QColor(40, 20, 0, 0));
    recess.setColorAt(0.97, QColor(40, 20, 0, 95));
    recess.setColorAt(1.0, QColor(30, 14, 0, 150));
    p.fillPath(dial, recess);
}

// "AMBREL", engraved along the bottom of the dial.
void drawEngraving(QPainter& p)
{
    const QString word = QStringLiteral("AMBREL");
    QFont f = font(QStringLiteral("DejaVu Serif"), 40, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    p.save();
    p.setFont(f);
    const QFontMetricsF fm(f);
    const qreal radius = 292;
    const qreal spacing = 11; // units between letters
    qreal total = 0;
    for (const QChar c : word)
        total += fm.horizontalAdvance(c) + spacing;
    total -= spacing;
    // Angles per unit of arc length.
    const qreal perUnit = 180.0 / (M_PI * radius);
    qreal along = -total / 2;
    for (const QChar c : word) {
        const qreal w = fm.horizontalAdvance(c);
        const qreal mid = along + w / 2;
        const qreal angle = 90.0 - mid * perUnit; // left of the bottom has larger angles
        const qreal rad = qDegreesToRadians(angle);
        p.save();
        p.translate(radius * std::cos(rad), radius * std::sin(rad));
        p.rotate(angle - 90.0);
        const QPointF at(-w / 2, fm.capHeight() / 2);
        p.setPen(QColor(255, 250, 235, 200)); // the light catching the lower lip of the cut
        p.drawText(at + QPointF(0, 2.2), QString(c));
        p.setPen(QColor(0x4a, 0x2e, 0x10, 235));
        p.drawText(at, QString(c));
        p.restore();
        along += w + spacing;
    }
    p.restore();
}

// The amber medallion with its friendly face.
void drawMedallion(QPainter& p)
{
    // Its shadow on the dial.
    drawSoftShadow(p, QPointF(8, 16), 280, 0.80, QColor(50, 25, 0, 110));

    // A brass collar.
    const QPainterPath collar = ring(248, 226);
    p.fillPath(collar, brassGradient(QPointF(-200, -220), QPointF(200, 220)));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 40, 5, 220), 2.5));
    p.drawEllipse(QPointF(0, 0), 247.5, 247.5);
    p.drawEllipse(QPointF(0, 0), 226.5, 226.5);
    p.restore();

    // The amber disc: glowing from within, deeper at its edge.
    const QPainterPath disc = circle(227);
    QRadialGradient amber(QPointF(-55, -75), 300);
    amber.setColorAt(0.0, QColor(0xff, 0xe2, 0x8a));
    amber.setColorAt(0.35, QColor(0xfb, 0xb0, 0x3c));
    amber.setColorAt(0.75, QColor(0xdc, 0x7a, 0x16));
    amber.setColorAt(1.0, QColor(0x9c, 0x46, 0x08));
    p.fillPath(disc, amber);
    // An inner shadow under the collar.
    QRadialGradient lip(QPointF(0, 6), 232);
    lip.setColorAt(0.86, QColor(90, 30, 0, 0));
    lip.setColorAt(1.0, QColor(90, 30, 0, 140));
    p.fillPath(disc, lip);

    const QColor eye(0x3a, 0x1d, 0x08);
    // Cheeks.
    for (qreal side : { -1.0, 1.0 }) {
        QRadialGradient cheek(QPointF(side * 128, 52), 52);
        cheek.setColorAt(0.0, QColor(0xf0, 0x5a, 0x3c, 150));
        cheek.setColorAt(1.0, QColor(0xf0, 0x5a, 0x3c, 0));
        p.setBrush(cheek);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(side * 128, 52), 60, 46);
    }
    // Eyes: glossy ovals with a catchlight.
    for (qreal side : { -1.0, 1.0 }) {
        const QPointF c(side * 74, -46);
        QRadialGradient iris(c + QPointF(-8, -14), 70);
        iris.setColorAt(0.0, QColor(0x6a, 0x38, 0x12));
        iris.setColorAt(1.0, eye);
        p.setBrush(iris);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 30, 44);
        p.setBrush(QColor(255, 253, 245));
        p.drawEllipse(c + QPointF(-9, -16), 11, 13);
        p.setBrush(QColor(255, 253, 245, 200));
        p.drawEllipse(c + QPointF(10, 14), 5, 5);
    }
    // The smile, with a little lower lip of light beneath it.
    QPainterPath smile;
    smile.moveTo(-108, 48);
    smile.cubicTo(QPointF(-70, 140), QPointF(70, 140), QPointF(108, 48));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 170, 120), 22, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile.translated(0, 5));
    p.setPen(QPen(eye, 22, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
}

// The glass over everything inside the bezel.
void drawGlass(QPainter& p)
{
    const QPainterPath dial = circle(381);
    // A broad soft sheen over the upper left.
    QPainterPath sheen;
    {
        QTransform t;
        t.rotate(-32);
        QPainterPath e;
        e.addEllipse(QPointF(-20, -250), 360, 250);
        sheen = t.map(e);
    }
    sheen = sheen.intersected(dial);
    QLinearGradient g(QPointF(-200, -380), QPointF(40, -20));
    g.setColorAt(0.0, QColor(255, 255, 255, 130));
    g.setColorAt(0.55, QColor(255, 255, 255, 35));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(sheen, g);

    // A thin bright crescent just inside the upper-left edge.
    const QPainterPath crescent = circle(372).subtracted(circle(372).translated(14, 18));
    QLinearGradient cg(QPointF(-260, -260), QPointF(60, 60));
    cg.setColorAt(0.0, QColor(255, 255, 255, 200));
    cg.setColorAt(0.6, QColor(255, 255, 255, 0));
    p.fillPath(crescent, cg);

    // A fainter rim of light along the lower right, where light leaves the glass.
    const QPainterPath lower = circle(374).subtracted(circle(374).translated(-9, -12));
    QLinearGradient lg(QPointF(260, 260), QPointF(-40, -40));
    lg.setColorAt(0.0, QColor(255, 255, 255, 110));
    lg.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillPath(lower, lg);
}

} // namespace

void drawFace(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(rect.center());
    p.scale(rect.width() / 1000.0, rect.height() / 1000.0);
    drawRim(p);
    drawBand(p);
    drawInnerBevel(p);
    drawDial(p);
    drawEngraving(p);
    drawMedallion(p);
    drawGlass(p);
    p.restore();
}

QImage renderFace(int pixels)
{
    QImage image = blank(pixels, pixels);
    {
        QPainter p(&image);
        drawFace(p, QRectF(0, 0, pixels, pixels));
    }
    // Nothing may show outside the circle, not even a stray half-covered pixel.
    maskToEllipse(image, QRectF(0, 0, pixels, pixels).adjusted(0.5, 0.5, -0.5, -0.5));
    return image;
}

} // namespace art
