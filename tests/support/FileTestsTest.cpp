/*
 * Checks that support::fFExists and fDirExists tell regular files from folders in a temporary
 * folder. Links to either kind are followed, and empty, missing and dangling paths count as
 * neither. Each case row gives its expected answer for both calls, and SCOPED_TRACE tags any
 * failure with the row's name.
 */
#include "support/FileTests.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(FileTests, TellFilesFromFolders)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain.txt"));
    const QString folder = dir.filePath(QStringLiteral("a folder"));
    const QString unreadable = dir.filePath(QStringLiteral("secret.txt"));
    // The temporary QFile creates an empty file and closes it when the statement ends.
    QFile(file).open(QIODevice::WriteOnly);
    QDir().mkdir(folder);
    QFile locked(unreadable);
    locked.open(QIODevice::WriteOnly);
    // Only the owner's write bit is left, so the file exists but cannot be read.
    locked.setPermissions(QFileDevice::WriteOwner);
    QFile::link(file, dir.filePath(QStringLiteral("to-file")));
    QFile::link(folder, dir.filePath(QStringLiteral("to-folder")));
    // Nothing is ever made at gone, so this link points nowhere.
    QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("dangling")));

    struct Case {
        const char* name;
        QString path;
        bool isFile;
        bool isFolder;
    };
    const Case cases[] = {
        { "file", file, true, false },
        { "folder", folder, false, true },
        { "folder with a trailing slash", folder + QLatin1Char('/'), false, true },
        { "empty path", QString(), false, false },
        { "missing path", dir.filePath(QStringLiteral("missing")), false, false },
        // Existence does not ask for the right to read.
        { "unreadable file", unreadable, true, false },
        { "link to a file", dir.filePath(QStringLiteral("to-file")), true, false },
        { "link to a folder", dir.filePath(QStringLiteral("to-folder")), false, true },
        { "dangling link", dir.filePath(QStringLiteral("dangling")), false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(support::fFExists(c.path), c.isFile);
        EXPECT_EQ(support::fDirExists(c.path), c.isFolder);
    }
}

} // namespace
