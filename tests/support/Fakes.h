#pragma once

#include "commands/LiveWidget.h"
#include "platform/Autostart.h"
#include "platform/DisplayMetrics.h"
#include "platform/FileDialogs.h"
#include "platform/FontDialogs.h"
#include "platform/InstanceBus.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "platform/Sounds.h"
#include "platform/SpecialFolders.h"
#include "platform/Timer.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

// A timer stepped by hand: fire() runs one tick if the timer is enabled.
class ManualTimerFactory;

class ManualTimer final : public platform::Timer {
public:
    explicit ManualTimer(int intervalMs, ManualTimerFactory* factory = nullptr)
        : m_interval(intervalMs)
        , m_factory(factory)
    {
    }
    ~ManualTimer() override;
    void setInterval(int milliseconds) override { m_interval = milliseconds; }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool enabled() const override { return m_enabled; }
    // Returns whether a tick ran.
    bool fire()
    {
        if (!m_enabled)
            return false;
        tick();
        return true;
    }

private:
    int m_interval;
    ManualTimerFactory* m_factory;
    bool m_enabled = false;
};

// Makes ManualTimers and remembers them, so a test can find a timer by its interval.
class ManualTimerFactory final : public platform::TimerFactory {
public:
    std::unique_ptr<platform::Timer> createTimer(int intervalMs) override;
    // The live timers with this interval, oldest first.
    std::vector<ManualTimer*> withInterval(int intervalMs) const;
    // The newest live timer with this interval; fails the test when there is none.
    ManualTimer& newest(int intervalMs) const;
    void forget(ManualTimer* timer);

private:
    std::vector<ManualTimer*> m_timers;
};

// Records every message box and answers from a queue (Yes when the queue is empty).
class RecordingMessageBoxes final : public platform::MessageBoxes {
public:
    platform::MessageAnswer show(const platform::MessageBoxRequest& request) override;
    std::vector<platform::MessageBoxRequest> shown;
    std::deque<platform::MessageAnswer> answers;
};

class RecordingShell final : public platform::Shell {
public:
    bool open(const QString& target, const QString& workingFolder) override;
    bool run(const QStringList& words, const QString& workingFolder) override;
    // Records the target; the watched request fails at once when failLater is set.
    bool openWatched(const QString& target, std::function<void()> failed) override;
    bool failLater = false;
    QStringList opened;
    QList<QStringList> ran; // the words of each command started
    QString lastWorkingFolder;
    bool result = true;
};

class RecordingSounds final : public platform::Sounds {
public:
    void play(const QString& wavFile) override { played.append(wavFile); }
    QStringList played;
};

class FakeDisplayMetrics final : public platform::DisplayMetrics {
public:
    QRect primaryGeometry() const override { return screens.isEmpty() ? QRect() : screens.first(); }
    double logicalDpiX() const override { return dpiX; }
    double logicalDpiY() const override { return dpiY; }
    QList<QRect> screenGeometries() const override { return screens; }

    QList<QRect> screens { QRect(0, 0, 1920, 1080) };
    double dpiX = 96;
    double dpiY = 96;
};

// The live widget as the preferences window sees it: records what it was told.
class FakeLiveWidget final : public ambrel::LiveWidget {
public:
    void setZoom(double z) override { zoom = z; }
    void setZoomDirection(const QString& d) override { direction = d; }
    void setOpacity(double o) override { opacity = o; }
    void setLocked(bool l) override { locked = l; }
    void setHidden(bool h) override { hidden = h; }
    void hideForAWhile() override
    {
        hidden = true;
        revealing = true;
    }
    void reveal() override
    {
        hidden = false;
        revealing = false;
    }
    std::optional<QPointF> place() const override { return where; }

    double zoom = 0;
    QString direction;
    double opacity = 0;
    bool locked = false;
    bool hidden = false;
    bool revealing = false; // the reveal timer runs
    std::optional<QPointF> where;
};

// Counts the links followed.
class RecordingMenuLinks final : public ambrel::MenuLinks {
public:
    void about() override { followed.append(QStringLiteral("about")); }
    void donate() override { followed.append(QStringLiteral("donate")); }
    void support() override { followed.append(QStringLiteral("support")); }
    void facebook() override { followed.append(QStringLiteral("facebook")); }
    void latest() override { followed.append(QStringLiteral("latest")); }
    QStringList followed;
};

// Records the start-at-login requests.
class RecordingAutostart final : public platform::Autostart {
public:
    bool setLaunchAtStartup(bool enabled, const QString& programPath) override
    {
        requests.emplace_back(enabled, programPath);
        return true;
    }
    std::vector<std::pair<bool, QString>> requests;
};

// Answers file-open dialogs from a queue (cancel when it is empty) and records each one.
class ScriptedFileDialogs final : public platform::FileDialogs {
public:
    struct Asked {
        QString title;
        QString folder;
        QStringList filters;
        int selectedFilter;
    };
    std::optional<QString> openFileName(
        const QString& title, const QString& folder, const QStringList& filters, int selectedFilter) override
    {
        asked.push_back({ title, folder, filters, selectedFilter });
        if (answers.empty())
            return std::nullopt;
        const bool cancelled = !answers.front().has_value();
        const QString path = answers.front().value_or(QString());
        answers.pop_front();
        if (cancelled)
            return std::nullopt;
        return path;
    }
    std::vector<Asked> asked;
    std::deque<std::optional<QString>> answers;
};

// Answers font dialogs from a queue (cancel when it is empty) and records the font each
// one started on.
class ScriptedFontDialogs final : public platform::FontDialogs {
public:
    std::optional<QFont> chooseFont(const QFont& initial) override
    {
        asked.push_back(initial);
        if (answers.empty())
            return std::nullopt;
        const QFont answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<QFont> asked;
    std::deque<QFont> answers;
};

class FakeSpecialFolders final : public platform::SpecialFolders {
public:
    QString appData() const override { return folder; }
    QString folder;
};

// An instance bus inside the test. request() plays another copy's question, as the bus
// would deliver it to the copy that listens; ask() records the question and hands it to
// onAsk, which a test sets to reach another copy.
class RecordingInstanceBus final : public platform::InstanceBus {
public:
    bool listen(std::function<void()> onRequest, std::function<void()> onShowRequest) override;
    bool ask() override;
    Claim claim() override;
    bool show() override;
    // Each returns false when no handler listens.
    bool request();
    bool requestShow();

    std::function<void()> handler;
    std::function<void()> showHandler;
    std::function<void()> onAsk;
    int listened = 0;
    int asked = 0;
    int claimed = 0;
    int shown = 0;
    bool reachable = true; // what listen(), ask(), claim() and show() answer
    Claim claimAnswer = Claim::First;
    bool showAnswer = true; // whether the running copy answers show()
};

} // namespace testsupport
