/*
 * Builds the data copy by walking resources and help under the source and collecting each entry's
 * path relative to it. Any path equal to a leave-out entry, or under one, is skipped. Folders are
 * created and files copied, and any failure throws, so a test does not run on a half-made copy.
 */
#include "support/DataFolderCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace testsupport {

DataFolderCopy::DataFolderCopy(const QString& source, const QStringList& leaveOut)
{
    // m_dir is constructed before this body, so a failed temporary folder is found only here.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    const QDir from(source);
    const QDir to(m_dir.path());
    for (const QString& top : { QStringLiteral("resources"), QStringLiteral("help") }) {
        QDirIterator it(
            from.filePath(top), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        // The top folder itself, then everything under it.
        QStringList relatives { top };
        while (it.hasNext())
            relatives.append(from.relativeFilePath(it.next()));
        for (const QString& relative : relatives) {
            const bool omitted = std::any_of(leaveOut.begin(), leaveOut.end(),
                [&](const QString& out) { return relative == out || relative.startsWith(out + QLatin1Char('/')); });
            if (omitted)
                continue;
            const bool isDir = QFileInfo(from.filePath(relative)).isDir();
            // For a file the folder that holds it is made. mkpath also succeeds when the folder
            // already exists, so the walk's order does not matter.
            if (!to.mkpath(isDir ? relative : QFileInfo(relative).path()))
                throw std::runtime_error("cannot create a folder of the data copy");
            if (!isDir && !QFile::copy(from.filePath(relative), to.filePath(relative)))
                throw std::runtime_error("cannot copy a data file");
        }
    }
}

} // namespace testsupport
