#pragma once

#include <functional>

namespace platform {

// How a second copy of the program reaches the running one: it asks, and the running copy
// looks at once for the unhide request left in the settings file, instead of at the next
// tick of its settings timer. A question carries nothing: the file stays the only place a
// request is made, and a copy that cannot be reached still finds it there.
class InstanceBus {
public:
    virtual ~InstanceBus() = default;

    // For the running copy: from now on every question calls onRequest, on the event loop.
    // Listening again only replaces the handler. Returns false when no copy can reach this
    // one (no bus); the file and the timer then carry the request alone.
    virtual bool listen(std::function<void()> onRequest) = 0;

    // For a second copy: asks the running copy to look now and waits for it to have looked.
    // Returns false when no copy listens or there is no bus.
    virtual bool ask() = 0;
};

} // namespace platform
