// The one-page help: ten small pictures with a line or two each, on an opaque card.
// Logical size 681 x 520. It is shown in a borderless window, so it says itself how to
// close it.
#include "common.h"

#include <QAbstractTextDocumentLayout>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextDocument>
#include <QtMath>
#include <functional>

namespace art {

namespace {

// The card's logical size; renderHelp scales the painter once, so every coordinate in this file is
// in these units whatever the device pixel ratio.
constexpr qreal W = 681;
constexpr qreal H = 520;
// Heights of the walnut header and footer bands; the grid of items fills what lies between them,
// less a 9-unit gap at each side.
constexpr qreal headerH = 58;
constexpr qreal footerH = 34;

const QColor highlight(0xf0, 0x9a, 0x2a); // amber, for the part of a picture that matters

QPen inkPen(qreal width)
{
    return QPen(colour::ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a filled triangle whose point is at `tip`, aimed along `angleDeg` (0 is +x, 90 is +y,
// which is down on screen). `back` runs `size` units against that direction and `side` runs 0.75 ×
// size across it. For example, tip (18, 0) at 0° with size 6 gives the corners (18, 0), (12, 4.5)
// and (12, -4.5). The pen and brush are saved and restored, so the caller's settings survive.
void arrowHead(QPainter& p, const QPointF& tip, qreal angleDeg, qreal size)
{
    const qreal a = qDegreesToRadians(angleDeg);
    const QPointF back(-std::cos(a) * size, -std::sin(a) * size);
    const QPointF side(-std::sin(a) * size * 0.75, std::cos(a) * size * 0.75);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + back + side);
    head.lineTo(tip + back - side);
    head.closeSubpath();
    p.save();
    p.setPen(inkPen(1.2));
    p.setBrush(colour::ink);
    p.drawPath(head);
    p.restore();
}

// Selects which part of the mouse is filled with the amber highlight; None leaves it plain.
enum class Button { None, Left, Right, Wheel };

// A mouse seen from above, 22 x 32, centred on `c`, with one part lit.
void mouse(QPainter& p, const QPointF& c, Button lit)
{
    // A corner radius of 11, half the width, rounds the top and bottom ends fully.
    const QRectF body(c.x() - 11, c.y() - 16, 22, 32);
    QPainterPath shape;
    shape.addRoundedRect(body, 11, 11);
    p.fillPath(shape, colour::ivory);
    // The line between the buttons and the palm sits 3 units above the centre.
    const qreal split = c.y() - 3;
    if (lit == Button::Left || lit == Button::Right) {
        QPainterPath half;
        // The lit half is 11 units wide and starts at the body's left edge or at its centre. It
        // runs from the top down to the split and is intersected with the body, so the highlight
        // keeps the rounded corner.
        const qreal x = lit == Button::Left ? body.left() : c.x();
        half.addRect(QRectF(x, body.top(), 11, split - body.top()));
        p.fillPath(shape.intersected(half), highlight);
    }
    // The outline and divider lines are drawn after the highlight so that they sit on top of it.
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.drawLine(QPointF(body.left(), split), QPointF(body.right(), split));
    p.drawLine(QPointF(c.x(), body.top()), QPointF(c.x(), split));
    // The wheel keeps the 1.8 ink pen set above and only changes its fill.
    const QRectF wheel(c.x() - 2.5, body.top() + 5, 5, 8);
    p.setBrush(lit == Button::Wheel ? highlight : colour::ivory);
    p.drawRoundedRect(wheel, 2.5, 2.5);
}

// Each icon is drawn around the origin of a badge, inside its ivory face of radius 21.5. The lines
// stop at 14 and the arrow points sit at 18, so the heads cover the line ends.
void iconMove(QPainter& p)
{
    p.setPen(inkPen(2.6));
    p.drawLine(QPointF(-14, 0), QPointF(14, 0));
    p.drawLine(QPointF(0, -14), QPointF(0, 14));
    arrowHead(p, QPointF(18, 0), 0, 6);
    arrowHead(p, QPointF(-18, 0), 180, 6);
    arrowHead(p, QPointF(0, 18), 90, 6);
    arrowHead(p, QPointF(0, -18), -90, 6);
    p.setPen(inkPen(1.8));
    p.setBrush(highlight);
    p.drawEllipse(QPointF(0, 0), 5.5, 5.5);
}

void iconResize(QPainter& p)
{
    mouse(p, QPointF(-6, 2), Button::Wheel);
    p.setPen(inkPen(2.2));
    p.drawLine(QPointF(13, -6), QPointF(13, 10));
    arrowHead(p, QPointF(13, -12), -90, 5);
    arrowHead(p, QPointF(13, 16), 90, 5);
}

void iconMenu(QPainter& p)
{
    mouse(p, QPointF(-8, 4), Button::Right);
    const QRectF menu(2, -17, 17, 21);
    p.setPen(inkPen(1.6));
    p.setBrush(colour::cream);
    p.drawRoundedRect(menu, 2.5, 2.5);
    p.setPen(inkPen(1.6));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(6, -12 + i * 5.5), QPointF(15, -12 + i * 5.5));
}

void iconLock(QPainter& p)
{
    p.setPen(inkPen(3.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(-8, -2);
    shackle.lineTo(-8, -9);
    // This arc spans a box 16 wide and 18 high whose centre is (0, -9). It runs from its left
    // point over the top to (8, -9), forming the shackle's bow.
    shackle.arcTo(QRectF(-8, -18, 16, 18), 180, -180);
    shackle.lineTo(8, -2);
    p.drawPath(shackle);
    const QRectF body(-13, -3, 26, 20);
    p.setPen(inkPen(1.8));
    p.setBrush(brassGradient(body.topLeft(), body.bottomRight()));
    p.drawRoundedRect(body, 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::ink);
    p.drawEllipse(QPointF(0, 4.5), 2.8, 2.8);
    p.drawRect(QRectF(-1.2, 5, 2.4, 6.5));
}

void iconHide(QPainter& p)
{
    QPainterPath eye;
    eye.moveTo(-17, 0);
    eye.quadTo(0, -17, 17, 0);
    eye.quadTo(0, 17, -17, 0);
    p.setPen(inkPen(2.0));
    p.setBrush(colour::ivory);
    p.drawPath(eye);
    p.setBrush(highlight);
    p.drawEllipse(QPointF(0, 0), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::ink);
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    // A wide ivory stroke goes down first and the thinner ink stroke over it, so the slash is
    // parted from the eye by an ivory margin.
    p.setPen(QPen(colour::ivory, 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-13, 13), QPointF(13, -13));
    p.setPen(inkPen(2.6));
    p.drawLine(QPointF(-13, 13), QPointF(13, -13));
}

void iconDoubleClick(QPainter& p)
{
    mouse(p, QPointF(-6, 3), Button::Left);
    p.setFont(font(QStringLiteral("DejaVu Sans"), 10.5, true));
    p.setPen(colour::ink);
    // In a 15 × 14 box to the right of the mouse's top; the text takes its colour from the pen.
    p.drawText(QRectF(5, -20, 15, 14), Qt::AlignCenter, QStringLiteral("2\u00d7"));
}

void iconFile(QPainter& p)
{
    QPainterPath page;
    page.moveTo(-11, -17);
    page.lineTo(5, -17);
    page.lineTo(12, -10);
    page.lineTo(12, 17);
    page.lineTo(-11, 17);
    page.closeSubpath();
    p.setPen(inkPen(1.8));
    p.setBrush(colour::ivory);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(5, -17);
    fold.lineTo(5, -10);
    fold.lineTo(12, -10);
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);
    p.setPen(inkPen(1.6));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-6, -4 + i * 5), QPointF(i == 3 ? 2 : 7, -4 + i * 5));
    p.setPen(inkPen(1.4));
    p.setBrush(highlight);
    p.drawRoundedRect(QRectF(-6, -13, 8, 5), 1.5, 1.5);
}

void iconF5(QPainter& p)
{
    const QRectF cap(-16, -16, 32, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 0, 70));
    // A translucent copy 2.5 units lower is drawn before the key, which makes it look raised.
    p.drawRoundedRect(cap.translated(0, 2.5), 6, 6);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    g.setColorAt(0.0, QColor(0xff, 0xfb, 0xef));
    g.setColorAt(1.0, QColor(0xe6, 0xd6, 0xb0));
    p.setBrush(g);
    p.setPen(inkPen(1.8));
    p.drawRoundedRect(cap, 6, 6);
    p.setFont(font(QStringLiteral("DejaVu Sans"), 13, true));
    // The text uses the 1.8 ink pen set for the outline and is nudged 1 unit up from the key's
    // centre.
    p.drawText(cap.adjusted(0, -1, 0, -1), Qt::AlignCenter, QStringLiteral("F5"));
}

void iconGear(QPainter& p)
{
    QPainterPath gear;
    const int teeth = 8;
    // There are 32 points, four per tooth, 11.25° apart, with the start offset by half a step.
    // Points with i % 4 equal to 0 or 1 lie on the tip radius 17.5 and the other two on the root
    // radius 12.5, so each tooth is a flat top joined by straight flanks.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = qDegreesToRadians(i * 360.0 / (teeth * 4) - 90 + 360.0 / (teeth * 8));
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? 17.5 : 12.5;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 5.5, 5.5);
    gear = gear.subtracted(hole);
    p.setPen(inkPen(1.6));
    p.setBrush(brassGradient(QPointF(-17, -17), QPointF(17, 17)));
    p.drawPath(gear);
}

