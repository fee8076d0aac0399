/*
 * Finds the folder of the program's data files, beside the executable in a build tree or under the
 * install prefix.
 */
#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString dataFolder()
{
    return dataFolderOf(QCoreApplication::applicationDirPath());
}

QString dataFolderOf(const QString& appDir)
{
    if (QFileInfo(appDir + QStringLiteral("/resources")).isDir())
        return appDir;
    return QDir::cleanPath(appDir + QStringLiteral("/../share/ambrel"));
}

} // namespace platform
