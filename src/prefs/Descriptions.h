#pragma once

#include <functional>

class QWidget;

namespace ambrel {

// Tells a screen reader what each setting-bearing control of the preferences window is for,
// whatever the tooltip setting says, and names the two "..." buttons. The controls are
// found among the window's children by their object names. A control with a note under it
// is described by the note, the others by their tooltip text: setTooltips(true) puts the
// texts up to be read, setTooltips(tooltipsOn) leaves them as the setting wants them.
void describeControls(QWidget& window, const std::function<void(bool on)>& setTooltips, bool tooltipsOn);

} // namespace ambrel
