#pragma once

namespace platform {
class Timer;
}

namespace ambrel {

class Context;
class cwTovin;

// Turns the hidingTime setting into gblMinutesToHide; an unknown value leaves it as it was.
void setHidingTime(Context& ctx);

// Hides the face, starts the reveal timer and stores widgetHidden "1". Hiding again while
// hidden keeps the count running.
void hideWidget(Context& ctx, cwTovin& face, platform::Timer& revealWidgetTimer);

// Shows the face at once, stops the reveal timer and stores widgetHidden "0".
void showWidget(Context& ctx, cwTovin& face, platform::Timer& revealWidgetTimer);

// One tick of the reveal timer: after gblMinutesToHide minutes of ticks the face shows again.
void revealWidgetTimer_Timer(Context& ctx, cwTovin& face, platform::Timer& revealWidgetTimer);

} // namespace ambrel
