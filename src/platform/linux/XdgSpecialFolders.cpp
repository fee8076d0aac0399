#include "platform/linux/XdgSpecialFolders.h"

#include <QDir>

namespace platform {

QString XdgSpecialFolders::appData() const
{
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty() && QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    const QString home = QDir::homePath();
    if (home.isEmpty())
        return {};
    return QDir::cleanPath(home + QStringLiteral("/.config"));
}

} // namespace platform
