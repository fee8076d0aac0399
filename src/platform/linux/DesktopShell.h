#pragma once

#include "platform/Shell.h"

namespace platform {

// Opens through the desktop's default handlers (xdg-open) and starts commands directly.
class DesktopShell final : public Shell {
public:
    bool open(const QString& target, const QString& workingFolder) override;
    // Through xdg-open, whose exit status says whether a handler took the target.
    bool openWatched(const QString& target, std::function<void()> failed) override;
    bool run(const QStringList& words, const QString& workingFolder) override;
};

} // namespace platform
