#pragma once

#include "platform/Timer.h"

namespace platform {

// Timers of the Qt event loop.
class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer(int intervalMs) override;
};

} // namespace platform
