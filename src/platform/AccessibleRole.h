#pragma once

#include <QAccessible>

class QAbstractButton;
class QLabel;
class QWidget;

namespace platform {

// Gives a widget a role of its own: a window the one a screen reader looks for to read its
// title (a frame, a dialog), where Qt publishes a plain top-level widget as a "filler". Set
// it before the widget is first shown, so a screen reader never meets it in another role.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

// Publishes a label that is followed like a link as a link, named by its text, whose press
// action hands the label an Enter key press (later, from the event loop, so a screen reader
// never waits on what following it opens). The label's own Enter handling follows it.
void setAccessibleLink(QLabel& label);

// Publishes a checkable button that chooses one of several pages as a page tab: selected
// while checked, with a press action that chooses it.
void setAccessibleTab(QAbstractButton& button);

} // namespace platform
