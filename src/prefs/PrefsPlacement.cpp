#include "prefs/PrefsPlacement.h"

#include "platform/DisplayMetrics.h"
#include "prefs/OnScreen.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ambrel {
namespace {

// Pixels: far beyond any desktop, yet far inside what X can place.
constexpr int kFarAway = 30000;

} // namespace

PrefsPlacement::PrefsPlacement(Inputs inputs)
    : m_in(std::move(inputs))
{
}

// The window's place is the top-left corner of its inside, below the title bar: the point
// a new window is put at before the window manager frames it, so the place stored is the
// place restored, and a window closed and opened again stays where it was.
double PrefsPlacement::Left() const
{
    const QWidget* window = m_in.window();
    return window ? m_in.twips().fromPixelsX(window->geometry().x()) : 0;
}

double PrefsPlacement::Top() const
{
    const QWidget* window = m_in.window();
    return window ? m_in.twips().fromPixelsY(window->geometry().y()) : 0;
}

void PrefsPlacement::setLeft(double twips)
{
    if (QWidget* window = m_in.window())
        moveInside(*window, QPoint(m_in.twips().toPixelsX(twips), window->geometry().y()));
}

void PrefsPlacement::setTop(double twips)
{
    if (QWidget* window = m_in.window())
        moveInside(*window, QPoint(window->geometry().x(), m_in.twips().toPixelsY(twips)));
}

void PrefsPlacement::moveInside(QWidget& window, QPoint topLeft)
{
    // A place far beyond any screen stays a place X can take.
    topLeft.setX(std::clamp(topLeft.x(), -kFarAway, kFarAway));
    topLeft.setY(std::clamp(topLeft.y(), -kFarAway, kFarAway));
    // setGeometry, unlike move, places the inside rather than the frame.
    window.setGeometry(QRect(topLeft, window.size()));
}

void PrefsPlacement::keepOnScreen()
{
    QWidget* window = m_in.window();
    if (!window)
        return;
    const QRect frame = window->frameGeometry();
    const QRect placed = keptOnScreen(frame, m_in.display.availableGeometries());
    if (placed.topLeft() != frame.topLeft())
        moveInside(*window, window->geometry().topLeft() + (placed.topLeft() - frame.topLeft()));
}

int PrefsPlacement::roomHeight() const
{
    const QWidget* window = m_in.window();
    return window ? screenOf(window->frameGeometry(), m_in.display.availableGeometries()).height() : 0;
}

void PrefsPlacement::show()
{
    QWidget* window = m_in.window();
    if (!window)
        return;
    keepOnScreen();
    window->show();
    // A frame already known at showing (a window manager that frames at once) is kept on
    // the screen now.
    keepOnScreen();
    // The window manager's frame is known only once the window is on the screen: at its
    // first appearance, a frame that pushes an edge off the screen brings it back once.
    m_placeWhenFramed = true;
    if (QWindow* handle = window->windowHandle(); handle && !m_framingHooked) {
        m_framingHooked = true;
        m_framing.on(handle, QEvent::Expose, [this](QEvent*) {
            const QWidget* shown = m_in.window();
            if (m_placeWhenFramed && shown && shown->isVisible()) {
                m_placeWhenFramed = false;
                keepOnScreen();
            }
            return false;
        });
    }
}

double PrefsPlacement::Width() const
{
    const QWidget* window = m_in.window();
    return window ? m_in.twips().fromPixelsX(window->frameGeometry().width()) : 0;
}

double PrefsPlacement::Height() const
{
    const QWidget* window = m_in.window();
    return window ? m_in.twips().fromPixelsY(window->frameGeometry().height()) : 0;
}

void PrefsPlacement::setWidth(double twips)
{
    QWidget* window = m_in.window();
    if (!window)
        return;
    const int frame = window->frameGeometry().width() - window->width();
    resizeInside(*window, QSize(std::max(1, m_in.twips().toPixelsX(twips) - frame), window->height()));
}

void PrefsPlacement::setHeight(double twips)
{
    QWidget* window = m_in.window();
    if (!window)
        return;
    const int frame = window->frameGeometry().height() - window->height();
    resizeInside(*window, QSize(window->width(), std::max(1, m_in.twips().toPixelsY(twips) - frame)));
}

void PrefsPlacement::resizeInside(QWidget& window, QSize size) const
{
    // While corner resizing is off the window's size is its layout's: fixed size hints
    // (smallest = largest) keep window managers from offering a maximise button or edge
    // resizing, and follow every size the layout gives it.
    if (m_in.resizable())
        window.resize(size);
    else
        window.setFixedSize(size);
}

} // namespace ambrel
