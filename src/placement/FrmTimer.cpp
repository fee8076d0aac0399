/*
 * Creates the three timers with intervals in milliseconds: 6000, 2500 and 5000.
 */
#include "placement/FrmTimer.h"

#include "platform/framework/Framework.h"

namespace ambrel {

FrmTimer::FrmTimer(fw::Framework& framework)
    : settingsTimer(framework.createTimer(6000))
    , rotationTimer(framework.createTimer(2500))
    , revealWidgetTimer(framework.createTimer(5000))
{
}

} // namespace ambrel
