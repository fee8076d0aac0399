#include "platform/linux/DesktopShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform {

bool DesktopShell::open(const QString& target, const QString& workingFolder)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return false;
    if (trimmed.contains(QStringLiteral("://")))
        return QDesktopServices::openUrl(QUrl(trimmed));

    const QFileInfo info(QDir(workingFolder).absoluteFilePath(trimmed));
    if (!info.exists())
        return false;
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {}, workingFolder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool DesktopShell::run(const QString& commandLine, const QString& workingFolder)
{
    // The words are handed to the program as they are: no shell sees them, so nothing in
    // the command is expanded or interpreted a second time.
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words, workingFolder);
}

} // namespace platform
