#pragma once

#include <functional>

namespace platform {

// Turns the polite ways of ending a program (SIGTERM, SIGINT, SIGHUP, the end of the
// desktop session) into one call on the event loop, so the program can store its state
// before it ends.
void onPoliteTermination(std::function<void()> handler);

} // namespace platform
