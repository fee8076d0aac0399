#include "platform/linux/DesktopShell.h"

#include <QCoreApplication>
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

bool DesktopShell::openWatched(const QString& target, std::function<void()> failed)
{
    if (target.trimmed().isEmpty())
        return false;
    // QDesktopServices counts the start of xdg-open as success; its exit status is the
    // handler's answer. The process lives on its own and is gone once it has answered.
    auto* process = new QProcess(QCoreApplication::instance());
    auto answer = [process, failed = std::move(failed)](bool ok) {
        process->disconnect();
        process->deleteLater();
        if (!ok && failed)
            failed();
    };
    QObject::connect(process, &QProcess::finished, process,
        [answer](int code, QProcess::ExitStatus status) { answer(status == QProcess::NormalExit && code == 0); });
    QObject::connect(process, &QProcess::errorOccurred, process, [answer](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answer(false);
    });
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(QStringLiteral("xdg-open"), { target });
    return true;
}

bool DesktopShell::run(const QStringList& words, const QString& workingFolder)
{
    // No shell sees the words, so nothing in them is expanded or interpreted a second time.
    if (words.isEmpty())
        return false;
    return QProcess::startDetached(words.first(), words.mid(1), workingFolder);
}

} // namespace platform
