#pragma once

#include <functional>
#include <memory>

namespace platform {

// A repeating timer of the event loop. While enabled it calls its tick handler every
// interval; disabling it stops the ticks. Tests step their timers by hand instead.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    void onTick(std::function<void()> handler) { m_tick = std::move(handler); }

protected:
    void tick()
    {
        if (m_tick)
            m_tick();
    }

private:
    std::function<void()> m_tick;
};

// Makes timers: the event loop's for the program, hand-stepped ones for the tests.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    // A new timer with the given interval, created disabled.
    virtual std::unique_ptr<Timer> createTimer(int intervalMs) = 0;
};

} // namespace platform
