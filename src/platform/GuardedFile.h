#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Reading and replacing the files the program does not make itself (the settings file, the
// pictures, texts and sounds of its data folder, the autostart entry) so that no file can
// stall or swamp it: only a regular file within a size fit for its kind is read. A named
// pipe would block a reader until some other process writes into it, a device such as
// /dev/zero would never end; neither is ever read. The file is opened without blocking and
// looked at again once open, in case the path changed in between. No Qt object is made, so
// a thread Qt does not know of may read too.
//
// Problems are said as the rest of a sentence about the file ("is larger than 1 MiB", "is
// not a regular file but a named pipe"), so that each caller names the file its own way.
struct GuardedRead {
    enum class State { Read, Absent, Refused };
    State state = State::Absent;
    QByteArray bytes; // the whole file, when read
    QString problem; // why it was refused; empty otherwise
};

// The file's bytes when it is a regular file of at most maxBytes bytes. An absent file is
// Absent; a link to nothing, anything other than a regular file, a larger file or one that
// cannot be read is Refused.
GuardedRead readGuarded(const QString& file, qint64 maxBytes);

// Why the file would be refused by readGuarded, without reading it; nullopt when it would be
// read. An absent file "does not exist".
std::optional<QString> checkGuarded(const QString& file, qint64 maxBytes);

// What a file of the given st_mode is, for a message: "a folder", "a named pipe", "a device".
QString kindOfFile(unsigned mode);

// The nearest of the folders a path lies in that is no folder ("lies in /a/b, which is not a
// folder but a regular file"); nullopt when they all are folders.
std::optional<QString> notAFolderOnTheWay(const QString& path);

// A size in words: "1 MiB", "32 MiB", "512 bytes".
QString sizeInWords(qint64 bytes);

// Puts new contents in the file's place at one stroke: they are written to "<file>.saving"
// beside it, put on the disk, and only then renamed over the old file, and the folder is
// synced too. Through a symbolic link, the file it points at is replaced and the link stays;
// the new file keeps the old one's permissions. Anything but a regular file at the path, or
// at the end of its link (a device, a pipe, a socket, a folder), is refused. A file that is marked read-only (for root
// too, who could write it anyway) is left alone. A short write, as on a full disk, is seen.
// Returns why the file could not be replaced; the old file is then untouched and no
// temporary file stays behind. Only one writer at a time may use a file's "<file>.saving";
// one left by a writer that was killed is cleared first.
std::optional<QString> replaceFile(const QString& file, const QByteArray& bytes);

} // namespace platform
