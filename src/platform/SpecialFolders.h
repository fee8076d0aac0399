#pragma once

#include <QString>

namespace platform {

// The per-user folders the program keeps its files in.
class SpecialFolders {
public:
    virtual ~SpecialFolders() = default;
    // The per-user configuration folder ($XDG_CONFIG_HOME, else ~/.config), without a
    // trailing "/"; "" when it cannot be found.
    virtual QString appData() const = 0;
};

} // namespace platform
