// The application's icon for the desktop's menus, drawn from the face: the whole face from
// 48 pixels up, a bolder, simpler one below that (a thick bezel, the ivory dial and the amber
// middle with its eyes and smile, and no fine ticks or lettering), and a scalable SVG.
#include "common.h"

#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace art {

namespace {

// Circle of radius `r` centred on the origin; here and in ring() it is the basis for the round
// shapes and for the SVG outlines.
QPainterPath disc(qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), r, r);
    return path;
}

// The small face, in a 100 x 100 unit box centred on the origin. `px` is the size of a
// pixel in units, so that the smallest parts never get thinner than about a pixel.
void drawSmallFace(QPainter& p, qreal px, bool ticks)
{
    // The bezel's radius is pulled in a quarter pixel from the box edge so that the mask in
    // renderAppIcon does not shave its antialiased rim. The dial and amber radii are fixed in
    // units.
    const qreal outer = 50 - 0.25 * px;
    const qreal dial = 35;
    const qreal amber = 25;

    p.fillPath(disc(outer), brassGradient(QPointF(-outer, -outer), QPointF(outer, outer)));
    // A dark outer edge and a bright line inside it make the bezel read as rounded metal.
    p.setBrush(Qt::NoBrush);
    // The line is one pixel wide and centred half a pixel inside the edge, so all of it lies on
    // the bezel.
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x08), px));
    p.drawEllipse(QPointF(0, 0), outer - 0.5 * px, outer - 0.5 * px);

    QRadialGradient wash(QPointF(-6, -9), 46);
    wash.setColorAt(0.0, QColor(0xfd, 0xf7, 0xe6));
    wash.setColorAt(1.0, QColor(0xe8, 0xd6, 0xaa));
    p.fillPath(disc(dial), wash);
    // Centred 0.45 px outside the dial radius, this line covers the seam between the dial and the
    // bezel without eating into the dial.
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x08, 220), 0.9 * px));
    p.drawEllipse(QPointF(0, 0), dial + 0.45 * px, dial + 0.45 * px);

    if (ticks) {
        // Only the four quarters, bold.
        p.setPen(QPen(colour::ink, std::max(3.5, 0.9 * px), Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 4; ++i) {
            const qreal a = qDegreesToRadians(i * 90.0);
            const QPointF dir(std::cos(a), std::sin(a));
            // Angles 0, 90, 180 and 270 put the ticks at right, bottom, left and top, running from
            // just outside the amber disc to just inside the dial's edge.
            p.drawLine(dir * (amber + 2.6), dir * (dial - 0.2));
        }
    }

    QRadialGradient glow(QPointF(-6, -8), 33);
    glow.setColorAt(0.0, QColor(0xff, 0xe2, 0x8a));
    glow.setColorAt(0.35, QColor(0xfb, 0xb0, 0x3c));
    glow.setColorAt(0.8, QColor(0xdc, 0x7a, 0x16));
    glow.setColorAt(1.0, QColor(0xa8, 0x50, 0x0c));
    p.fillPath(disc(amber), glow);
    p.setPen(QPen(QColor(0x6a, 0x40, 0x12), 0.9 * px));
    p.drawEllipse(QPointF(0, 0), amber + 0.45 * px, amber + 0.45 * px);

    const QColor eye(0x3a, 0x1d, 0x08);
    p.setPen(Qt::NoPen);
    p.setBrush(eye);
    for (qreal side : { -1.0, 1.0 })
        p.drawEllipse(QPointF(side * 8.5, -6.5), std::max(3.6, 0.65 * px), std::max(5.2, 0.9 * px));
    QPainterPath smile;
    smile.moveTo(-12, 4);
    smile.cubicTo(QPointF(-7.5, 15), QPointF(7.5, 15), QPointF(12, 4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(eye, std::max(4.2, 1.0 * px), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
}

// --- The scalable icon -------------------------------------------------------------------

QString num(qreal v, int decimals = 2)
{
    // Fixed decimals, then trailing zeros and a bare point are dropped. "12.50" becomes "12.5" and
    // "100.00" becomes "100", because the zero loop stops at the point. "-0.00" ends as "-0",
    // which is written as "0".
    QString s = QString::number(v, 'f', decimals);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString point(const QPointF& at)
{
    return num(at.x()) + QLatin1Char(' ') + num(at.y());
}

// A QPainterPath as SVG path data, every subpath closed (the shapes here are only filled).
QString pathData(const QPainterPath& path)
{
    QString d;
    // Each MoveTo after the first closes the previous subpath with Z. A CurveTo element holds only
    // the first control point: the next two elements are the second control point and the end
    // point, so they are read here and skipped by advancing i.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (i > 0)
                d += QLatin1Char('Z');
            d += QLatin1Char('M') + point(e);
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L') + point(e);
            break;
        case QPainterPath::CurveToElement:
            d += QLatin1Char('C') + point(e) + QLatin1Char(' ') + point(path.elementAt(i + 1)) + QLatin1Char(' ')
                + point(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // Closes the last subpath; an empty path stays an empty string.
    if (!d.isEmpty())
        d += QLatin1Char('Z');
    return d;
}

QString colourName(const QColor& c)
{
    // HexRgb drops alpha; callers write any transparency as a separate opacity attribute.
    return c.name(QColor::HexRgb);
}

struct Stop {
    qreal at;
    QColor colour;
};

// Offsets get up to four decimals. Opacity is written only for partly transparent colours, e.g.
// alpha 120 gives stop-opacity 0.471.
QString stops(std::initializer_list<Stop> list)
{
    QString s;
    for (const Stop& stop : list) {
        s += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"").arg(num(stop.at, 4), colourName(stop.colour));
        if (stop.colour.alpha() != 255)
            s += QStringLiteral(" stop-opacity=\"%1\"").arg(num(stop.colour.alphaF(), 3));
        s += QStringLiteral("/>");
    }
    return s;
}

// userSpaceOnUse puts the gradient's ends in the view box's own units, the same units as the
// painter code in face.cpp.
QString linear(const QString& id, const QPointF& from, const QPointF& to, std::initializer_list<Stop> list)
{
    return QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" "
                          "x2=\"%4\" y2=\"%5\">%6</linearGradient>\n")
        .arg(id, num(from.x()), num(from.y()), num(to.x()), num(to.y()), stops(list));
}

QString radial(const QString& id, const QPointF& centre, qreal r, std::initializer_list<Stop> list)
{
    return QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" "
                          "r=\"%4\">%5</radialGradient>\n")
        .arg(id, num(centre.x()), num(centre.y()), num(r), stops(list));
}

QString fill(const QPainterPath& path, const QString& paint)
{
    // SVG fills with nonzero by default, so evenodd is written only when the path itself uses the
    // odd-even rule.
    const QString rule = path.fillRule() == Qt::OddEvenFill ? QStringLiteral(" fill-rule=\"evenodd\"") : QString();
    return QStringLiteral("<path d=\"%1\" fill=\"%2\"%3/>\n").arg(pathData(path), paint, rule);
}

QString circleElement(const QPointF& c, qreal r, const QString& paint)
{
    return QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
        .arg(num(c.x()), num(c.y()), num(r), paint);
}

// A thin circle line of radius `r` around `centre`.
QString ringElement(qreal r, qreal width, const QColor& c, const QPointF& centre = QPointF(0, 0))
{
    QString s = QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" stroke=\"%4\" stroke-width=\"%5\"")
                    .arg(num(centre.x()), num(centre.y()), num(r), colourName(c), num(width));
    if (c.alpha() != 255)
        s += QStringLiteral(" stroke-opacity=\"%1\"").arg(num(c.alphaF(), 3));
    return s + QStringLiteral("/>\n");
}

QPainterPath ring(qreal outer, qreal inner)
{
    return disc(outer).subtracted(disc(inner));
}

} // namespace

