// The about panel: a brass-framed ivory card with the face, the name and a few lines.
// Logical size 350 x 670, the size of the panel that shows it, so that its rounded lower
// corners are seen whole. The program writes its own version line into the band from
// y = 270 to y = 300, right-aligned, so nothing important is drawn there.
#include "common.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace art {

namespace {

constexpr qreal W = 350;
constexpr qreal H = 670;

void centred(QPainter& p, const QFont& f, const QColor& c, qreal baseline, const QString& text)
{
    p.setFont(f);
    const QFontMetricsF fm(f);
    const qreal w = fm.horizontalAdvance(text);
    p.setPen(c);
    p.drawText(QPointF((W - w) / 2, baseline), text);
}

// Writing that looks pressed into the card: a light edge below dark letters.
void engraved(QPainter& p, const QFont& f, const QColor& c, qreal baseline, const QString& text)
{
    centred(p, f, QColor(255, 252, 240, 220), baseline + 1.2, text);
    centred(p, f, c, baseline, text);
}

void divider(QPainter& p, qreal y)
{
    p.save();
    QLinearGradient fade(QPointF(50, 0), QPointF(W - 50, 0));
    fade.setColorAt(0.0, QColor(0x7a, 0x4e, 0x1a, 0));
    fade.setColorAt(0.35, QColor(0x7a, 0x4e, 0x1a, 200));
    fade.setColorAt(0.65, QColor(0x7a, 0x4e, 0x1a, 200));
    fade.setColorAt(1.0, QColor(0x7a, 0x4e, 0x1a, 0));
    p.setPen(QPen(QBrush(fade), 1.2));
    p.drawLine(QPointF(50, y), QPointF(W / 2 - 12, y));
    p.drawLine(QPointF(W / 2 + 12, y), QPointF(W - 50, y));
    QPainterPath diamond;
    diamond.moveTo(W / 2, y - 5);
    diamond.lineTo(W / 2 + 6, y);
    diamond.lineTo(W / 2, y + 5);
    diamond.lineTo(W / 2 - 6, y);
    diamond.closeSubpath();
    p.setPen(QPen(QColor(0x6a, 0x40, 0x12), 0.8));
    p.setBrush(brassGradient(QPointF(W / 2 - 6, y - 5), QPointF(W / 2 + 6, y + 5)));
    p.drawPath(diamond);
    p.restore();
}

void drawCard(QPainter& p)
{
    const QRectF outer(0.5, 0.5, W - 1, H - 1);
    const QRectF panel = outer.adjusted(9, 9, -9, -9);

    // The brass frame, with a rolled edge.
    QPainterPath frame;
    frame.addRoundedRect(outer, 24, 24);
    p.fillPath(frame, brassGradient(outer.topLeft(), outer.bottomRight()));
    QLinearGradient sheen(QPointF(0, 0), QPointF(W, 0));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.3, QColor(255, 250, 220, 70));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.8, QColor(60, 30, 0, 40));
    p.fillPath(frame, sheen);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x08), 1.0));
    p.drawRoundedRect(outer, 24, 24);
    p.setPen(QPen(QColor(255, 240, 200, 150), 1.0));
    p.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), 22.5, 22.5);

    // The ivory panel, set a little into the frame.
    QPainterPath card;
    card.addRoundedRect(panel, 16, 16);
    QLinearGradient paper(panel.topLeft(), panel.bottomLeft());
    paper.setColorAt(0.0, QColor(0xfd, 0xf8, 0xea));
    paper.setColorAt(0.5, QColor(0xf6, 0xec, 0xd2));
    paper.setColorAt(1.0, QColor(0xec, 0xdc, 0xb6));
    p.fillPath(card, paper);
    // A faint grain.
    p.save();
    p.setClipPath(card);
    QRandomGenerator rng(675);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2600; ++i) {
        const QPointF at(panel.left() + rng.bounded(panel.width()), panel.top() + rng.bounded(panel.height()));
        p.setBrush(rng.bounded(2) ? QColor(120, 80, 20, 14) : QColor(255, 255, 255, 40));
        p.drawEllipse(at, 0.6, 0.6);
    }
    // Shadow cast by the frame onto the panel.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 30, 0, 50 - i * 8), 1.0));
        p.drawRoundedRect(panel.adjusted(i + 0.5, i + 0.8, -i - 0.5, -i + 0.2), 16 - i, 16 - i);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x5a, 0x36, 0x0e), 1.2));
    p.drawRoundedRect(panel, 16, 16);
    // An engraved double rule inside the panel.
    p.setPen(QPen(QColor(0x8a, 0x5c, 0x24, 120), 0.8));
    p.drawRoundedRect(panel.adjusted(10, 10, -10, -10), 9, 9);
    p.drawRoundedRect(panel.adjusted(13, 13, -13, -13), 7, 7);

    // Four small rivets hold the card in its frame.
    for (const QPointF& c :
        { QPointF(panel.left() + 11.5, panel.top() + 11.5), QPointF(panel.right() - 11.5, panel.top() + 11.5),
            QPointF(panel.left() + 11.5, panel.bottom() - 11.5), QPointF(panel.right() - 11.5, panel.bottom() - 11.5) })
        drawRivet(p, c, 4.2);
}

