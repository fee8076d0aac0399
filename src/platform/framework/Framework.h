#pragma once

#include "platform/Timer.h"
#include "platform/framework/ImageList.h"
#include "platform/framework/WidgetForm.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class DisplayMetrics;
}

namespace fw {

// The framework's shared tooltip: the font every widget tooltip is drawn in. The font goes
// with each tooltip's text rather than into the application's tooltip font, so the other
// windows' tooltips keep their own.
class ToolTipWidget {
public:
    // The text as the tooltip shows it: escaped, kept on its lines, in this font.
    QString styled(const QString& text) const;

    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double FontSize() const { return m_fontSize; }
    void setFontSize(double size) { m_fontSize = size; }

private:
    QString m_fontName;
    double m_fontSize = 0;
};

// The root of the widget framework, made once and kept for the life of the process:
// the image list, the widget forms, timers, the display list and the message loop.
class Framework {
public:
    Framework(platform::TimerFactory& timers, const platform::DisplayMetrics& displays);

    fw::ImageList& ImageList() { return m_images; }
    fw::ToolTipWidget& ToolTipWidget() { return m_toolTip; }

    std::unique_ptr<WidgetForm> createForm(const QString& caption, int width, int height);
    // The number of forms that exist and are not unloaded.
    int FormCount() const { return m_formCount; }

    std::unique_ptr<platform::Timer> createTimer(int intervalMs) { return m_timers.createTimer(intervalMs); }
    platform::TimerFactory& timers() { return m_timers; }

    // Left and top of the display list's entry (1 = the primary screen).
    QPoint displayTopLeft(int index) const;

    // Runs the event loop until the process is asked to end.
    int messageLoop();
    // Ends the process at once: no further events or timers run.
    void endProcess();
    bool endRequested() const { return m_endRequested; }
    // Runs the task on the event loop once the current event has been handled.
    void defer(std::function<void()> task);
    // Runs the task once a form has drawn its next frame, so that a start puts the widget
    // on the screen first and does the rest afterwards; after a second at the latest, in
    // case nothing draws.
    void afterNextFrame(std::function<void()> task);
    // Called by a form that has drawn a frame.
    void framePainted();

private:
    friend class WidgetForm;
    void formCreated() { ++m_formCount; }
    void formUnloaded() { --m_formCount; }

    platform::TimerFactory& m_timers;
    const platform::DisplayMetrics& m_displays;
    fw::ImageList m_images;
    fw::ToolTipWidget m_toolTip;
    int m_formCount = 0;
    bool m_endRequested = false;
    std::vector<std::shared_ptr<std::function<void()>>> m_afterFrame;
};

} // namespace fw
