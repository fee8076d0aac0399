/*
 * Builds the program's icon from the desktop theme, falling back to the bundled sizes, and
 * installs it for every window of the application.
 */
#include "platform/linux/ProgramIcon.h"

#include <QApplication>

namespace platform {

QIcon programIcon()
{
    QIcon builtIn;
    for (const int size : { 16, 22, 24, 32, 48, 64, 128 })
        builtIn.addFile(QStringLiteral(":/icons/%1x%1/apps/ambrel.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("ambrel"), builtIn);
}

void setProgramIcon()
{
    QApplication::setWindowIcon(programIcon());
}

} // namespace platform
