#pragma once

#include "commands/Lifecycle.h"
#include "commands/WidgetSeams.h"
#include "commands/Windows.h"
#include "state/Context.h"

#include <QString>
#include <memory>

namespace platform {
class InstanceBus;
}

namespace ambrel {

// The face's picture, in the data folder.
inline constexpr const char* facePicture = "resources/images/Ambrel.png";
// The settings file's folder in the application-data folder, and the section of its keys
// (the backslash is part of the section's name).
inline constexpr const char* settingsFolderSuffix = "/Ambrel";
inline constexpr const char* settingsSection = "Software\\Ambrel";

// The running program: its state, its windows and the start-up sequence that builds
// them, again at every reload.
class Program {
public:
    // The instance bus, when given, lets a second copy's "unhide" reach this one at once.
    Program(const Services& services, const QString& argument, platform::InstanceBus* instanceBus = nullptr);
    ~Program();

    // The start-up sequence. Returns with the widget on the screen and the timers running,
    // or with the program ending (an "unhide" start).
    void main_routine();

    Context& context() { return m_ctx; }
    Windows& windows() { return m_windows; }
    Lifecycle& lifecycle() { return m_lifecycle; }

    // Steps of the start-up sequence, reachable for the tests.
    void initialiseGlobalVars();
    void addImagesToImageList();
    void createFormOnCurrentDisplay();
    void handleUnhideMode(const QString& argument);
    void checkFirstTime();
    void configureTimers();
    void settingsTimer_Timer();
    // A second plain start on the same session bus asked for the widget: it comes back as
    // for "unhide", and is raised.
    void showWidget();
    // After an "unhide" start: whether the request was stored in the settings file.
    bool unhideStored() const { return m_unhideStored; }

private:
    void createWindows();
    void revealWidget();

    Context m_ctx;
    Windows m_windows;
    Lifecycle m_lifecycle;
    // The seams the preferences window reaches the widget and the menu's links through.
    ProgramLiveWidget m_liveWidget { m_ctx, m_windows };
    ProgramMenuLinks m_menuLinks { m_ctx, m_windows, m_lifecycle };
    QString m_argument;
    // Expires with the program, so work it left for later never runs on a program gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    platform::InstanceBus* m_instanceBus;
    bool m_unhideStored = false;
};

} // namespace ambrel
