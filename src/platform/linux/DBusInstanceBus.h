#pragma once

#include "platform/InstanceBus.h"

#include <QString>
#include <memory>

namespace platform {

// The copies meet on the user's session bus. The running copy owns a well-known name and
// offers two methods without arguments; a second copy calls one of them. Names are queued,
// so when several copies run the next one takes over the name as the first one ends.
class DBusInstanceBus final : public InstanceBus {
public:
    static constexpr const char* serviceName = "io.github.ambrel_widgets.Ambrel";
    static constexpr const char* objectPath = "/io/github/ambrel_widgets/Ambrel";
    static constexpr const char* interfaceName = "io.github.ambrel_widgets.Ambrel";
    static constexpr const char* methodName = "CheckUnhide";
    static constexpr const char* showMethodName = "Show";

    // The session bus, or the bus at this address (a private one, for the tests). Nothing
    // is connected before the first listen() or ask(). Without an address of the session's
    // bus there is no bus: no bus daemon is ever started for the program's sake.
    explicit DBusInstanceBus(const QString& busAddress = QString());
    ~DBusInstanceBus() override;

    bool listen(std::function<void()> onRequest, std::function<void()> onShow) override;
    // ask() blocks until the running copy answers, for two seconds at most; show() for as
    // long as that copy owns the name, with a line on the standard error once it is late.
    // The copy that listens must therefore be another process, or run its event loop in
    // another thread.
    bool ask() override;
    Claim claim() override;
    bool show() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The session bus's address: DBUS_SESSION_BUS_ADDRESS, else the session's socket
// $XDG_RUNTIME_DIR/bus when it is this user's; empty when there is none. libdbus would start
// a bus daemon of its own instead (its X11 autolaunch), which outlives the program.
QString sessionBusAddress();

} // namespace platform
