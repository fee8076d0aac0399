#pragma once

namespace ambrel {

// The entry point: builds the platform services, runs the start-up sequence and lives on
// the event loop until the widget is closed. Returns the process's exit code.
int Main(int argc, char** argv);

} // namespace ambrel
