#pragma once

#include "platform/Shell.h"

namespace platform {

// Opens through the desktop's default handlers (xdg-open) and starts commands directly.
class DesktopShell final : public Shell {
public:
    bool open(const QString& target, const QString& workingFolder) override;
    bool run(const QStringList& words, const QString& workingFolder) override;
};

} // namespace platform
