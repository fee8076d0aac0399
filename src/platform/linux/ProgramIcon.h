#pragma once

#include <QIcon>

namespace platform {

// The program's icon: "ambrel" of the desktop's icon theme, as an installed copy has it,
// else the sizes built into the program.
QIcon programIcon();

// Gives every window of the program, those open now and those to come, the program's icon,
// which taskbars, switchers and window frames show.
void setProgramIcon();

} // namespace platform
