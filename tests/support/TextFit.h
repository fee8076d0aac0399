#pragma once

#include <string>
#include <vector>

class QWidget;

namespace testsupport {

// What a control's text needs against the room it is given, as a line that names the control
// and says how many pixels the text needs and has; empty when it fits. Labels, buttons, check
// boxes, radio buttons and group box titles are measured with the control's own font and
// style; other controls have no text of their own to cut.
std::string cutText(QWidget* control);

// The cut texts of every visible control in a window.
std::vector<std::string> cutTexts(QWidget* window);

// How many visible controls of a window show a text that cutText measures.
int measuredTexts(QWidget* window);

} // namespace testsupport
