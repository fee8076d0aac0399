#include "platform/settings/WriteLock.h"

#include "platform/GuardedFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

QString errorText(int error)
{
    return qt_error_string(error);
}

// Why the lock can never be taken, however long one waits: something other than a file in
// its place, or a folder in which it can be neither made nor cleared away. Only a lock
// held by a live copy of the program is worth waiting for.
std::optional<QString> hopeless(const QString& lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    struct stat st { };
    if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return QStringLiteral("its lock file %1 is not a regular file but %2").arg(lockPath, kindOfFile(st.st_mode));
    if (auto onTheWay = notAFolderOnTheWay(lockPath))
        return QStringLiteral("it ") + *onTheWay;
    const qsizetype slash = lockPath.lastIndexOf(u'/');
    const QString folder = slash > 0 ? lockPath.left(slash) : slash == 0 ? QStringLiteral("/") : QStringLiteral(".");
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return QStringLiteral("its folder %1 cannot be written to (%2)").arg(folder, errorText(errno));
    return std::nullopt;
}

} // namespace

WriteLock::WriteLock(QString path, std::chrono::milliseconds wait)
    : m_path(std::move(path))
    , m_native(QFile::encodeName(m_path))
    , m_wait(wait)
{
}

WriteLock::~WriteLock()
{
    if (m_fd >= 0) {
        ::unlink(m_native.constData());
        ::close(m_fd);
    }
}

// Only a lock held by a live copy is waited for, with a short, varying pause that gives
// every competing copy its turn.
std::optional<QString> WriteLock::acquire()
{
    if (auto reason = hopeless(m_path))
        return reason;
    const QDeadlineTimer deadline(m_wait.count());
    int pauseMs = 1;
    for (;;) {
        const int fd = ::open(m_native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd < 0) {
            const int error = errno;
            if (auto reason = hopeless(m_path))
                return reason;
            return QStringLiteral("its lock file %1 cannot be made (%2)").arg(m_path, errorText(error));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held { };
            struct stat named { };
            if (::fstat(fd, &held) == 0 && ::stat(m_native.constData(), &named) == 0 && held.st_dev == named.st_dev
                && held.st_ino == named.st_ino) {
                m_fd = fd;
                return std::nullopt;
            }
            // The holder before removed the file just opened: take the one under the name.
            ::close(fd);
        } else {
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK && error != EINTR)
                return QStringLiteral("its lock file %1 cannot be taken (%2)").arg(m_path, errorText(error));
        }
        if (deadline.hasExpired())
            return QStringLiteral("its lock file %1 stayed held by another copy of the program").arg(m_path);
        QThread::msleep(pauseMs);
        pauseMs = pauseMs % 7 + 1;
    }
}

} // namespace platform
