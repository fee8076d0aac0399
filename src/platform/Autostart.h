#pragma once

#include <QString>

namespace platform {

// Starting the program when the user logs in.
class Autostart {
public:
    virtual ~Autostart() = default;
    // Turns starting the program at login on or off. Off keeps the entry, marked hidden,
    // so the desktop's own settings remember it. Returns false when it could not be written.
    virtual bool setLaunchAtStartup(bool enabled, const QString& programPath) = 0;
};

} // namespace platform
