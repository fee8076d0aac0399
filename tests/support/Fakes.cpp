/*
 * Implements the recording fakes. The timer factory keeps raw pointers to the timers it makes
 * while the callers own them, and each timer removes itself from its factory when destroyed, so
 * lookups see only live timers. The message boxes, shell and instance bus record each call and
 * answer from fields a test sets beforehand.
 */
#include "support/Fakes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace testsupport {
ManualTimer::~ManualTimer()
{
    // m_factory is null for a timer built directly, such as the dummy below, and then there is
    // nothing to unregister from.
    if (m_factory)
        m_factory->forget(this);
}

std::unique_ptr<platform::Timer> ManualTimerFactory::createTimer(int intervalMs)
{
    auto timer = std::make_unique<ManualTimer>(intervalMs, this);
    m_timers.push_back(timer.get());
    return timer;
}

std::vector<ManualTimer*> ManualTimerFactory::withInterval(int intervalMs) const
{
    std::vector<ManualTimer*> result;
    std::copy_if(m_timers.begin(), m_timers.end(), std::back_inserter(result),
        [intervalMs](ManualTimer* t) { return t->interval() == intervalMs; });
    return result;
}

ManualTimer& ManualTimerFactory::newest(int intervalMs) const
{
    const auto timers = withInterval(intervalMs);
    if (timers.empty()) {
        ADD_FAILURE() << "no timer of " << intervalMs << " ms";
        // After the failure is recorded the test goes on, so a static timer without a factory is
        // returned to keep the reference valid.
        static ManualTimer dummy(0);
        return dummy;
    }
    // Timers are pushed as they are made, so the last match is the newest.
    return *timers.back();
}

void ManualTimerFactory::forget(ManualTimer* timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

platform::MessageAnswer RecordingMessageBoxes::show(const platform::MessageBoxRequest& request)
{
    shown.push_back(request);
    if (answers.empty())
        return request.buttons == platform::MessageButtons::YesNo ? platform::MessageAnswer::Yes
                                                                  : platform::MessageAnswer::Ok;
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
}

bool RecordingShell::open(const QString& target, const QString& workingFolder)
{
    opened.append(target);
    lastWorkingFolder = workingFolder;
    return result;
}

bool RecordingShell::openWatched(const QString& target, std::function<void()> failed)
{
    opened.append(target);
    // The failure callback runs before openWatched returns, and only when the open itself reports
    // success.
    if (result && failLater && failed)
        failed();
    return result;
}

bool RecordingShell::run(const QStringList& words, const QString& workingFolder)
{
    ran.append(words);
    lastWorkingFolder = workingFolder;
    return result;
}

bool RecordingInstanceBus::listen(std::function<void()> onRequest, std::function<void()> onShowRequest)
{
    ++listened;
    // An unreachable bus keeps no handlers, so request() and requestShow() later return false.
    if (reachable) {
        handler = std::move(onRequest);
        showHandler = std::move(onShowRequest);
    }
    return reachable;
}

bool RecordingInstanceBus::ask()
{
    ++asked;
    if (reachable && onAsk)
        onAsk();
    return reachable;
}

platform::InstanceBus::Claim RecordingInstanceBus::claim()
{
    ++claimed;
    return reachable ? claimAnswer : Claim::NoBus;
}

bool RecordingInstanceBus::show()
{
    ++shown;
    // show() succeeds only when the bus is reachable and showAnswer is set.
    return reachable && showAnswer;
}

bool RecordingInstanceBus::requestShow()
{
    if (!showHandler)
        return false;
    showHandler();
    return true;
}

bool RecordingInstanceBus::request()
{
    if (!handler)
        return false;
    handler();
    return true;
}

} // namespace testsupport
