#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace platform {

// The text without the blanks (spaces and tabs) at either end, as names and values of the
// settings file are read.
QString trimBlanks(const QString& text);

// Reads and writes single keys of an INI-style settings file, shared safely between
// several running copies of the program.
//
// A line ends with LF, CR LF or a lone CR, whichever the file uses; a line written into the
// file ends as the file's first line end does. The file is UTF-8, or UTF-16 or UTF-32 with
// a byte-order mark; it is written back in its own encoding (one whose bytes are not valid
// in the encoding its mark names is read as far as it goes and never written).
//
// Reading:
//  - section and key names match without regard to letter case;
//  - blanks around names and values are not part of them (" 412" reads as "412");
//  - a value wholly inside a matching pair of single or double quotes reads without them;
//  - the first matching section, and within it the first matching key, wins;
//  - an absent file, section or key, or a file that cannot be read, reads as "";
//  - only a regular file of at most MaxFileSize bytes is a settings file: anything else (a
//    folder, a named pipe, a link to a device, a larger file) reads as absent without
//    ever being opened for a blocking read, is never written, and problem() says why;
//  - values are cut to 499 characters.
//
// Writing is a locked read-modify-replace: a kernel lock on a file beside the settings
// file ("<file>.lock"), shared by every copy of the program (a copy that is killed drops
// it; one held by a live copy is waited for, a few seconds at most; one that can never be
// taken, say because a folder stands in its place, fails the write at once), the file
// read afresh, the smallest edit made, and the result written to a temporary file that
// replaces the old one only when it is complete and on the disk (the folder is synced
// after the rename too, so that a power loss leaves the old file or the new one). The
// new file keeps the old one's permissions, and a file marked read-only is never
// replaced, not even by root; through a symbolic link, the file it points at is replaced.
// Every other line of the file (comments, lines without "=", a byte-order mark, the
// line-ending style) survives byte for byte.
//  - a key written again is replaced in place, keeping the spelling of its name;
//  - a new key goes after the last non-blank line of its section, a new section at the
//    end of the file;
//  - std::nullopt removes the key; an empty text leaves "key=";
//  - line breaks inside a value are written as blanks, so a value never adds lines;
//  - a value wholly inside a pair of quotes is written inside one more pair, so that it
//    reads back with its own; every other value is written as it is.
// A write that cannot complete leaves the old file intact and no temporary file behind; a
// copy killed part way through a write can leave "<file>.saving", which the next write
// clears before it begins.
class PrivateProfile {
public:
    static constexpr int MaxValueLength = 499;
    static constexpr qint64 MaxFileSize = qint64(1024) * 1024;

    // What is wrong with the file, in one English sentence naming it, for a message to the
    // user ("The settings file … is not a regular file but a named pipe."); nullopt when the
    // file is fine or absent. The program goes on with its defaults either way.
    static std::optional<QString> problem(const QString& file);

    // One key to write: std::nullopt as the value removes it.
    struct KeyValue {
        QString key;
        std::optional<QString> value;
    };

    // One key to write only if it still reads as the caller expects: expected is compared
    // with what read() returns for the key now, std::nullopt meaning the key is absent (a
    // key present with an empty value is "").
    struct KeyChange {
        QString key;
        std::optional<QString> expected;
        std::optional<QString> value;
    };

    enum class WriteResult {
        Written, // every key now holds its new value
        Skipped, // a key no longer held what was expected; nothing was written
        Failed, // the file could not be read or written; it is untouched
    };

    // How long a write waits for a lock that another live copy holds before it fails; a few
    // seconds unless set otherwise.
    static std::chrono::milliseconds lockWait();
    static void setLockWait(std::chrono::milliseconds wait);

    static QString read(const QString& section, const QString& key, const QString& file);
    // What read() returns for each key, in the keys' order, from one read of the file.
    static QStringList readMany(const QString& section, const QStringList& keys, const QString& file);

    // Returns false when the file could not be written; the old file is then untouched.
    static bool write(
        const QString& section, const QString& key, const std::optional<QString>& value, const QString& file);

    // Writes several keys of one section in one locked pass, in their order: a reader sees
    // all of them or none. On a failure, reason (when given) receives why, in words that
    // follow the file's name ("it would grow larger than 1 MiB").
    static bool writeMany(
        const QString& section, const QList<KeyValue>& values, const QString& file, QString* reason = nullptr);

    // For a copy of the program that must never overwrite what another copy wrote since it
    // read: in one locked pass, writes every change if every key still holds what its change
    // expects, and nothing otherwise.
    static WriteResult writeIfUnchanged(const QString& section, const QList<KeyChange>& changes, const QString& file);
};

} // namespace platform
