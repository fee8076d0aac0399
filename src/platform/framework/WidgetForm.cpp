#include "platform/framework/WidgetForm.h"

#include "platform/AccessibleRole.h"
#include "platform/DeleteLater.h"
#include "platform/framework/DrawingContext.h"
#include "platform/framework/FormWindow.h"
#include "platform/framework/Framework.h"
#include "platform/framework/KeyCodes.h"
#include "platform/linux/X11Window.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fw {
namespace {

int buttonsMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= LeftButton;
    if (buttons & Qt::RightButton)
        mask |= RightButton;
    if (buttons & Qt::MiddleButton)
        mask |= MiddleButton;
    return mask;
}

int shiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= ShiftKey;
    if (modifiers & Qt::ControlModifier)
        mask |= CtrlKey;
    if (modifiers & Qt::AltModifier)
        mask |= AltKey;
    return mask;
}

// A transparent image whose memory comes zeroed from the system: pages the frame never
// draws on are never touched, neither by a fill nor by a scan.
QImage transparentImage(const QSize& pixels)
{
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
    void* data = std::calloc(size_t(bytesPerLine) * size_t(pixels.height()), 1);
    if (!data) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    return QImage(
        static_cast<uchar*>(data), pixels.width(), pixels.height(), bytesPerLine, QImage::Format_ARGB32_Premultiplied,
        [](void* bytes) { std::free(bytes); }, data);
}

// The region of a premultiplied picture's area whose pixels have at least the given alpha
// (1 to 255), row by row. A transparent premultiplied pixel is all zero, so whole rows of
// nothing are skipped with one comparison.
QRegion opaqueRegion(const QImage& image, const QRect& area, uint32_t minAlpha)
{
    std::vector<QRect> rects;
    const int left = area.left();
    const int right = area.left() + area.width();
    const std::vector<uint32_t> blank(static_cast<size_t>(area.width()), 0u);
    const auto shown = [minAlpha](uint32_t pixel) { return (pixel >> 24) >= minAlpha; };
    for (int y = area.top(); y < area.top() + area.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        if (std::memcmp(line + left, blank.data(), blank.size() * sizeof(uint32_t)) == 0)
            continue;
        int x = left;
        while (x < right) {
            while (x < right && !shown(line[x]))
                ++x;
            const int start = x;
            while (x < right && shown(line[x]))
                ++x;
            if (x > start)
                rects.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

// The highest alpha in a premultiplied picture's area.
uint32_t highestAlpha(const QImage& image, const QRect& area)
{
    uint32_t highest = 0;
    for (int y = area.top(); y < area.top() + area.height() && highest < 255; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = area.left(); x < area.left() + area.width(); ++x)
            highest = std::max(highest, line[x] >> 24);
    }
    return highest;
}

} // namespace

FormWindow::FormWindow(WidgetForm& form, int width, int height)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_form(&form)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // A desktop widget is rarely the active window, and its tooltip must show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(width, height);
    // A screen reader reads a window's name from a frame, never from a filler.
    platform::setAccessibleRole(*this, QAccessible::Window);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    if (!m_form)
        return;
    const double dpr = devicePixelRatioF();
    if (m_form->m_dirty || m_form->m_canvas.devicePixelRatio() != dpr)
        m_form->render(dpr);
    // The window's pixels are cleared, as Qt clears any translucent window, and only the
    // part of the frame that holds something is copied over them.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    const QRect painted = m_form->m_painted;
    if (!painted.isEmpty())
        painter.drawImage(
            QRectF(QPointF(painted.topLeft()) / dpr, QSizeF(painted.size()) / dpr), m_form->m_canvas, QRectF(painted));
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    if (!m_form)
        return;
    const QPointF pos = event->position();
    if (WidgetBase* widget = m_form->widgetAt(pos); widget && widget->MouseDown) {
        const QPointF local = pos - widget->Geometry().topLeft();
        widget->MouseDown(buttonsMask(event->button()), shiftMask(event->modifiers()), local.x(), local.y());
    }
}

