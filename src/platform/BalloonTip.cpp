#include "platform/BalloonTip.h"

#include "platform/Timer.h"
#include "platform/linux/X11Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>

namespace platform {
namespace {

constexpr int kMargin = 10;
constexpr int kIcon = 20;
constexpr int kPointer = 10; // the height of the point towards the control
constexpr int kRadius = 8;

} // namespace

BalloonTip::BalloonTip(QWidget* control, Look look, int delayMs, int shownMs, TimerFactory& timers)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_control(control)
    , m_look(std::move(look))
    , m_delay(timers.createTimer(delayMs))
    , m_shown(timers.createTimer(shownMs))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // An ARGB window, so the edge can be blended where a compositor runs; without one the
    // mask cuts it (shapeFor).
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("balloonTip"));
    m_delay->onTick([this] {
        m_delay->setEnabled(false);
        popUp();
    });
    m_shown->onTick([this] {
        m_shown->setEnabled(false);
        hide();
    });
    if (m_control)
        m_control->installEventFilter(this);
    // Every control's tooltip is seen coming, so the two never cover each other.
    QCoreApplication::instance()->installEventFilter(this);
    resize(layoutSize());
}

BalloonTip::~BalloonTip()
{
    if (m_control)
        m_control->removeEventFilter(this);
}

void BalloonTip::mouseMoved()
{
    if (isVisible())
        return;
    // The delay starts again with every move, so the tip waits for the mouse to rest.
    m_delay->setEnabled(false);
    m_delay->setEnabled(true);
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    // One tip at a time: a tooltip about to show for another control under the mouse wins
    // over this balloon, shown or waiting.
    if (event->type() == QEvent::ToolTip && watched != m_control && watched->isWidgetType()
        && !static_cast<QWidget*>(watched)->toolTip().isEmpty()) {
        m_delay->setEnabled(false);
        if (isVisible()) {
            m_shown->setEnabled(false);
            hide();
        }
        return false;
    }
    // Leaving the control, or pressing on it, cancels a tip that has not shown yet.
    if (watched == m_control && (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress))
        m_delay->setEnabled(false);
    return false;
}

QSize BalloonTip::layoutSize() const
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics titleMetrics(bold);
    const QFontMetrics textMetrics(font());
    const QRect text = textMetrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, m_look.text);
    int width = text.width();
    int height = text.height();
    if (!m_look.title.isEmpty() || m_look.informationIcon) {
        width = std::max(width, kIcon + 6 + titleMetrics.horizontalAdvance(m_look.title));
        height += std::max(kIcon, titleMetrics.height()) + 6;
    }
    return { width + 2 * kMargin, height + 2 * kMargin + kPointer };
}

void BalloonTip::popUp()
{
    if (!m_control || !m_control->isVisible())
        return;
    resize(layoutSize());
    // Below the mouse, pointing up at it, kept on the screen.
    QPoint at = QCursor::pos() + QPoint(m_look.centred ? -width() / 2 : -kRadius - 8, 16);
    if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
    shapeFor(x11::compositorRunning());
    // The balloon for what the mouse rests on now takes the place of any tooltip shown.
    QToolTip::hideText();
    show();
    raise();
    m_shown->setEnabled(false);
    m_shown->setEnabled(true);
}

void BalloonTip::shapeFor(bool composited)
{
    if (composited)
        clearMask();
    else {
        // The outline with its drawn edge, so the cut keeps the border line.
        QPainterPathStroker edge;
        edge.setWidth(2);
        const QPainterPath shape = outline().united(edge.createStroke(outline()));
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
}

QPainterPath BalloonTip::outline() const
{
    const QRectF body(0.5, kPointer + 0.5, width() - 1.0, height() - kPointer - 1.0);
    QPainterPath shape;
    shape.addRoundedRect(body, kRadius, kRadius);
    const qreal tip = m_look.centred ? width() / 2.0 : kRadius + 8;
    QPainterPath pointer;
    pointer.moveTo(tip - kPointer, body.top() + 1);
    pointer.lineTo(tip, 0.5);
    pointer.lineTo(tip + kPointer, body.top() + 1);
    pointer.closeSubpath();
    return shape.united(pointer);
}

void BalloonTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette palette = QToolTip::palette();
    const QColor back = m_look.backColour.isValid() ? m_look.backColour : palette.color(QPalette::ToolTipBase);
    const QColor ink = m_look.textColour.isValid() ? m_look.textColour : palette.color(QPalette::ToolTipText);

    // With a compositor the window stays clear outside the outline, and its edge is
    // blended. Without one the mask cuts it, and every pixel within must be opaque: the
    // server would show a blended edge pixel darkened, not blended.
    if (!mask().isEmpty())
        p.fillRect(rect(), back);
    p.setPen(QPen(ink, 1));
    p.setBrush(back);
    p.drawPath(outline());

    QRect area = rect().adjusted(kMargin, kPointer + kMargin, -kMargin, -kMargin);
    if (!m_look.title.isEmpty() || m_look.informationIcon) {
        int x = area.left();
        if (m_look.informationIcon) {
            paintInformationIcon(p, QRectF(x, area.top(), kIcon, kIcon));
            x += kIcon + 6;
        }
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(ink);
        const int line = std::max(kIcon, QFontMetrics(bold).height());
        p.drawText(QRect(x, area.top(), area.right() - x, line), Qt::AlignLeft | Qt::AlignVCenter, m_look.title);
        area.setTop(area.top() + line + 6);
    }
    p.setFont(font());
    p.setPen(ink);
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop, m_look.text);
}

void BalloonTip::paintInformationIcon(QPainter& p, const QRectF& box) const
{
    // Drawn rather than scaled from a bitmap, so it is as sharp as the text at any scale: a
    // blue disc with a white "i".
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(33, 102, 186));
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setBrush(Qt::white);
    const qreal unit = box.width() / 20.0;
    const QPointF centre = box.center();
    p.drawEllipse(QPointF(centre.x(), box.top() + 5.5 * unit), 1.6 * unit, 1.6 * unit);
    p.drawRoundedRect(QRectF(centre.x() - 1.4 * unit, box.top() + 8.5 * unit, 2.8 * unit, 8 * unit), unit, unit);
    p.restore();
}

} // namespace platform
