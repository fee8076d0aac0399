#pragma once

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace ambrel {

// What a screen reader says of each control a page lays out, whatever the tooltip setting
// says. A page's grid marks the controls it lays out, and a note it puts under a control as
// that control's note, so a control is described where it is built, not in a list of names
// beside it.

// The control is described: by its note when it has one, else by its own description, else
// by its tooltip text.
void markDescribed(QWidget* control);
// The quieter line under the control says what it is for.
void setNote(QWidget* control, QLabel* note);
// A description of its own, for a control whose tooltip says too little.
void setOwnDescription(QWidget* control, const QString& text);

// Describes every marked control among the window's children. setTooltips(true) puts the
// tooltip texts up to be read, setTooltips(tooltipsOn) leaves them as the setting wants them.
void describeControls(QWidget& window, const std::function<void(bool on)>& setTooltips, bool tooltipsOn);

} // namespace ambrel
