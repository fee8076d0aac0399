#pragma once

#include <QString>

namespace support {

// True when a file (not a folder) exists at the path; an empty path is never a file.
bool fFExists(const QString& path);
// True when a folder exists at the path; a file is not a folder.
bool fDirExists(const QString& path);

} // namespace support
