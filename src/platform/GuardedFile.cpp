#include "platform/GuardedFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

QString errorText(int error)
{
    return qt_error_string(error);
}

} // namespace

QString kindOfFile(unsigned mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a regular file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    return QStringLiteral("something else");
}

namespace {

GuardedRead refused(const QString& problem)
{
    return { GuardedRead::State::Refused, {}, problem };
}

QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash > 0 ? path.left(slash) : slash == 0 ? QStringLiteral("/") : QStringLiteral(".");
}

// What stands at the path, as readGuarded takes it: Read with the file open (fd set), or
// why not.
GuardedRead openGuarded(const QString& file, qint64 maxBytes, int* fd, qint64* size = nullptr)
{
    *fd = -1;
    const QByteArray path = QFile::encodeName(file);
    const QString tooLarge = QStringLiteral("is larger than %1").arg(sizeInWords(maxBytes));
    struct stat st { };
    if (::stat(path.constData(), &st) != 0) {
        const int error = errno;
        struct stat link { };
        if (error == ENOENT && ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            return refused(
                QStringLiteral("is a symbolic link to %1, which does not exist").arg(QFile::symLinkTarget(file)));
        }
        if (error == ENOENT)
            return {};
        if (error == ENOTDIR) {
            if (auto onTheWay = notAFolderOnTheWay(file))
                return refused(*onTheWay);
        }
        return refused(QStringLiteral("cannot be read (%1)").arg(errorText(error)));
    }
    if (!S_ISREG(st.st_mode))
        return refused(QStringLiteral("is not a regular file but %1").arg(kindOfFile(st.st_mode)));
    if (st.st_size > maxBytes)
        return refused(tooLarge);

    // Non-blocking, so that even a named pipe put in place after the look above cannot stall
    // the open; the look at the open file turns it away.
    const int opened = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened < 0)
        return refused(QStringLiteral("cannot be read (%1)").arg(errorText(errno)));
    GuardedRead result { GuardedRead::State::Read, {}, {} };
    if (::fstat(opened, &st) != 0)
        result = refused(QStringLiteral("cannot be read (%1)").arg(errorText(errno)));
    else if (!S_ISREG(st.st_mode))
        result = refused(QStringLiteral("is not a regular file but %1").arg(kindOfFile(st.st_mode)));
    else if (st.st_size > maxBytes)
        result = refused(tooLarge);
    if (result.state == GuardedRead::State::Read) {
        *fd = opened;
        if (size)
            *size = st.st_size;
    } else
        ::close(opened);
    return result;
}

} // namespace

std::optional<QString> notAFolderOnTheWay(const QString& path)
{
    QString at = parentOf(path);
    for (QString parent = parentOf(at); at != parent; at = std::exchange(parent, parentOf(parent))) {
        struct stat st { };
        if (::stat(QFile::encodeName(at).constData(), &st) == 0 && !S_ISDIR(st.st_mode))
            return QStringLiteral("lies in %1, which is not a folder but %2").arg(at, kindOfFile(st.st_mode));
    }
    return std::nullopt;
}

