#include "support/TextFiles.h"

#include "platform/FileDialogs.h"
#include "support/FileTests.h"

#include <QFile>
#include <QPlainTextEdit>

namespace support {

QString fGetDirectory(const QString& path)
{
    const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    // A file right under the root lies in "/", not in "".
    return last < 0 ? QString() : last == 0 ? QStringLiteral("/") : path.left(last);
}

void LoadFileToTB(QPlainTextEdit& box, const QString& fileName, bool append)
{
    if (!fFExists(fileName))
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return;
    box.setPlainText(append ? box.toPlainText() + text : text);
}

QString selectFileTarget(platform::FileDialogs& dialogs, const QString& currentPath, const QString& programFolder)
{
    QString folder;
    if (currentPath.isEmpty())
        folder.clear();
    else if (fFExists(currentPath))
        folder = fGetDirectory(currentPath);
    else if (fDirExists(currentPath))
        folder = currentPath;
    else
        folder = programFolder;
    const std::optional<QString> chosen = dialogs.openFileName(QStringLiteral("Select a File Target"), folder,
        { QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)") }, 1);
    return chosen.value_or(QString());
}

} // namespace support