void drawContents(QPainter& p)
{
    // The face, with its shadow.
    const QRectF faceRect(W / 2 - 88, 36, 176, 176);
    drawSoftShadow(p, faceRect.center() + QPointF(3, 6), 96, 0.82, QColor(60, 30, 0, 90));
    drawFace(p, faceRect);

    const QString serif = QStringLiteral("DejaVu Serif");
    const QString sans = QStringLiteral("DejaVu Sans");

    engraved(p, font(serif, 40, true), colour::ink, 259, QStringLiteral("Ambrel"));
    // y = 270 .. 300 is left free for the version line.
    divider(p, 314);
    engraved(p, font(serif, 17), colour::ink, 346, QStringLiteral("a desktop widget for Linux"));

    const QFont body = font(sans, 12.5);
    const QColor soft = colour::inkSoft;
    centred(p, body, soft, 392, QStringLiteral("A round face that keeps you company"));
    centred(p, body, soft, 411, QStringLiteral("on the desktop. Drag it anywhere,"));
    centred(p, body, soft, 430, QStringLiteral("Ctrl + wheel to resize it, and"));
    centred(p, body, soft, 449, QStringLiteral("right-click it for everything else."));

    divider(p, 480);

    const QFont small = font(sans, 11.5);
    centred(p, font(sans, 12, true), colour::ink, 513, QStringLiteral("Made by the Ambrel developers"));
    centred(p, small, soft, 533, QStringLiteral("\u00a9 2026 \u00b7 free software made with Qt 6"));
    centred(p, small, soft, 551, QStringLiteral("You may share and change it under its licence."));

    // The "Click to close" plate.
    const QRectF plate(W / 2 - 70, 592, 140, 32);
    QPainterPath platePath;
    platePath.addRoundedRect(plate, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 0, 60));
    p.drawRoundedRect(plate.translated(0, 2), 16, 16);
    QLinearGradient wood(plate.topLeft(), plate.bottomLeft());
    wood.setColorAt(0.0, QColor(0x5c, 0x3b, 0x1e));
    wood.setColorAt(1.0, colour::walnutDark);
    p.fillPath(platePath, wood);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(brassGradient(plate.topLeft(), plate.bottomRight()), 2.0));
    p.drawRoundedRect(plate.adjusted(1, 1, -1, -1), 15, 15);
    const QFont button = font(sans, 13.5, true);
    p.setFont(button);
    p.setPen(colour::cream);
    p.drawText(plate, Qt::AlignCenter, QStringLiteral("Click to close"));
}

} // namespace

QImage renderAbout(qreal scale)
{
    QImage image = blank(qRound(W * scale), qRound(H * scale));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        drawCard(p);
        drawContents(p);
    }
    maskToRoundedRect(image, QRectF(0, 0, W * scale, H * scale), 24 * scale);
    return image;
}

} // namespace art
