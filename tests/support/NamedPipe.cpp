/*
 * Makes a FIFO at the given path on construction and unlinks it on destruction. It runs a body
 * under a watchdog thread that frees any reader stuck on that FIFO.
 */
#include "support/NamedPipe.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

NamedPipe::NamedPipe(QString path)
    : m_path(std::move(path))
{
    ::mkfifo(QFile::encodeName(m_path).constData(), 0600);
}

NamedPipe::~NamedPipe()
{
    ::unlink(QFile::encodeName(m_path).constData());
}

bool NamedPipe::returnsWithoutBlocking(const std::function<void()>& body) const
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> letGo = false;
    const QByteArray native = QFile::encodeName(m_path);
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // While the body still runs, a non-blocking write open is tried every three seconds. POSIX
        // makes that open fail while no reader has the FIFO open, so it succeeds only when one is
        // waiting.
        while (!finished.wait_for(lock, std::chrono::seconds(3), [&] { return done; })) {
            // A reader waits in open() for a writer, or in read() for data: a writer that
            // comes and goes ends both.
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                letGo = true;
                ::close(fd);
            }
        }
    });
    body();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    return !letGo;
}

} // namespace testsupport
