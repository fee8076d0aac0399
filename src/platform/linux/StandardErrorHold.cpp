/*
 * Redirects file descriptor 2 into an anonymous memory file while the hold lasts. release()
 * restores the saved descriptor and replays the held bytes. writeInstead() writes directly to the
 * saved descriptor and bypasses the held bytes.
 */
#include "platform/linux/StandardErrorHold.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {
namespace {

void writeAll(int fd, const char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        // An interrupted write is retried; any other error, or a write of zero bytes, gives up and
        // drops the rest.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        bytes += written;
        size -= size_t(written);
    }
}

} // namespace

StandardErrorHold::StandardErrorHold()
{
    std::fflush(stderr);
    m_held = ::memfd_create("ambrel-stderr", MFD_CLOEXEC);
    if (m_held < 0)
        return;
    // The duplicate is numbered 3 or higher, so it never takes the place of standard input, output
    // or error.
    m_original = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_original < 0 || ::dup2(m_held, STDERR_FILENO) < 0) {
        if (m_original >= 0)
            ::close(m_original);
        ::close(m_held);
        m_original = m_held = -1;
    }
}

StandardErrorHold::~StandardErrorHold()
{
    release();
}

void StandardErrorHold::release()
{
    // Nothing is held, either because release() already ran or because setup failed, so there is
    // nothing to replay.
    if (m_original < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_original, STDERR_FILENO);
    ::close(m_original);
    m_original = -1;
    char buffer[4096];
    ::lseek(m_held, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(m_held, buffer, sizeof buffer)) > 0;)
        writeAll(STDERR_FILENO, buffer, size_t(got));
    ::close(m_held);
    m_held = -1;
}

void StandardErrorHold::writeInstead(const QByteArray& line) const
{
    std::fflush(stderr);
    writeAll(m_original >= 0 ? m_original : STDERR_FILENO, line.constData(), size_t(line.size()));
}

} // namespace platform
