#include "placement/FrmTimer.h"

#include "platform/framework/Framework.h"

namespace ambrel {

FrmTimer::FrmTimer(fw::Framework& cairo)
    : settingsTimer(cairo.createTimer(6000))
    , rotationTimer(cairo.createTimer(2500))
    , revealWidgetTimer(cairo.createTimer(5000))
{
}

} // namespace ambrel
