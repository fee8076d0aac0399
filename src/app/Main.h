#pragma once

#include <QString>

namespace ambrel {

// The text after the program's name, as one string: the arguments joined by blanks.
QString argumentText(int argc, char** argv);

// The entry point: builds the platform services, runs the start-up sequence with the
// command line's argument text and lives on the event loop until the widget is closed.
// Returns the process's exit code.
int Main(const QString& argument);

} // namespace ambrel
