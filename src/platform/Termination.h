#pragma once

#include <functional>

namespace platform {

// Turns the polite ways of ending a program (SIGTERM, SIGINT, SIGHUP, the end of the
// desktop session) into one call on the event loop, so the program can store its state
// before it ends.
void onPoliteTermination(std::function<void()> handler);

// Runs the task once control is back in the event loop the program was in when it started
// waiting, never inside a loop a modal window opened meanwhile: a task that unloads every
// window must not pull them from under a procedure that is still waiting for a message box.
void runAtOuterLoop(std::function<void()> task);

} // namespace platform
