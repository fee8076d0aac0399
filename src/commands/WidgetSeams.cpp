/*
 * Backs the preferences window's LiveWidget and MenuLinks calls with the program's live windows.
 * Each live-widget call looks the face up again through faceOf, so a face that is unloaded and
 * rebuilt is picked up without a new adapter, and a call made while it is absent is dropped. The
 * menu links forward to the About event, to Lifecycle actions or to the menu form's own handlers,
 * so they behave exactly as the right-click entries do.
 */
#include "commands/WidgetSeams.h"

#include "commands/Lifecycle.h"
#include "commands/MenuForm.h"
#include "commands/Windows.h"
#include "placement/Hiding.h"
#include "platform/framework/Framework.h"
#include "widget/cwAbout.h"
#include "widget/cwTovin.h"

namespace ambrel {
namespace {

// Null when there is no host or the host has no face.
cwTovin* faceOf(const Windows& windows)
{
    return windows.widgetHost ? windows.widgetHost->tovinWidget() : nullptr;
}

} // namespace

ProgramLiveWidget::ProgramLiveWidget(Context& ctx, Windows& windows)
    : m_ctx(ctx)
    , m_windows(windows)
{
}

void ProgramLiveWidget::setZoom(double zoom)
{
    if (cwTovin* face = faceOf(m_windows))
        face->setZoom(zoom);
}

void ProgramLiveWidget::setZoomDirection(const QString& direction)
{
    if (cwTovin* face = faceOf(m_windows))
        face->setZoomDirection(direction);
}

void ProgramLiveWidget::setOpacity(double opacity)
{
    if (cwTovin* face = faceOf(m_windows)) {
        face->setOpacity(opacity);
        // The redraw follows at once, so the new opacity shows without waiting for another
        // repaint.
        face->Widget().Refresh();
    }
}

void ProgramLiveWidget::setLocked(bool locked)
{
    if (cwTovin* face = faceOf(m_windows))
        face->setLocked(locked);
}

void ProgramLiveWidget::setHidden(bool hidden)
{
    if (cwTovin* face = faceOf(m_windows))
        face->setHidden(hidden);
}

void ProgramLiveWidget::hideForAWhile()
{
    cwTovin* face = faceOf(m_windows);
    // Needs the reveal timer as well; hideWidget starts it and stores widgetHidden "1".
    if (face && m_windows.frmTimer && m_windows.frmTimer->revealWidgetTimer)
        hideWidget(m_ctx, *face, *m_windows.frmTimer->revealWidgetTimer);
}

void ProgramLiveWidget::reveal()
{
    cwTovin* face = faceOf(m_windows);
    // showWidget stops the timer but leaves gblRevealTicks as it stands; only a full count in
    // revealWidgetTimer_Timer resets it.
    if (face && m_windows.frmTimer && m_windows.frmTimer->revealWidgetTimer)
        showWidget(m_ctx, *face, *m_windows.frmTimer->revealWidgetTimer);
}

std::optional<QPointF> ProgramLiveWidget::place() const
{
    // The place is the widget window's corner, not the face's, so a missing form gives nullopt.
    if (!m_windows.widgetHost || !m_windows.widgetHost->tovinForm)
        return std::nullopt;
    const fw::WidgetForm& form = *m_windows.widgetHost->tovinForm;
    return QPointF(form.Left(), form.Top());
}

ProgramMenuLinks::ProgramMenuLinks(Context& ctx, Windows& windows, Lifecycle& lifecycle)
    : m_ctx(ctx)
    , m_windows(windows)
    , m_lifecycle(lifecycle)
{
}

void ProgramMenuLinks::about()
{
    if (m_windows.widgetHost)
        aboutClickEvent(m_ctx, *m_windows.widgetHost);
}

void ProgramMenuLinks::donate()
{
    // donate and support need no check, since the lifecycle is held by reference.
    m_lifecycle.mnuCoffee_ClickEvent();
}

void ProgramMenuLinks::support()
{
    m_lifecycle.mnuSupport_ClickEvent();
}

void ProgramMenuLinks::facebook()
{
    // Going through the menu form brings its confirmation question; nothing happens without the
    // menu.
    if (m_windows.menuForm)
        m_windows.menuForm->mnuFacebook_Click();
}

void ProgramMenuLinks::latest()
{
    if (m_windows.menuForm)
        m_windows.menuForm->mnuLatest_Click();
}

} // namespace ambrel
