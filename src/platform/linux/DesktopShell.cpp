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

bool DesktopShell::run(const QStringList& words, const QString& workingFolder)
{
    // No shell sees the words, so nothing in them is expanded or interpreted a second time.
    if (words.isEmpty())
        return false;
    return QProcess::startDetached(words.first(), words.mid(1), workingFolder);
}

} // namespace platform
