#pragma once

#include "platform/Timer.h"
#include "platform/framework/WidgetBase.h"

#include <QString>
#include <memory>

namespace fw {
class DrawingContext;
}

namespace ambrel {

class Context;
class cfMain;

// The about panel: the about picture with the program's version over it. It fades in
// when shown and fades out when clicked with any button (or, see cfMain, with Escape, Enter
// or Space).
class cwAbout {
public:
    explicit cwAbout(Context& ctx);

    fw::WidgetBase& Widget() { return W; }
    fw::WidgetCollection& Widgets() { return W.Widgets(); }

    double opacity() const { return m_opacity; }
    void setOpacity(double newValue);
    bool show() const { return m_show; }
    // True starts the fade-in.
    void setShow(bool newValue);

    bool fadingIn() const { return m_tmrFadeIn && m_tmrFadeIn->enabled(); }
    bool fadingOut() const { return m_tmrFadeOut && m_tmrFadeOut->enabled(); }
    platform::Timer* tmrFadeIn() const { return m_tmrFadeIn.get(); }
    platform::Timer* tmrFadeOut() const { return m_tmrFadeOut.get(); }

    // Ends a fade-in and fades the panel out, as a click on it does.
    void fadeOut();

    // The version line: 124 blanks, then "version major.minor.revision".
    static QString versionText();
    // What the panel says, picture and version line, as text for a screen reader.
    static QString readableText();

private:
    void W_MouseDown(int button, int shift, double x, double y);
    void W_Paint(fw::DrawingContext& cc, double xAbs, double yAbs, double dxAligned, double dyAligned);
    void tmrFadeIn_Timer();
    void tmrFadeOut_Timer();

    Context& m_ctx;
    fw::WidgetBase W;
    std::unique_ptr<platform::Timer> m_tmrFadeIn;
    std::unique_ptr<platform::Timer> m_tmrFadeOut;
    double m_opacity = 0;
    bool m_show = false;
};

// The About action: centres the panel on the primary screen, shows it, gives it the
// keyboard focus and fades it in.
void aboutClickEvent(Context& ctx, cfMain& widgetHost);

} // namespace ambrel
