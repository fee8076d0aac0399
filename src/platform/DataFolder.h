#pragma once

#include <QString>

namespace platform {

// The folder that holds the program's pictures, sounds and help: the executable's own
// folder when it holds "resources" (the build tree), otherwise the installed
// "<prefix>/share/ambrel". No trailing "/".
QString dataFolder();

} // namespace platform
