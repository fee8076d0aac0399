#pragma once

namespace ambrel {

class Context;
struct Windows;

// Applies the settings to the live widget and to its menu: fills empty settings with their
// defaults, then sets the face's size, wheel direction, opacity and lock, the window's
// taskbar presence and level, the tooltips, the hiding time and the menu's check marks and
// captions. Runs at every start and after every Save of the preferences.
void adjustMainControls(Context& ctx, Windows& windows);

} // namespace ambrel