void iconPin(QPainter& p)
{
    QPainterPath pin;
    pin.moveTo(0, 18);
    pin.cubicTo(QPointF(-4, 8), QPointF(-13, 2), QPointF(-13, -6));
    // The arc belongs to a circle of radius 13 centred on (0, -6). It goes from (-13, -6) over the
    // top to (13, -6), where the mirrored curve takes the outline back to the point at (0, 18).
    pin.arcTo(QRectF(-13, -19, 26, 26), 180, -180);
    pin.cubicTo(QPointF(13, 2), QPointF(4, 8), QPointF(0, 18));
    p.setPen(inkPen(1.8));
    p.setBrush(highlight);
    p.drawPath(pin);
    p.setBrush(colour::ivory);
    p.drawEllipse(QPointF(0, -6), 4.5, 4.5);
}

// One help entry. `text` is inserted into HTML unescaped, so it may carry markup such as <b> or
// the `code` span.
struct Item {
    std::function<void(QPainter&)> icon;
    QString title;
    QString text;
};

// Everything is drawn relative to `c`: a shadow, a brass ring of radius 25.5, then an ivory face
// of radius 21.5. The icon is called last in the same translated coordinates, so icons draw around
// their own origin.
void drawBadge(QPainter& p, const QPointF& c, const std::function<void(QPainter&)>& icon)
{
    p.save();
    p.translate(c);
    drawSoftShadow(p, QPointF(1, 2.5), 28, 0.8, QColor(60, 30, 0, 70));
    p.setBrush(brassGradient(QPointF(-25, -25), QPointF(25, 25)));
    p.setPen(QPen(colour::brassDark, 1.0));
    p.drawEllipse(QPointF(0, 0), 25.5, 25.5);
    QRadialGradient face(QPointF(-6, -8), 30);
    face.setColorAt(0.0, QColor(0xff, 0xfc, 0xf2));
    face.setColorAt(1.0, QColor(0xf0, 0xe2, 0xc0));
    p.setBrush(face);
    p.setPen(QPen(QColor(0x6a, 0x40, 0x12), 1.0));
    p.drawEllipse(QPointF(0, 0), 21.5, 21.5);
    icon(p);
    p.restore();
}

