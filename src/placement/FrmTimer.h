#pragma once

#include "platform/Timer.h"

#include <memory>

namespace fw {
class Framework;
}

namespace ambrel {

// The invisible window that only holds the program's three timers, all created disabled:
// the unhide request (6 s), the screen size and orientation (2.5 s) and the end of a
// hiding period (5 s).
struct FrmTimer {
    explicit FrmTimer(fw::Framework& framework);

    std::unique_ptr<platform::Timer> settingsTimer;
    std::unique_ptr<platform::Timer> rotationTimer;
    std::unique_ptr<platform::Timer> revealWidgetTimer;
};

} // namespace ambrel
