#pragma once

#include <QString>

class QPlainTextEdit;

namespace platform {
class FileDialogs;
}

namespace support {

// The text before the last "/" of a path: a file's folder without its closing separator;
// "/" for a file right under the root; "" for a name without a folder.
QString fGetDirectory(const QString& path);

// The largest text file the program reads.
inline constexpr qint64 MaxTextFileSize = qint64(1024) * 1024;

// Puts a text file's contents into the box, after its text when appending. A missing file,
// one that cannot be read, one that is no regular file (a named pipe, a device) and one of
// more than MaxTextFileSize bytes leave the box as it is; the reason goes to the log.
void LoadFileToTB(QPlainTextEdit& box, const QString& fileName, bool append);

// Asks for a file with the file-open dialog, titled "Select a File Target", starting in the
// folder of the current path when it names a file, in the current path when it names a
// folder, in the dialog's own choice when it is empty, and in the program's folder
// otherwise. Returns the chosen path, or "" when the dialog was cancelled.
QString selectFileTarget(platform::FileDialogs& dialogs, const QString& currentPath, const QString& programFolder);

} // namespace support