// The badge's centre is 36 units in from the cell's left edge and the text starts at 72. A text
// width of cell width − 82 leaves 10 units on the right.
void drawItem(QPainter& p, const QRectF& cell, const Item& item, bool shaded)
{
    QPainterPath box;
    box.addRoundedRect(cell, 10, 10);
    p.fillPath(box, shaded ? QColor(0xf3, 0xe6, 0xc6) : QColor(0xfb, 0xf4, 0xe2));
    p.setPen(QPen(QColor(0xb8, 0x94, 0x58, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(box);

    drawBadge(p, QPointF(cell.left() + 36, cell.center().y()), item.icon);

    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(font(QStringLiteral("DejaVu Sans"), 12));
    doc.setTextWidth(cell.width() - 82);
    // The multi-argument arg replaces %1 and %2 in a single pass, so a '%' inside the title cannot
    // be substituted again by the text.
    doc.setHtml(QStringLiteral(
        "<div style=\"font-family:'DejaVu Sans'; font-size:13.5px; font-weight:bold; color:#3a2512\">%1</div>"
        "<div style=\"font-family:'DejaVu Sans'; font-size:12px; color:#5a3b1c; margin-top:2px\">%2</div>")
                    .arg(item.title, item.text));
    // The laid-out height is measured so that the block can be centred vertically in the cell,
    // whether it takes one line or two.
    const qreal h = doc.size().height();
    p.save();
    p.translate(cell.left() + 72, cell.center().y() - h / 2);
    // A default paint context is enough, since every colour is given in the HTML styles.
    QAbstractTextDocumentLayout::PaintContext ctx;
    doc.documentLayout()->draw(&p, ctx);
    p.restore();
}

// A monospace, shaded inline span for a command; its %1 is filled in by items().
const QString code = QStringLiteral("<span style=\"font-family:'DejaVu Sans Mono'; font-weight:bold; color:#3a2512;"
                                    " background-color:#eadbb4\">&nbsp;%1&nbsp;</span>");

// Order matters: item i goes to row i / 2 and column i % 2, so the ten entries fill five rows,
// left to right.
QList<Item> items()
{
    return {
        { iconMove, QStringLiteral("Move it"),
            QStringLiteral("Drag the face with any mouse button and let go where you want it.") },
        { iconResize, QStringLiteral("Resize it"),
            QStringLiteral("Hold <b>Ctrl</b> and turn the mouse wheel to make it bigger or smaller.") },
        { iconMenu, QStringLiteral("The menu"),
            QStringLiteral("Right-click the face for About, Preferences, help and the rest.") },
        { iconLock, QStringLiteral("Lock Widget"),
            QStringLiteral("Keeps it in place: dragging no longer moves it. Choose it again to unlock.") },
        { iconHide, QStringLiteral("Hide Widget"),
            QStringLiteral("Hides it for the minutes set in Preferences. %1 in a terminal brings it back at once.")
                .arg(code.arg(QStringLiteral("ambrel unhide"))) },
        { iconDoubleClick, QStringLiteral("Double-click"),
            QStringLiteral("Runs the command of your choice, set in Widget Preferences.") },
        { iconFile, QStringLiteral("Shift + double-click"),
            QStringLiteral("Opens the file of your choice, also set in Widget Preferences.") },
        { iconF5, QStringLiteral("F5"), QStringLiteral("Reloads the widget, just like Reload Widget in the menu.") },
        { iconGear, QStringLiteral("Widget Preferences"),
            QStringLiteral("Everything else: size, opacity, below, among or above other windows, sounds, tips\u2026") },
        { iconPin, QStringLiteral("It keeps its place"),
            QStringLiteral("Its position is saved when you let go, on Close Widget and when it is ended politely.") },
    };
}

// Painted after the paper and over its top; the last 3 units of the header are a brass strip. The
// title is drawn twice, first as a dark copy 1 unit right and 1.5 units down as a drop shadow,
// then in brass.
void drawHeader(QPainter& p)
{
    const QRectF header(0, 0, W, headerH);
    QLinearGradient wood(header.topLeft(), header.bottomLeft());
    wood.setColorAt(0.0, QColor(0x52, 0x35, 0x1c));
    wood.setColorAt(1.0, colour::walnutDark);
    p.fillRect(header, wood);
    p.fillRect(QRectF(0, headerH - 3, W, 3), brassGradient(QPointF(0, 0), QPointF(W, 0)));

    drawFace(p, QRectF(14, 7, 44, 44));

    p.setFont(font(QStringLiteral("DejaVu Serif"), 23, true));
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(QPointF(71, 38.5), QStringLiteral("Ambrel One-Page Help"));
    p.setPen(colour::brassLight);
    p.drawText(QPointF(70, 37), QStringLiteral("Ambrel One-Page Help"));

    p.setFont(font(QStringLiteral("DejaVu Sans"), 12.5));
    p.setPen(colour::cream);
    // The box stops 18 units short of the right edge and above the brass strip, so the
    // right-aligned subtitle is centred on the walnut only.
    p.drawText(QRectF(0, 0, W - 18, headerH - 3), Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("a round face for your desktop"));
}

void drawFooter(QPainter& p)
{
    const QRectF footer(0, H - footerH, W, footerH);
    QLinearGradient wood(footer.topLeft(), footer.bottomLeft());
    wood.setColorAt(0.0, QColor(0x52, 0x35, 0x1c));
    wood.setColorAt(1.0, colour::walnutDark);
    p.fillRect(footer, wood);
    // The footer's brass strip runs along its top edge, which mirrors the header.
    p.fillRect(QRectF(0, H - footerH, W, 2.5), brassGradient(QPointF(0, 0), QPointF(W, 0)));
    p.setFont(font(QStringLiteral("DejaVu Sans"), 14, true));
    p.setPen(colour::cream);
    p.drawText(footer.adjusted(0, 1, 0, 0), Qt::AlignCenter, QStringLiteral("Click anywhere to close this help"));
}

} // namespace

QImage renderHelp(qreal scale)
{
    // The physical size is the logical size times `scale`, rounded; at scale 2 that is 1362 ×
    // 1040.
    QImage image = blank(qRound(W * scale), qRound(H * scale));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);

    QLinearGradient paper(QPointF(0, headerH), QPointF(0, H - footerH));
    paper.setColorAt(0.0, QColor(0xf7, 0xee, 0xd6));
    paper.setColorAt(1.0, QColor(0xec, 0xdd, 0xb8));
    // The paper fills the whole card; the header and footer then paint over its ends.
    p.fillRect(QRectF(0, 0, W, H), paper);
    drawHeader(p);
    drawFooter(p);

    const QList<Item> all = items();
    const qreal margin = 10, gap = 8;
    // Two columns with an 8-unit gap between them: (681 − 20 − 8) / 2 = 326.5 units each.
    const qreal cellW = (W - 2 * margin - gap) / 2;
    const qreal top = headerH + 9;
    const qreal bottom = H - footerH - 9;
    // Rows are rounded up for an odd count; for ten items this gives five rows.
    const int rows = (all.size() + 1) / 2;
    // Rows are 6 units apart: (477 − 67 − 4 × 6) / 5 = 77.2 units high.
    const qreal cellH = (bottom - top - (rows - 1) * 6) / rows;
    for (int i = 0; i < all.size(); ++i) {
        const int row = i / 2, col = i % 2;
        const QRectF cell(margin + col * (cellW + gap), top + row * (cellH + 6), cellW, cellH);
        // (row + col) odd shades alternate cells in a checkerboard.
        drawItem(p, cell, all.at(i), (row + col) % 2 == 1);
    }
    return image;
}

} // namespace art
