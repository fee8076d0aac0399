/*
 * Sets up the framework root and its event-loop helpers. Pictures are chosen for the running
 * application's pixel ratio. A flag records that the process should end, so a later loop returns
 * at once. Tasks waiting for a frame sit in a shared queue that both a one-second timer and
 * framePainted drain, and each task runs only once.
 */
#include "platform/framework/Framework.h"

#include "platform/DisplayMetrics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <utility>

namespace fw {

// Without a QGuiApplication yet, the list is made for a ratio of 1, so AddImage never takes an @2x
// sibling.
Framework::Framework(platform::TimerFactory& timers, const platform::DisplayMetrics& displays)
    : m_timers(timers)
    , m_displays(displays)
    , m_images(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)
{
}

QString ToolTipWidget::styled(const QString& text) const
{
    QString style = QStringLiteral("white-space:pre;");
    if (!m_fontName.isEmpty())
        style += QStringLiteral("font-family:'%1';").arg(QString(m_fontName).remove(QLatin1Char('\'')).toHtmlEscaped());
    if (m_fontSize > 0)
        style += QStringLiteral("font-size:%1pt;").arg(m_fontSize);
    return QStringLiteral("<p style=\"%1\">%2</p>").arg(style, text.toHtmlEscaped());
}

std::unique_ptr<WidgetForm> Framework::createForm(const QString& caption, int width, int height)
{
    return std::make_unique<WidgetForm>(*this, caption, width, height);
}

QPoint Framework::displayTopLeft(int index) const
{
    const QList<QRect> screens = m_displays.screenGeometries();
    // Entry 1 is the first geometry; 0, a negative index or one past the last screen gives (0, 0).
    if (index < 1 || index > screens.size())
        return {};
    return screens.at(index - 1).topLeft();
}

int Framework::messageLoop()
{
    // QCoreApplication::exit does nothing while no loop runs, so an endProcess called before the
    // loop starts is kept by this flag.
    if (m_endRequested)
        return 0;
    return QApplication::exec();
}

void Framework::endProcess()
{
    m_endRequested = true;
    QCoreApplication::exit(0);
}

void Framework::defer(std::function<void()> task)
{
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(task));
}

void Framework::afterNextFrame(std::function<void()> task)
{
    // The task runs once, whichever comes first; running empties it.
    auto once = std::make_shared<std::function<void()>>(std::move(task));
    m_afterFrame.push_back(once);
    QTimer::singleShot(1000, QCoreApplication::instance(), [once] {
        // std::exchange leaves a null function behind, so whichever of the timer and framePainted
        // comes second finds nothing to run.
        if (auto run = std::exchange(*once, nullptr))
            run();
    });
}

void Framework::framePainted()
{
    // The queue is swapped out before the tasks are deferred, so a task queued meanwhile waits for
    // the following frame.
    if (m_afterFrame.empty())
        return;
    // After the frame has reached the screen, not inside its paint.
    for (auto& once : std::exchange(m_afterFrame, {}))
        defer([once] {
            if (auto run = std::exchange(*once, nullptr))
                run();
        });
}

} // namespace fw
