/*
 * Makes coarse Qt timers behind the Timer interface. Each timeout calls tick() from the event loop
 * of the thread that owns the timer.
 */
#include "platform/linux/QtTimers.h"

#include <QTimer>

namespace platform {
namespace {

class QtTimer final : public Timer {
public:
    explicit QtTimer(int intervalMs)
    {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(Qt::CoarseTimer);
        // The QTimer is a member and the lambda captures this, so the connection ends when the
        // timer object is destroyed.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void setInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    int interval() const override { return m_timer.interval(); }
    // Stopping is always immediate; starting happens only from the stopped state.
    void setEnabled(bool enabled) override
    {
        // Enabling a running timer must not restart its period.
        if (enabled && !m_timer.isActive())
            m_timer.start();
        else if (!enabled)
            m_timer.stop();
    }
    bool enabled() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Timer> QtTimerFactory::createTimer(int intervalMs)
{
    return std::make_unique<QtTimer>(intervalMs);
}

} // namespace platform
