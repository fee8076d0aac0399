#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace platform {

// The lock that every copy of the program takes to write the file: a kernel lock (flock)
// on a file beside it. The kernel drops it when its holder ends, however it ends, so a
// copy that was killed leaves no lock that others must judge stale by a pid or an age;
// at most the lock file itself stays, and the next writer takes it over. The holder
// removes the file before it lets go, and a taker checks that the file it locked is still
// the one under the name, so two copies never both hold it. QLockFile takes the same
// kernel lock on its file, so copies that still use it and this lock exclude each other.
class WriteLock {
public:
    // The lock file's path, and how long acquire() waits for a lock that a live copy holds.
    WriteLock(QString path, std::chrono::milliseconds wait);
    // Lets the lock go, removing its file, when it was taken.
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // Takes the lock, or says why not.
    std::optional<QString> acquire();

private:
    QString m_path;
    QByteArray m_native;
    std::chrono::milliseconds m_wait;
    int m_fd = -1;
};

} // namespace platform
