#pragma once

#include <QAccessible>

class QLabel;
class QWidget;

namespace platform {

// Gives a window the role a screen reader looks for to read its title (a frame, a dialog):
// Qt otherwise publishes a plain top-level widget as a "filler". Set it before the window
// is first shown, so a screen reader never meets the window in another role.
void setAccessibleRole(QWidget& window, QAccessible::Role role);

// Publishes a label that is followed like a link as a link, named by its text, whose press
// action hands the label an Enter key press (later, from the event loop, so a screen reader
// never waits on what following it opens). The label's own Enter handling follows it.
void setAccessibleLink(QLabel& label);

} // namespace platform
