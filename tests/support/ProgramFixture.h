#pragma once

#include "app/Program.h"
#include "commands/PrefsWindow.h"
#include "platform/framework/Framework.h"
#include "support/Fakes.h"
#include "support/QtPrinters.h"
#include "support/TempSettingsFolder.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <memory>

namespace ambrel {
class MenuForm;
class cwTovin;
class tovinPrefs;
} // namespace ambrel

namespace testsupport {

// A preferences window that only keeps its state, for the parts of the program that ask
// the window where it is and whether it shows.
class FakePrefsWindow final : public ambrel::PrefsWindow {
public:
    void Load() override { ++loads; }
    void refill() override { ++refills; }
    bool IsVisible() const override { return visible; }
    int WindowState() const override { return state; }
    void setWindowState(int s) override { state = s; }
    double Left() const override { return left; }
    double Top() const override { return top; }
    void setLeft(double twips) override { left = twips; }
    void setTop(double twips) override { top = twips; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    void Show() override
    {
        visible = true;
        ++shown;
    }
    void SetFocus() override { focused = true; }
    void Unload() override { visible = false; }

    bool visible = false;
    int state = Normal;
    double left = 0;
    double top = 0;
    double width = 9000;
    double height = 8000;
    int shown = 0;
    bool focused = false;
    int loads = 0;
    int refills = 0;
};

// The whole program on hand-stepped timers, recording fakes and a fresh settings folder.
// Start it with start(); the settings file may be prepared first with writeSettings().
class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture();
    ~ProgramFixture() override;

    void start(const QString& argument = {});
    // Writes settings.ini with the section line followed by the given key lines.
    void writeSettings(const QByteArray& keyLines);
    QString settingsFile() const;
    QByteArray settingsBytes() const { return config.readFile(QStringLiteral("Ambrel/settings.ini")); }
    // A key as the file holds it now.
    QString fileKey(const QString& key) const;
    // Runs what the program left for the event loop (windows unloaded in an event).
    void processEvents();

    ambrel::Context& ctx() { return program->context(); }
    ambrel::SettingsRecord& settings() { return program->context().g.settings; }
    ambrel::cfMain& host();
    ambrel::cwTovin& face();
    fw::WidgetForm& form();
    ambrel::MenuForm& menu();
    FakePrefsWindow& installPrefsWindow();

    // The timers of the invisible timer window, reached through their owner.
    ManualTimer& settingsTimer();
    ManualTimer& rotationTimer();
    ManualTimer& revealWidgetTimer();
    static ManualTimer& manual(platform::Timer* timer);

    // Mouse and key events sent to the widget window at a point relative to it.
    void mouseMove(QPoint pos, Qt::MouseButtons buttons = Qt::NoButton);
    void mousePress(QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    void mouseRelease(QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QPoint pos);
    void wheel(QPoint pos, int angleDeltaY, Qt::KeyboardModifiers modifiers);
    void keyPress(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    TempSettingsFolder config;
    ManualTimerFactory timers;
    FakeDisplayMetrics display;
    RecordingMessageBoxes boxes;
    RecordingShell shell;
    RecordingSounds sounds;
    FakeSpecialFolders folders;
    RecordingAutostart autostart;
    ScriptedFileDialogs fileDialogs;
    ScriptedFontDialogs fontDialogs;
    QString programPath = QStringLiteral("/opt/my apps/ambrel");
    QString dataFolder = QStringLiteral(AMBREL_DATA_DIR);
    std::unique_ptr<fw::Framework> framework;
    std::unique_ptr<ambrel::Program> program;

    // The preferences window the program loaded; fails the test and gives nullptr when there
    // is none.
    ambrel::tovinPrefs* prefsWindow();
    // Opens the preferences window as the menu's "Widget Preferences" does.
    ambrel::tovinPrefs* showPrefs();
    // Clicks a tab of the preferences window: a left press and release on its picture.
    void clickPrefsTab(const char* key);
};

} // namespace testsupport
