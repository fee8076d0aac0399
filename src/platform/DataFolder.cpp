#include "platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString dataFolder()
{
    QString appDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(appDir + QStringLiteral("/resources")).isDir())
        return appDir;
    return QDir::cleanPath(appDir + QStringLiteral("/../share/ambrel"));
}

} // namespace platform
