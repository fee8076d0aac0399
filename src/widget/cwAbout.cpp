#include "widget/cwAbout.h"

#include "platform/DisplayMetrics.h"
#include "platform/framework/DrawingContext.h"
#include "platform/framework/Framework.h"
#include "state/Context.h"
#include "support/ErrorReport.h"
#include "widget/cfMain.h"

#include <QFont>

namespace ambrel {
namespace {

const support::ProcedureTail tail("Class Module cwAbout");

} // namespace

cwAbout::cwAbout(Context& ctx)
    : m_ctx(ctx)
{
    m_ctx.trap(tail("Class_Initialize"), [&] {
        W.MouseDown = [this](int button, int shift, double x, double y) { W_MouseDown(button, shift, x, y); };
        W.Paint
            = [this](fw::DrawingContext& cc, double x, double y, double dx, double dy) { W_Paint(cc, x, y, dx, dy); };
        m_tmrFadeIn = m_ctx.services.framework.createTimer(20);
        m_tmrFadeOut = m_ctx.services.framework.createTimer(20);
        m_tmrFadeIn->onTick([this] { tmrFadeIn_Timer(); });
        m_tmrFadeOut->onTick([this] { tmrFadeOut_Timer(); });
    });
}

QString cwAbout::versionText()
{
    return QString(124, QLatin1Char(' '))
        + QStringLiteral("version %1.%2.%3")
              .arg(AMBREL_VERSION_MAJOR)
              .arg(AMBREL_VERSION_MINOR)
              .arg(AMBREL_VERSION_REVISION);
}

QString cwAbout::readableText()
{
    // The words of the about picture, in the order they stand on it.
    return QStringLiteral("Ambrel, a desktop widget for Linux. A round face that keeps you company on the desktop. "
                          "Drag it anywhere, Ctrl + wheel to resize it, and right-click it for everything else. ")
        + versionText().trimmed()
        + QStringLiteral(". Made by the Ambrel developers. © 2026 · free software made with Qt 6. You may share and "
                         "change it under its licence. Click to close, or press Escape, Enter or Space.");
}

void cwAbout::setOpacity(double newValue)
{
    m_ctx.trap(tail("opacity"), [&] {
        if (newValue != m_opacity)
            m_opacity = newValue;
    });
}

void cwAbout::setShow(bool newValue)
{
    m_ctx.trap(tail("show"), [&] {
        m_show = newValue;
        if (newValue)
            m_tmrFadeIn->setEnabled(true);
    });
}

void cwAbout::W_MouseDown(int, int, double, double)
{
    m_ctx.trap(tail("W_MouseDown"), [&] { fadeOut(); });
}

void cwAbout::fadeOut()
{
    // A click while the panel still fades in ends the fade-in, so the two fades never
    // fight over the opacity.
    m_tmrFadeIn->setEnabled(false);
    m_tmrFadeOut->setEnabled(true);
}

void cwAbout::tmrFadeIn_Timer()
{
    m_ctx.trap(tail("tmrFadeIn_Timer"), [&] {
        if (fw::WidgetForm* form = W.Form())
            form->Show();
        m_opacity += 0.05;
        // The last step is drawn too: the panel ends wholly opaque, not at its last but one.
        if (m_opacity >= 1) {
            m_opacity = 1;
            m_tmrFadeIn->setEnabled(false);
        }
        W.Refresh();
    });
}

void cwAbout::tmrFadeOut_Timer()
{
    m_ctx.trap(tail("tmrFadeOut_Timer"), [&] {
        m_opacity -= 0.05;
        if (m_opacity >= 0) {
            W.Refresh();
        } else {
            m_opacity = 0;
            m_tmrFadeOut->setEnabled(false);
            if (fw::WidgetForm* form = W.Form())
                form->Hide();
        }
    });
}

void cwAbout::W_Paint(fw::DrawingContext& cc, double, double, double dxAligned, double dyAligned)
{
    m_ctx.trap(tail("W_Paint"), [&] {
        cc.RenderSurfaceContent(QStringLiteral("about"), 0, 0, 0, 0, m_opacity);
        W.setFontName(m_ctx.g.settings.prefsFont);
        QFont font(W.FontName());
        font.setPointSizeF(10);
        font.setItalic(true);
        cc.SelectFont(font, 0x12253A); // the title's dark brown
        // The version line sits in the band the picture keeps free for it, centred on the
        // panel's visible width; its leading blanks only push it there on wider layouts.
        Q_UNUSED(dxAligned);
        Q_UNUSED(dyAligned);
        cc.DrawText(0, 270, 350, 30, versionText().trimmed(), Qt::AlignHCenter | Qt::AlignVCenter, m_opacity);
    });
}

void aboutClickEvent(Context& ctx, cfMain& widgetHost)
{
    ctx.trap(QStringLiteral("aboutClickEvent of Module Module1"), [&] {
        fw::WidgetForm* form = widgetHost.aboutForm.get();
        cwAbout* about = widgetHost.aboutWidget();
        if (!form || !about)
            return;
        // The primary screen need not start at the desktop's origin.
        const QPoint origin = ctx.services.display.primaryGeometry().topLeft();
        form->setTop(origin.y() + ctx.g.gblScreenHeightPixels / 2.0 - form->Height() / 2.0);
        form->setLeft(origin.x() + ctx.g.gblScreenWidthPixels / 2.0 - form->Width() / 2.0);
        form->Load();
        form->Show();
        // The panel takes the keys that close it.
        form->Activate();
        about->setShow(true);
        about->Widget().Refresh();
        if (form->WindowState() == fw::WidgetForm::Minimized)
            form->setWindowState(fw::WidgetForm::Normal);
    });
}

} // namespace ambrel
