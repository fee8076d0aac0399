#pragma once

#include <functional>

namespace platform {

// How a second copy of the program reaches the running one.
// - "unhide": the second copy asks, and the running copy looks at once for the unhide
//   request left in the settings file, instead of at the next tick of its settings timer.
//   The question carries nothing: the file stays the only place a request is made, and a
//   copy that cannot be reached still finds it there.
// - A plain start: the first copy on the bus holds the name; a later one asks it to show its
//   widget and ends, so one session has one widget.
class InstanceBus {
public:
    virtual ~InstanceBus() = default;

    // For the running copy: from now on every question calls onRequest, and every request to
    // show the widget calls onShow, on the event loop. Listening again only replaces the
    // handlers. Returns false when no copy can reach this one (no bus); the file and the
    // timer then carry the request alone.
    virtual bool listen(std::function<void()> onRequest, std::function<void()> onShow) = 0;

    // For a second copy: asks the running copy to look now and waits for it to have looked.
    // Returns false when no copy listens or there is no bus.
    virtual bool ask() = 0;

    // For a plain start, before any window: takes the name on the bus, or queues behind the
    // copy that holds it. Requests to show that come before listen() are kept for it.
    enum class Claim { First, Running, NoBus };
    virtual Claim claim() = 0;

    // For a plain start that found a running copy: asks it to show its widget and waits for
    // it to have done so, however late it answers while it runs. Returns false when there is
    // no bus or no copy, or that copy has gone, and this copy then starts after all.
    virtual bool show() = 0;
};

} // namespace platform