QString sizeInWords(qint64 bytes)
{
    constexpr qint64 MiB = qint64(1024) * 1024;
    if (bytes >= MiB && bytes % MiB == 0)
        return QStringLiteral("%1 MiB").arg(bytes / MiB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

GuardedRead readGuarded(const QString& file, qint64 maxBytes)
{
    int fd = -1;
    qint64 size = 0;
    GuardedRead result = openGuarded(file, maxBytes, &fd, &size);
    if (fd < 0)
        return result;
    // Room for the file as it is and one byte more, which tells a file that grew meanwhile:
    // it is read on, up to one byte past the limit.
    QByteArray bytes(size + 1, Qt::Uninitialized);
    qsizetype done = 0;
    int error = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes)
                break;
            bytes.resize(std::min<qint64>(maxBytes + 1, 2 * done));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    if (error != 0)
        return refused(QStringLiteral("cannot be read (%1)").arg(errorText(error)));
    if (done > maxBytes)
        return refused(QStringLiteral("is larger than %1").arg(sizeInWords(maxBytes)));
    bytes.truncate(done);
    result.bytes = std::move(bytes);
    return result;
}

std::optional<QString> checkGuarded(const QString& file, qint64 maxBytes)
{
    int fd = -1;
    const GuardedRead result = openGuarded(file, maxBytes, &fd);
    if (fd >= 0)
        ::close(fd);
    if (result.state == GuardedRead::State::Absent)
        return QStringLiteral("does not exist");
    if (result.state == GuardedRead::State::Refused)
        return result.problem;
    return std::nullopt;
}

// Only the writer of the file uses the temporary name, so a file under it was left by a
// writer that was killed part way, and is cleared first.
std::optional<QString> replaceFile(const QString& file, const QByteArray& bytes)
{
    // Through a link, the file it points at is replaced and the link stays.
    QString target = file;
    struct stat st { };
    const bool existed = ::lstat(QFile::encodeName(file).constData(), &st) == 0;
    if (!existed && errno == ENOTDIR) {
        if (auto onTheWay = notAFolderOnTheWay(file))
            return QStringLiteral("it ") + *onTheWay;
    }
    if (existed && S_ISLNK(st.st_mode))
        target = QFileInfo(file).canonicalFilePath();
    const QByteArray path = QFile::encodeName(target);
    if (existed && ::stat(path.constData(), &st) != 0)
        return QStringLiteral("it cannot be looked at (%1)").arg(errorText(errno));
    // Only a regular file is ever replaced: a link to a device, a pipe, a socket or a folder
    // (/dev/null is a common way to mask an entry) must never have the device itself
    // renamed over, which root could do.
    if (existed && !S_ISREG(st.st_mode))
        return QStringLiteral("it is not a regular file but %1").arg(kindOfFile(st.st_mode));
    // Replacing by a rename needs only the folder's permission; a file the user made
    // read-only stays as it is. Root passes every access check, so for root the file's own
    // mode bits say it.
    if (existed && ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return QStringLiteral("it cannot be written to (%1)").arg(errorText(errno));
    if (existed && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return QStringLiteral("it cannot be written to (it is marked read-only)");

    const QByteArray temporary = path + ".saving";
    if (::unlink(temporary.constData()) != 0 && errno != ENOENT)
        return QStringLiteral("the leftover %1 cannot be removed (%2)")
            .arg(QFile::decodeName(temporary), errorText(errno));
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return QStringLiteral("%1 cannot be made (%2)").arg(QFile::decodeName(temporary), errorText(errno));

    const auto fail = [&](const QString& what, int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(temporary.constData());
        return QStringLiteral("%1 (%2)").arg(what, errorText(error));
    };
    // The new file keeps the old one's permissions, which the process's umask may narrow.
    if (existed && ::fchmod(fd, st.st_mode & 07777) != 0)
        return fail(QStringLiteral("its permissions cannot be kept"), errno, true);
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A short write is seen here: a full disk or a file-size limit stops the write part
        // way, and the truncated file must never take the old one's place.
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(QStringLiteral("the new file cannot be written"), written < 0 ? errno : ENOSPC, true);
        done += written;
    }
    if (::fsync(fd) != 0)
        return fail(QStringLiteral("the new file cannot be put on the disk"), errno, true);
    if (::close(fd) != 0)
        return fail(QStringLiteral("the new file cannot be closed"), errno, false);
    if (::rename(temporary.constData(), path.constData()) != 0)
        return fail(QStringLiteral("the new file cannot take the old one's place"), errno, false);

    const QByteArray folder = QFile::encodeName(parentOf(QFile::decodeName(path)));
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 || ::fsync(folderFd) != 0) {
        // The new file is in place and read by everyone from now on; only a power loss
        // before the system writes the folder out could bring the old one back.
        qWarning("The file %s was written, but its folder could not be put on the disk: %s", qUtf8Printable(file),
            qUtf8Printable(errorText(errno)));
    }
    if (folderFd >= 0)
        ::close(folderFd);
    return std::nullopt;
}

} // namespace platform
