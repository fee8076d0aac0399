#pragma once

#include <QAccessible>

class QWidget;

namespace platform {

// Gives a window the role a screen reader looks for to read its title (a frame, a dialog):
// Qt otherwise publishes a plain top-level widget as a "filler". Set it before the window
// is first shown, as the accessible object is made once per widget and then kept.
void setAccessibleRole(QWidget& window, QAccessible::Role role);

} // namespace platform