// While the window is being dragged, X11 may report a motion relative to where the window
// was before its last move reached the server. The point relative to the window is taken
// from the screen position and the window's own idea of its place instead, which stays
// consistent however far behind the server is.
QPointF FormWindow::localPosition(const QMouseEvent* event) const
{
    return event->globalPosition() - QPointF(pos());
}

void FormWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_form)
        return;
    const QPointF local = localPosition(event);
    if (m_form->MouseMove)
        m_form->MouseMove(buttonsMask(event->buttons()), shiftMask(event->modifiers()), local.x(), local.y());
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_form)
        return;
    const QPointF local = localPosition(event);
    if (m_form->MouseUp)
        m_form->MouseUp(buttonsMask(event->button()), shiftMask(event->modifiers()), local.x(), local.y());
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_form)
        return;
    // A double-click is also the second press.
    mousePressEvent(event);
    if (m_form->DblClick)
        m_form->DblClick();
}

void FormWindow::wheelEvent(QWheelEvent* event)
{
    if (!m_form)
        return;
    WidgetBase* widget = m_form->widgetAt(event->position());
    if (!widget || !widget->MouseWheel)
        return;
    // One line per notch of 120; smooth wheels add up until a notch is complete.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / 120;
    if (notches == 0)
        return;
    m_wheelRemainder -= notches * 120;

    int keys = 0;
    const Qt::MouseButtons buttons = event->buttons();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (buttons & Qt::LeftButton)
        keys |= MkLeftButton;
    if (buttons & Qt::RightButton)
        keys |= MkRightButton;
    if (buttons & Qt::MiddleButton)
        keys |= MkMiddleButton;
    if (modifiers & Qt::ShiftModifier)
        keys |= MkShift;
    if (modifiers & Qt::ControlModifier)
        keys |= MkControl;
    if (modifiers & Qt::AltModifier)
        keys |= MkAlt;
    if (modifiers & Qt::MetaModifier)
        keys |= MkMeta;
    const QPointF global = event->globalPosition();
    // The line offset is positive when the wheel turns towards the user.
    widget->MouseWheel(keys, notches * 120, -notches, global.x(), global.y());
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_form)
        return;
    if (m_form->KeyDown)
        m_form->KeyDown(keyCodeFromQt(event->key()), shiftMask(event->modifiers()));
}

void FormWindow::enterEvent(QEnterEvent* event)
{
    if (!m_form)
        return;
    // Where the mouse comes in counts as a move without buttons.
    if (m_form->MouseMove && event->buttons() == Qt::NoButton)
        m_form->MouseMove(0, shiftMask(event->modifiers()), event->position().x(), event->position().y());
}

bool FormWindow::event(QEvent* event)
{
    if (m_form && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        WidgetBase* widget = m_form->widgetAt(help->pos());
        const QString text = widget ? widget->ToolTip() : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), m_form->framework().ToolTipWidget().styled(text), this);
        }
        return true;
    }
    return QWidget::event(event);
}

WidgetForm::WidgetForm(Framework& framework, const QString& caption, int width, int height)
    : m_framework(framework)
    , m_width(width)
    , m_height(height)
    , m_window(std::make_unique<FormWindow>(*this, width, height))
{
    m_window->setWindowTitle(caption);
    framework.formCreated();
}

WidgetForm::~WidgetForm()
{
    Unload();
    m_widgets.RemoveAll();
}

void WidgetForm::setAccessibleText(const QString& name, const QString& description)
{
    if (!m_window)
        return;
    m_window->setAccessibleName(name);
    m_window->setAccessibleDescription(description);
}

QWidget* WidgetForm::window() const
{
    return m_window.get();
}

double WidgetForm::Left() const
{
    return m_window ? m_window->x() : 0;
}

double WidgetForm::Top() const
{
    return m_window ? m_window->y() : 0;
}

QPoint WidgetForm::PlaceOnScreen() const
{
    if (const std::optional<QPoint> place
        = m_window ? platform::x11::placeOnScreen(m_window->windowHandle()) : std::nullopt)
        return *place;
    return QPoint(qRound(Left()), qRound(Top()));
}

