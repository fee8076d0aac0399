#pragma once

#include <QString>

namespace platform {

// The folder that holds the program's pictures, sounds and help: the executable's own
// folder when it holds "resources" (the build tree), otherwise the installed
// "<prefix>/share/ambrel". No trailing "/".
QString dataFolder();
// The same for a program in programDir, for use before Qt has started.
QString dataFolderOf(const QString& programDir);

} // namespace platform
