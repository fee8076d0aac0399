#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {
namespace {

class TrackedTimer final : public platform::Timer {
public:
    TrackedTimer(ManualTimerFactory& factory, std::unique_ptr<ManualTimer> inner)
        : m_factory(factory)
        , m_inner(std::move(inner))
    {
    }
    ~TrackedTimer() override { m_factory.forget(m_inner.get()); }
    void setInterval(int ms) override { m_inner->setInterval(ms); }
    int interval() const override { return m_inner->interval(); }
    void setEnabled(bool enabled) override { m_inner->setEnabled(enabled); }
    bool enabled() const override { return m_inner->enabled(); }
    void forward() { tick(); }

private:
    ManualTimerFactory& m_factory;
    std::unique_ptr<ManualTimer> m_inner;
};

} // namespace

ManualTimerFactory::~ManualTimerFactory() = default;

std::unique_ptr<platform::Timer> ManualTimerFactory::createTimer(int intervalMs)
{
    auto inner = std::make_unique<ManualTimer>(intervalMs);
    ManualTimer* raw = inner.get();
    auto outer = std::make_unique<TrackedTimer>(*this, std::move(inner));
    TrackedTimer* outerRaw = outer.get();
    // The hand-stepped timer ticks the timer the program holds.
    raw->onTick([outerRaw] { outerRaw->forward(); });
    m_timers.push_back(raw);
    return outer;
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
        static ManualTimer dummy(0);
        return dummy;
    }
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

bool RecordingShell::run(const QString& commandLine, const QString& workingFolder)
{
    ran.append(commandLine);
    lastWorkingFolder = workingFolder;
    return result;
}

} // namespace testsupport