void WidgetForm::WhenPlaced(std::function<void()> then)
{
    constexpr int lookEveryMs = 5;
    constexpr int looks = 500 / lookEveryMs;
    m_whenPlaced = std::move(then);
    m_placeLooks = 0;
    if (!m_placeWait) {
        m_placeWait = std::make_unique<QTimer>();
        m_placeWait->setInterval(lookEveryMs);
        QObject::connect(m_placeWait.get(), &QTimer::timeout, [this] {
            if (PlaceOnScreen() != QPoint(qRound(Left()), qRound(Top())) && ++m_placeLooks < looks)
                return;
            m_placeWait->stop();
            if (auto then = std::exchange(m_whenPlaced, {}))
                then();
        });
    }
    if (PlaceOnScreen() == QPoint(qRound(Left()), qRound(Top()))) {
        m_placeWait->stop();
        std::exchange(m_whenPlaced, {})();
        return;
    }
    m_placeWait->start();
}

void WidgetForm::setLeft(double left)
{
    Move(left, Top());
}

void WidgetForm::setTop(double top)
{
    Move(Left(), top);
}

void WidgetForm::setExtent(int width, int height)
{
    if (!m_window)
        return;
    const QSize size(std::clamp(width, 1, std::max(1, m_width)), std::clamp(height, 1, std::max(1, m_height)));
    if (size != m_window->size())
        m_window->setFixedSize(size);
}

QSize WidgetForm::extent() const
{
    return m_window ? m_window->size() : QSize();
}

void WidgetForm::Move(double left, double top)
{
    if (m_window)
        m_window->move(qRound(left), qRound(top));
}

void WidgetForm::Load()
{
    if (!m_window)
        return;
    if (const WId id = m_window->winId(); id != m_unshadowed) {
        // The face's outline is all that is drawn: a compositor's shadow would be a
        // rectangle around it.
        platform::x11::refuseShadow(m_window->windowHandle());
        m_unshadowed = id;
    }
    if (!m_compositor)
        m_compositor = std::make_unique<platform::x11::CompositorWatch>([this](bool) {
            // The shapes are cut anew from the next frame.
            m_dirty = true;
            if (m_window)
                m_window->update();
        });
}

// Only the drawn part of the window is on the screen, the same region that takes the mouse.
// Until the first frame the window keeps its rectangle, which the X server must see to ask
// for that frame.
void WidgetForm::applyBoundingShape()
{
    QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
    if (!handle)
        return;
    if (!m_shaped)
        platform::x11::clearBoundingShape(handle);
    else
        platform::x11::setBoundingShape(handle, m_inputRegion);
}

void WidgetForm::Show()
{
    if (!m_window)
        return;
    Load();
    platform::x11::setSkipTaskbar(m_window->windowHandle(), !m_showInTaskbar);
    // Until the first paint nothing is drawn, so nothing takes the mouse; each paint that
    // changes what is drawn sets the shape again.
    platform::x11::setInputShape(m_window->windowHandle(), m_dirty ? QRegion() : m_inputRegion);
    applyBoundingShape();
    m_window->show();
    // Qt writes the window's states itself when it maps the window, so the window manager
    // is asked once more, now that it manages the window.
    if (!m_showInTaskbar)
        platform::x11::setSkipTaskbar(m_window->windowHandle(), true);
}

void WidgetForm::Activate()
{
    if (!m_window || !m_window->isVisible())
        return;
    m_window->raise();
    m_window->activateWindow();
}

void WidgetForm::Hide()
{
    if (m_window)
        m_window->hide();
}

bool WidgetForm::IsVisible() const
{
    return m_window && m_window->isVisible();
}

void WidgetForm::Unload()
{
    if (!m_window)
        return;
    m_window->detach();
    platform::hideAndDeleteLater(m_window);
    m_framework.formUnloaded();
}

int WidgetForm::WindowState() const
{
    return m_window && m_window->isMinimized() ? Minimized : Normal;
}

