#include "platform/Termination.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

int g_signalPipe[2] = { -1, -1 };

void writeSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] auto written = ::write(g_signalPipe[1], &byte, 1);
}

// Runs its task when it is deleted. Deferred deletion waits for the event loop level it was
// asked from to be left, unlike a timer, which any nested loop serves.
class DeferredTask final : public QObject {
public:
    explicit DeferredTask(std::function<void()> task)
        : m_task(std::move(task))
    {
    }
    ~DeferredTask() override
    {
        if (m_task)
            m_task();
    }

private:
    std::function<void()> m_task;
};

} // namespace

void runAtOuterLoop(std::function<void()> task)
{
    (new DeferredTask(std::move(task)))->deleteLater();
}

void onPoliteTermination(std::function<void()> handler)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(handler));
    if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
        struct sigaction action { };
        action.sa_handler = writeSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int sig : { SIGTERM, SIGINT, SIGHUP })
            sigaction(sig, &action, nullptr);
    }
    if (g_signalPipe[0] >= 0) {
        auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [shared] {
            char byte = 0;
            [[maybe_unused]] auto bytesRead = ::read(g_signalPipe[0], &byte, 1);
            (*shared)();
        });
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
#ifndef QT_NO_SESSIONMANAGER
        QObject::connect(app, &QGuiApplication::commitDataRequest, app, [shared](QSessionManager&) { (*shared)(); });
#endif
    }
}

} // namespace platform
