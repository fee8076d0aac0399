/*
 * Path and text-file helpers: fGetDirectory cuts a path at its last slash, LoadFileToTB reads a
 * text file into a text box through the guarded reader, and selectFileTarget picks the starting
 * folder for the file-open dialog from the current path.
 */
#include "support/TextFiles.h"

#include "platform/FileDialogs.h"
#include "platform/GuardedFile.h"
#include "support/FileTests.h"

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
    if (!fFExists(fileName)) {
        // Nothing to load, as for an empty box; the log says why.
        const QString problem
            = platform::checkGuarded(fileName, MaxTextFileSize).value_or(QStringLiteral("cannot be read"));
        qWarning("The text file %s %s.", qUtf8Printable(fileName), qUtf8Printable(problem));
        return;
    }
    const platform::GuardedRead read = platform::readGuarded(fileName, MaxTextFileSize);
    // Any state other than Read, such as too large or not a regular file, leaves the box
    // untouched.
    if (read.state != platform::GuardedRead::State::Read) {
        qWarning("The text file %s %s.", qUtf8Printable(fileName), qUtf8Printable(read.problem));
        return;
    }
    // As a text-mode read would: CR LF line ends become LF.
    QString text = QString::fromUtf8(read.bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Appending joins the two texts directly, with no line break added between them.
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