QImage renderAppIcon(int pixels)
{
    // From 48 pixels up the full face is used unchanged. Below that the small face is drawn with
    // px = 100 / pixels units per pixel, so at 32 pixels the scale is 0.32 and px is 3.125. The
    // four ticks appear only from 24 pixels.
    if (pixels >= 48)
        return renderFace(pixels);
    QImage image = blank(pixels, pixels);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(pixels / 2.0, pixels / 2.0);
        p.scale(pixels / 100.0, pixels / 100.0);
        drawSmallFace(p, 100.0 / pixels, pixels >= 24);
    }
    // The inset is a quarter pixel, half that of renderFace, so the small bezel keeps as much of
    // its edge as possible.
    maskToEllipse(image, QRectF(0, 0, pixels, pixels).adjusted(0.25, 0.25, -0.25, -0.25));
    return image;
}

// The face as an SVG document with a 1000 x 1000 view box: the same bezel, rivets, dial,
// ticks, lettering, amber medallion and glass as the pictures, without the fine brushing.
// The lettering is written as outlines, so the icon does not depend on installed fonts.
QByteArray appIconSvg()
{
    // Gradient definitions are collected here and referenced from the body by their ids through
    // url(#id).
    QString defs;
    const QColor brassA(0xf3, 0xd5, 0x8a), brassB(0xb0, 0x7a, 0x30), brassC(0xe3, 0xbb, 0x66), brassD(0x8e, 0x5c, 0x1e);
    defs += radial(QStringLiteral("rim"), QPointF(0, 0), 498,
        { { 462.0 / 498, QColor(0x5a, 0x36, 0x0e) }, { 472.0 / 498, QColor(0xc8, 0x92, 0x3e) },
            { 482.0 / 498, QColor(0xf8, 0xe2, 0x9c) }, { 491.0 / 498, QColor(0xb5, 0x7f, 0x30) },
            { 1.0, QColor(0x4a, 0x2a, 0x08) } });
    defs += linear(QStringLiteral("rimLight"), QPointF(-400, -400), QPointF(400, 400),
        { { 0.0, QColor(255, 250, 225, 120) }, { 0.45, QColor(255, 240, 200, 0) }, { 0.6, QColor(0, 0, 0, 0) },
            { 1.0, QColor(30, 12, 0, 140) } });
    // SVG offers only linear and radial gradients, so the conical spun brass of the band becomes a
    // diagonal linear gradient across it.
    defs += linear(QStringLiteral("band"), QPointF(-463, -463), QPointF(463, 463),
        { { 0.0, brassA }, { 0.18, brassC }, { 0.34, brassB }, { 0.5, brassA }, { 0.66, brassC }, { 0.82, brassD },
            { 1.0, brassC } });
    defs += linear(QStringLiteral("bandLight"), QPointF(-330, -330), QPointF(330, 330),
        { { 0.0, QColor(255, 248, 220, 70) }, { 0.5, QColor(0, 0, 0, 0) }, { 1.0, QColor(40, 15, 0, 90) } });
    // This gradient has no userSpaceOnUse, so cx, cy and r are fractions of each circle's bounding
    // box. One definition therefore lights all twelve rivets from their upper left.
    defs += QStringLiteral("<radialGradient id=\"rivet\" cx=\"0.32\" cy=\"0.3\" r=\"0.75\">%1</radialGradient>\n")
                .arg(stops({ { 0.0, QColor(0xff, 0xf6, 0xd6) }, { 0.25, QColor(0xe8, 0xc0, 0x68) },
                    { 0.7, QColor(0x9a, 0x64, 0x22) }, { 1.0, QColor(0x4e, 0x2e, 0x0c) } }));
    defs += QStringLiteral("<radialGradient id=\"rivetShadow\">%1</radialGradient>\n")
                .arg(stops({ { 0.55, QColor(0, 0, 0, 110) }, { 1.0, QColor(0, 0, 0, 0) } }));
    defs += linear(QStringLiteral("bevel"), QPointF(-300, -300), QPointF(300, 300),
        { { 0.0, QColor(0x6a, 0x40, 0x12) }, { 0.5, QColor(0xb0, 0x7c, 0x34) }, { 1.0, QColor(0xfa, 0xe2, 0x9e) } });
    defs += radial(QStringLiteral("dial"), QPointF(-60, -90), 470,
        { { 0.0, QColor(0xfd, 0xf7, 0xe6) }, { 0.6, QColor(0xf1, 0xe3, 0xbf) }, { 1.0, QColor(0xd8, 0xc0, 0x8c) } });
    defs += radial(QStringLiteral("recess"), QPointF(0, 14), 395,
        { { 0.86, QColor(40, 20, 0, 0) }, { 0.97, QColor(40, 20, 0, 95) }, { 1.0, QColor(30, 14, 0, 150) } });
    // The same centre, radius, colour and solid fraction 0.80 as the medallion's drawSoftShadow
    // call.
    defs += radial(QStringLiteral("shadow"), QPointF(8, 16), 280,
        { { 0.8, QColor(50, 25, 0, 110) }, { 1.0, QColor(50, 25, 0, 0) } });
    defs += linear(QStringLiteral("collar"), QPointF(-200, -220), QPointF(200, 220),
        { { 0.00, QColor(0xfb, 0xe9, 0xb0) }, { 0.22, QColor(0xd9, 0xaa, 0x55) }, { 0.45, QColor(0xf0, 0xcf, 0x7c) },
            { 0.70, QColor(0xa8, 0x72, 0x2c) }, { 1.00, QColor(0x6e, 0x44, 0x16) } });
    defs += radial(QStringLiteral("amber"), QPointF(-55, -75), 300,
        { { 0.0, QColor(0xff, 0xe2, 0x8a) }, { 0.35, QColor(0xfb, 0xb0, 0x3c) }, { 0.75, QColor(0xdc, 0x7a, 0x16) },
            { 1.0, QColor(0x9c, 0x46, 0x08) } });
    defs += radial(
        QStringLiteral("lip"), QPointF(0, 6), 232, { { 0.86, QColor(90, 30, 0, 0) }, { 1.0, QColor(90, 30, 0, 140) } });
    // The cheek and iris gradients sit at fixed user-space positions, so each side needs its own
    // copy, suffixed L or R. The iris centre (side × 74 − 8, −60) is the eye centre (side × 74,
    // −46) offset by (−8, −14), as in face.cpp.
    for (qreal side : { -1.0, 1.0 }) {
        const QString s = side < 0 ? QStringLiteral("L") : QStringLiteral("R");
        defs += radial(QStringLiteral("cheek") + s, QPointF(side * 128, 52), 52,
            { { 0.0, QColor(0xf0, 0x5a, 0x3c, 150) }, { 1.0, QColor(0xf0, 0x5a, 0x3c, 0) } });
        defs += radial(QStringLiteral("iris") + s, QPointF(side * 74 - 8, -60), 70,
            { { 0.0, QColor(0x6a, 0x38, 0x12) }, { 1.0, QColor(0x3a, 0x1d, 0x08) } });
    }
    defs += linear(QStringLiteral("sheen"), QPointF(-200, -380), QPointF(40, -20),
        { { 0.0, QColor(255, 255, 255, 130) }, { 0.55, QColor(255, 255, 255, 35) },
            { 1.0, QColor(255, 255, 255, 0) } });
    defs += linear(QStringLiteral("crescent"), QPointF(-260, -260), QPointF(60, 60),
        { { 0.0, QColor(255, 255, 255, 200) }, { 0.6, QColor(255, 255, 255, 0) } });
    defs += linear(QStringLiteral("lower"), QPointF(260, 260), QPointF(-40, -40),
        { { 0.0, QColor(255, 255, 255, 110) }, { 0.5, QColor(255, 255, 255, 0) } });

    // Elements paint in document order, later over earlier, in the same layer order as drawFace.
    QString body;
    // Bezel: the rolled rim, the band with its grooves and rivets, the step down to the dial.
    body += fill(ring(498, 462), QStringLiteral("url(#rim)"));
    body += fill(ring(498, 462), QStringLiteral("url(#rimLight)"));
    body += fill(ring(463, 404), QStringLiteral("url(#band)"));
    body += fill(ring(463, 404), QStringLiteral("url(#bandLight)"));
    for (qreal r : { 455.0, 412.0 }) {
        body += ringElement(r, 1.6, QColor(80, 45, 5, 150));
        body += ringElement(r, 1.2, QColor(255, 240, 200, 120), QPointF(0.9, 1.4));
    }
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0 + 15.0);
        const QPointF c(433.5 * std::cos(a), 433.5 * std::sin(a));
        // The shadow is offset (0.25 r, 0.35 r) down and to the right and is 1.45 times the
        // rivet's radius of 13.5.
        body += circleElement(c + QPointF(13.5 * 0.25, 13.5 * 0.35), 13.5 * 1.45, QStringLiteral("url(#rivetShadow)"));
        body += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"13.5\" fill=\"url(#rivet)\" stroke=\"#4a2c0c\" "
                               "stroke-opacity=\"0.78\" stroke-width=\"1.6\"/>\n")
                    .arg(num(c.x()), num(c.y()));
    }
    body += fill(ring(405, 380), QStringLiteral("url(#bevel)"));
    body += ringElement(404.5, 2.0, QColor(60, 32, 4, 200));
    body += ringElement(380.5, 2.5, QColor(50, 26, 2, 220));

    // The dial, its chapter ring and ticks.
    body += circleElement(QPointF(0, 0), 381, QStringLiteral("url(#dial)"));
    for (qreal r = 262; r < 330; r += 6)
        body += ringElement(r, 1.0, QColor(120, 80, 20, 18));
    body += ringElement(338, 2.0, QColor(0x5a, 0x3a, 0x18, 170));
    QString minor, major;
    // The 60 ticks are gathered into two path strings, one per stroke style, so they become two
    // elements. For example, i = 5 is major and runs along 30° from radius 332 to 368.
    for (int i = 0; i < 60; ++i) {
        const qreal a = qDegreesToRadians(i * 6.0);
        const QPointF dir(std::cos(a), std::sin(a));
        QString& into = i % 5 == 0 ? major : minor;
        into += QLatin1Char('M') + point(dir * (i % 5 == 0 ? 332 : 346)) + QLatin1Char('L') + point(dir * 368);
    }
    body += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"#5a3a18\" stroke-width=\"3.2\" "
                           "stroke-linecap=\"round\"/>\n")
                .arg(minor);
    body += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"9\" "
                           "stroke-linecap=\"round\"/>\n")
                .arg(major, colourName(colour::ink));
    // The recess overlay goes on after the ticks, as in drawDial, so the shadow darkens them too.
    body += fill(disc(381), QStringLiteral("url(#recess)"));

    // "AMBREL" along the bottom of the dial, laid out as on the face.
    {
        QFont f = font(QStringLiteral("DejaVu Serif"), 40, true);
        f.setPixelSize(40);
        const QFontMetricsF fm(f);
        const QString word = QStringLiteral("AMBREL");
        const qreal radius = 292, spacing = 11;
        // Starting at −spacing has the same effect as face.cpp's subtracting the spacing after the
        // loop: there are gaps only between letters.
        qreal total = -spacing;
        for (const QChar c : word)
            total += fm.horizontalAdvance(c) + spacing;
        const qreal perUnit = 180.0 / (M_PI * radius);
        qreal along = -total / 2;
        QPainterPath letters;
        for (const QChar c : word) {
            const qreal w = fm.horizontalAdvance(c);
            // An angle of 90° points straight down in y-down coordinates. A letter whose middle is
            // at arc position 0 sits at (0, 292) with rotation 0, and positive positions move
            // right to smaller angles.
            const qreal angle = 90.0 - (along + w / 2) * perUnit;
            const qreal rad = qDegreesToRadians(angle);
            QPainterPath glyph;
            // Placing the baseline at half the cap height centres the capitals on the circle of
            // radius 292.
            glyph.addText(QPointF(-w / 2, fm.capHeight() / 2), f, QString(c));
            QTransform t;
            t.translate(radius * std::cos(rad), radius * std::sin(rad));
            t.rotate(angle - 90.0);
            letters.addPath(t.map(glyph));
            along += w + spacing;
        }
        // The light copy 2.2 units lower goes under the dark letters. The opacities 0.78 and 0.92
        // match the painter's alphas 200 and 235 out of 255.
        body += QStringLiteral("<g fill-opacity=\"0.78\">")
            + fill(letters.translated(0, 2.2), QStringLiteral("#fffaeb")) + QStringLiteral("</g>\n");
        body += QStringLiteral("<g fill-opacity=\"0.92\">") + fill(letters, QStringLiteral("#4a2e10"))
            + QStringLiteral("</g>\n");
    }

    // The amber medallion and its face.
    body += circleElement(QPointF(8, 16), 280, QStringLiteral("url(#shadow)"));
    body += fill(ring(248, 226), QStringLiteral("url(#collar)"));
    body += ringElement(247.5, 2.5, QColor(70, 40, 5, 220));
    body += ringElement(226.5, 2.5, QColor(70, 40, 5, 220));
    body += circleElement(QPointF(0, 0), 227, QStringLiteral("url(#amber)"));
    body += circleElement(QPointF(0, 0), 227, QStringLiteral("url(#lip)"));
    for (qreal side : { -1.0, 1.0 }) {
        const QString s = side < 0 ? QStringLiteral("L") : QStringLiteral("R");
        body += QStringLiteral("<ellipse cx=\"%1\" cy=\"52\" rx=\"60\" ry=\"46\" fill=\"url(#cheek%2)\"/>\n")
                    .arg(num(side * 128), s);
    }
    for (qreal side : { -1.0, 1.0 }) {
        const QString s = side < 0 ? QStringLiteral("L") : QStringLiteral("R");
        const QPointF c(side * 74, -46);
        body += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"30\" ry=\"44\" fill=\"url(#iris%3)\"/>\n")
                    .arg(num(c.x()), num(c.y()), s);
        body += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"11\" ry=\"13\" fill=\"#fffdf5\"/>\n")
                    .arg(num(c.x() - 9), num(c.y() - 16));
        // A fill opacity of 0.78 matches the painter's alpha of 200 for the small catchlight.
        body += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"5\" fill=\"#fffdf5\" fill-opacity=\"0.78\"/>\n")
                    .arg(num(c.x() + 10), num(c.y() + 14));
    }
    // %1 is the y of both ends and %2 the y of both control points. The light lip uses 53 and 145,
    // which is the 48 and 140 smile moved 5 units down; its stroke opacity of 0.47 is 120/255.
    const QString smile = QStringLiteral("M-108 %1C-70 %2 70 %2 108 %1");
    body += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"#ffecaa\" stroke-opacity=\"0.47\" "
                           "stroke-width=\"22\" stroke-linecap=\"round\"/>\n")
                .arg(smile.arg(53).arg(145));
    body += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"#3a1d08\" stroke-width=\"22\" "
                           "stroke-linecap=\"round\"/>\n")
                .arg(smile.arg(48).arg(140));

    // The glass.
    {
        // The same rotated ellipse clipped to the dial as drawGlass, written as outline data
        // because SVG cannot intersect shapes.
        QPainterPath e;
        e.addEllipse(QPointF(-20, -250), 360, 250);
        QTransform t;
        t.rotate(-32);
        body += fill(t.map(e).intersected(disc(381)), QStringLiteral("url(#sheen)"));
        body += fill(disc(372).subtracted(disc(372).translated(14, 18)), QStringLiteral("url(#crescent)"));
        body += fill(disc(374).subtracted(disc(374).translated(-9, -12)), QStringLiteral("url(#lower)"));
    }

    // The view box is centred on the origin, so the face's coordinates are used directly; 512 is
    // only the document's nominal size.
    const QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" "
                                       "viewBox=\"-500 -500 1000 1000\">\n"
                                       "<title>Ambrel</title>\n<defs>\n%1</defs>\n%2</svg>\n")
                            .arg(defs, body);
    return svg.toUtf8();
}

} // namespace art
