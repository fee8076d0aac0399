/*
 * Draws the picture "tovin" at (mImageLeft, mImageTop), scaled by mZoom, with mOpacity as its
 * alpha, and keeps the widget window sized to the scaled picture. The Ctrl-only wheel and zoomStep
 * both go through zoomByWheel to setZoom, which limits the zoom, refits the form and redraws;
 * zoomByWheel then stores the new size as gaugeSize. setHidden sets the alpha to 0 and the window
 * to one pixel, and restores both from the settings when the face is shown again.
 */
#include "widget/cwTovin.h"

#include "platform/framework/DrawingContext.h"
#include "platform/framework/WidgetForm.h"
#include "state/Context.h"
#include "state/SettingsText.h"
#include "support/ErrorReport.h"

#include <cmath>

namespace ambrel {
namespace {

const support::ProcedureTail tail("Class Module cwtovin");

} // namespace

cwTovin::cwTovin(Context& ctx)
    : m_ctx(ctx)
{
    m_ctx.trap(tail("Class_Initialize"), [&] {
        W.setBackColor(4473924);
        W.MouseWheel = [this](int keys, int rotation, int lines, double x, double y) {
            W_MouseWheel(keys, rotation, lines, x, y);
        };
        W.MouseDown = [this](int button, int shift, double x, double y) { W_MouseDown(button, shift, x, y); };
        W.Paint
            = [this](fw::DrawingContext& cc, double x, double y, double dx, double dy) { W_Paint(cc, x, y, dx, dy); };
    });
}

void cwTovin::setZoom(double newValue)
{
    m_ctx.trap(tail("Zoom"), [&] {
        // The comparison is with the value before the limits, so writing 5.0 over a
        // limited 1.2 still asks for a redraw.
        if (newValue == mZoom)
            return;
        mZoom = newValue;
        // Outside the limits the zoom is pinned, so asking for 1.25 gives 1.2 and asking for 0.01
        // gives 0.05.
        if (newValue > 1.2)
            mZoom = 1.2;
        else if (newValue < 0.05)
            mZoom = 0.05;
        fitForm();
        W.Refresh();
    });
}

QSize cwTovin::extent() const
{
    // A hidden face covers nothing: a window of one pixel, wholly transparent, leaves no
    // room for a compositor's shadow either.
    if (mHidden)
        return { 1, 1 };
    // ceil keeps the scaled picture's far edge inside the window: at zoom 0.1, (15 + 570) * 0.1 =
    // 58.5 gives 59 wide, and (27 + 570) * 0.1 = 59.7 gives 60 high.
    return { static_cast<int>(std::ceil((mImageLeft + kImageSize) * mZoom)),
        static_cast<int>(std::ceil((mImageTop + kImageSize) * mZoom)) };
}

void cwTovin::fitForm()
{
    if (fw::WidgetForm* form = W.Form()) {
        const QSize size = extent();
        form->setExtent(size.width(), size.height());
    }
}

void cwTovin::setZoomDirection(const QString& newValue)
{
    m_ctx.trap(tail("ZoomDirection"), [&] {
        if (newValue == mZoomDirection)
            return;
        mZoomDirection = newValue;
        W.Refresh();
    });
}

void cwTovin::setOpacity(double newValue)
{
    m_ctx.trap(tail("opacity"), [&] {
        if (newValue != mOpacity)
            mOpacity = newValue;
    });
}

void cwTovin::setLocked(bool newValue)
{
    m_ctx.trap(tail("Locked"), [&] {
        if (newValue != mLocked)
            mLocked = newValue;
    });
}

void cwTovin::setHidden(bool newValue)
{
    m_ctx.trap(tail("Hidden"), [&] {
        if (newValue == mHidden)
            return;
        mHidden = newValue;
        // Shown again, the face takes the opacity of the setting, not the one it had.
        setOpacity(newValue ? 0.0 : fNumber(m_ctx.g.settings, &SettingsRecord::opacity) / 100.0);
        fitForm();
        W.Refresh();
    });
}

void cwTovin::W_MouseWheel(int mouseKeys, int, int lineOffset, double, double)
{
    m_ctx.trap(tail("W_MouseWheel"), [&] {
        if (m_ctx.g.settings.ignoreMouse == QLatin1String("1"))
            return;
        if (mouseKeys != fw::MkControl)
            return;
        zoomByWheel(lineOffset);
    });
}

void cwTovin::zoomByWheel(int lineOffset)
{
    // Worked example: one notch towards the user (lineOffset 1) with a ZoomDirection other than
    // "up" turns zoom 0.1 into 0.12, and with "up" into 0.08.
    const double step = lineOffset * 0.02;
    if (ZoomDirection() == QLatin1String("up"))
        setZoom(Zoom() - step);
    else
        setZoom(Zoom() + step);
    // This is stored after setZoom, so the limited value is saved as Zoom() * 100, and a request
    // above 1.2 stores 1.2 * 100.
    m_ctx.store(&SettingsRecord::gaugeSize, fGeneralNumber(Zoom() * 100));
}

void cwTovin::zoomStep(bool larger)
{
    // "up" grows the face as the wheel turns away from the user, a negative offset.
    const bool growsAway = ZoomDirection() == QLatin1String("up");
    // With "up", larger gives -1, whose step of -0.02 is subtracted; otherwise larger gives +1,
    // which is added, so either way larger adds 0.02.
    zoomByWheel(larger == growsAway ? -1 : 1);
}

void cwTovin::W_MouseDown(int button, int, double, double)
{
    m_ctx.trap(tail("W_MouseDown"), [&] {
        if (button == fw::RightButton && onContextMenu)
            onContextMenu();
    });
}

void cwTovin::W_Paint(fw::DrawingContext& cc, double, double, double dxAligned, double dyAligned)
{
    m_ctx.trap(tail("W_Paint"), [&] { Draw(cc, dxAligned, dyAligned, mOpacity); });
}

void cwTovin::Draw(fw::DrawingContext& cc, double, double, double alpha)
{
    m_ctx.trap(tail("Draw"), [&] {
        cc.TranslateDrawings(0, 0);
        // The place and size passed to the render below are in unscaled picture units, and this
        // scale turns them into window pixels, the same product extent() uses.
        cc.ScaleDrawings(mZoom, mZoom);
        cc.Save();
        cc.RenderSurfaceContent(QStringLiteral("tovin"), mImageLeft, mImageTop, kImageSize, kImageSize, alpha);
        cc.Restore();
    });
}

} // namespace ambrel