void WidgetForm::setWindowState(int state)
{
    if (m_window)
        m_window->setWindowState(state == Minimized ? Qt::WindowMinimized : Qt::WindowNoState);
}

void WidgetForm::setShowInTaskbar(bool show)
{
    if (show == m_showInTaskbar)
        return;
    m_showInTaskbar = show;
    if (m_window && m_window->windowHandle())
        platform::x11::setSkipTaskbar(m_window->windowHandle(), !show);
}

void WidgetForm::setZOrder(int level)
{
    if (!m_window || level < 0 || level > 2)
        return;
    m_zOrder = level;
    Qt::WindowFlags flags = m_window->windowFlags() & ~(Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint);
    if (level == 0)
        flags |= Qt::WindowStaysOnBottomHint;
    else if (level == 2)
        flags |= Qt::WindowStaysOnTopHint;
    if (QWindow* handle = m_window->windowHandle()) {
        // Changing the flags of the native window keeps it shown and in place.
        handle->setFlags(flags);
        m_window->overrideWindowFlags(flags);
    } else {
        m_window->setWindowFlags(flags);
    }
    if (level == 1 && m_window->isVisible())
        m_window->raise();
}

void WidgetForm::Refresh()
{
    if (m_dirty || !m_window)
        return;
    m_dirty = true;
    m_window->update();
}

void WidgetForm::render(double devicePixelRatio)
{
    const QSize pixels = (QSizeF(Width(), Height()) * devicePixelRatio).toSize();
    if (m_canvas.size() != pixels) {
        m_canvas = transparentImage(pixels);
        m_painted = QRect();
    }
    m_canvas.setDevicePixelRatio(1.0);
    for (int y = m_painted.top(); y < m_painted.top() + m_painted.height(); ++y)
        std::memset(m_canvas.scanLine(y) + static_cast<ptrdiff_t>(m_painted.left()) * 4, 0,
            static_cast<size_t>(m_painted.width()) * 4);
    QRect painted;
    {
        QPainter painter(&m_canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        DrawingContext cc(painter, m_framework.ImageList());
        for (WidgetBase* widget : m_widgets.items()) {
            if (!widget->Paint)
                continue;
            const QRectF box = widget->Geometry();
            painter.save();
            painter.translate(box.topLeft());
            painter.setClipRect(QRectF(QPointF(0, 0), box.size()));
            widget->Paint(cc, box.left(), box.top(), box.width(), box.height());
            painter.restore();
        }
        painted = cc.touched() & m_canvas.rect();
    }
    m_painted = painted;
    m_canvas.setDevicePixelRatio(devicePixelRatio);
    m_dirty = false;
    m_framework.framePainted();

    // A compositor blends the soft edges with what lies below, so every pixel that is not
    // wholly transparent is shown. Without one a translucent pixel shows its colour darkened
    // over black: the outline then runs where the picture is at least half as opaque as its
    // most opaque part (a face shown at a low opacity stays whole).
    const bool blended = !m_compositor || m_compositor->running();
    const uint32_t minAlpha = blended ? 1u : std::max(1u, (highestAlpha(m_canvas, m_painted) + 1) / 2);
    const QRegion region = opaqueRegion(m_canvas, m_painted, minAlpha);
    if (region != m_inputRegion || !m_shaped) {
        m_inputRegion = region;
        m_shaped = true;
        if (m_window && m_window->windowHandle())
            platform::x11::setInputShape(m_window->windowHandle(), m_inputRegion);
        applyBoundingShape();
    }
}

QImage WidgetForm::renderedImage()
{
    if (m_dirty)
        render(m_window ? m_window->devicePixelRatioF() : 1.0);
    return m_canvas;
}

QRegion WidgetForm::inputRegion()
{
    if (m_dirty)
        render(m_window ? m_window->devicePixelRatioF() : 1.0);
    return m_inputRegion;
}

WidgetBase* WidgetForm::widgetAt(const QPointF& pos) const
{
    const auto& items = m_widgets.items();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->Geometry().contains(pos))
            return *it;
    return nullptr;
}

} // namespace fw
