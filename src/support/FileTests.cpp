/*
 * Existence tests on QFileInfo that treat an empty path as absent and keep files apart from
 * folders.
 */
#include "support/FileTests.h"

#include <QFileInfo>

namespace support {

bool fFExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool fDirExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace support
