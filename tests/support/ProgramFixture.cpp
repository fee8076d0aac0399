/*
 * Builds the whole program over fakes and hand-stepped timers, and lets tests prepare and read
 * back its settings file in a temporary folder. It also sends the program mouse, wheel and key
 * events. The framework is made in the constructor but the program only in start(), so every
 * accessor that reaches through program needs start() first.
 */
#include "support/ProgramFixture.h"

#include "commands/MenuForm.h"
#include "commands/Windows.h"
#include "platform/settings/PrivateProfile.h"
#include "prefs/tovinPrefs.h"
#include "widget/cwTovin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/QTest>

namespace testsupport {

ProgramFixture::ProgramFixture()
{
    // Points the special folders at the temporary folder, so the program's settings land there.
    folders.folder = config.path();
    framework = std::make_unique<fw::Framework>(timers, display);
}

ProgramFixture::~ProgramFixture()
{
    // Dropping the program first and then pumping events lets its deferred deletions run while the
    // framework and fakes still exist; they are destroyed only after this body.
    program.reset();
    processEvents();
}

void ProgramFixture::start(const QString& argument)
{
    program = std::make_unique<ambrel::Program>(ambrel::Services { *framework, boxes, shell, sounds, display, folders,
                                                    dataFolder, autostart, fileDialogs, fontDialogs, programPath },
        argument);
    program->main_routine();
    // The widget draws its first frame, after which the preferences window is loaded hidden.
    processEvents();
    processEvents();
}

void ProgramFixture::writeSettings(const QByteArray& keyLines)
{
    // writeFile throws when it cannot open the file, so the Ambrel subfolder must exist first.
    QDir(config.path()).mkpath(QStringLiteral("Ambrel"));
    // For keyLines a=1 and a line feed, the file holds the line [Software\Ambrel], then a=1.
    config.writeFile(QStringLiteral("Ambrel/settings.ini"), "[Software\\Ambrel]\n" + keyLines);
}

QString ProgramFixture::settingsFile() const
{
    return config.filePath(QStringLiteral("Ambrel/settings.ini"));
}

QString ProgramFixture::fileKey(const QString& key) const
{
    // Reads the file on disk, so it shows only what the program has saved.
    return platform::PrivateProfile::read(QStringLiteral("Software\\Ambrel"), key, settingsFile());
}

void ProgramFixture::processEvents()
{
    // QApplication::processEvents does not deliver deferred deletions, so they are sent by hand
    // before and after it. The second pass takes the deletions that the processed events
    // scheduled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ambrel::cfMain& ProgramFixture::host()
{
    return *program->windows().widgetHost;
}

ambrel::cwTovin& ProgramFixture::face()
{
    return *host().tovinWidget();
}

fw::WidgetForm& ProgramFixture::form()
{
    return *host().tovinForm;
}

ambrel::MenuForm& ProgramFixture::menu()
{
    return *program->windows().menuForm;
}

FakePrefsWindow& ProgramFixture::installPrefsWindow()
{
    auto prefs = std::make_unique<FakePrefsWindow>();
    // The reference is taken before ownership moves to the program's windows, and it stays good
    // while they hold the fake.
    FakePrefsWindow& ref = *prefs;
    program->windows().tovinPrefs = std::move(prefs);
    return ref;
}

ManualTimer& ProgramFixture::manual(platform::Timer* timer)
{
    auto* manual = dynamic_cast<ManualTimer*>(timer);
    if (!manual) {
        ADD_FAILURE() << "no such timer";
        // After recording a non-fatal failure, a static timer is returned so the caller can go on
        // without a null reference.
        static ManualTimer none(0);
        return none;
    }
    return *manual;
}

ManualTimer& ProgramFixture::settingsTimer()
{
    return manual(program->windows().frmTimer ? program->windows().frmTimer->settingsTimer.get() : nullptr);
}

ManualTimer& ProgramFixture::rotationTimer()
{
    return manual(program->windows().frmTimer ? program->windows().frmTimer->rotationTimer.get() : nullptr);
}

ManualTimer& ProgramFixture::revealWidgetTimer()
{
    return manual(program->windows().frmTimer ? program->windows().frmTimer->revealWidgetTimer.get() : nullptr);
}

void ProgramFixture::mouseMove(QPoint pos, Qt::MouseButtons buttons)
{
    QWidget* w = form().window();
    // Move events carry NoButton as their cause; the held buttons go in the buttons argument.
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void ProgramFixture::mousePress(QPoint pos, Qt::MouseButton button)
{
    QTest::mousePress(form().window(), button, Qt::NoModifier, pos);
}

void ProgramFixture::mouseRelease(QPoint pos, Qt::MouseButton button)
{
    QTest::mouseRelease(form().window(), button, Qt::NoModifier, pos);
}

void ProgramFixture::doubleClick(QPoint pos)
{
    QTest::mouseDClick(form().window(), Qt::LeftButton, Qt::NoModifier, pos);
}

void ProgramFixture::wheel(QPoint pos, int angleDeltaY, Qt::KeyboardModifiers modifiers)
{
    QWidget* w = form().window();
    // Only the vertical angle delta is set and the pixel delta is empty; in Qt one wheel notch is
    // 120.
    QWheelEvent event(
        pos, w->mapToGlobal(pos), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

void ProgramFixture::keyPress(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(form().window(), key, modifiers);
}

ambrel::tovinPrefs* ProgramFixture::prefsWindow()
{
    // Gives nullptr, with a failure, before start() or when the loaded window is of another type.
    auto* prefs = program ? dynamic_cast<ambrel::tovinPrefs*>(program->windows().tovinPrefs.get()) : nullptr;
    if (!prefs)
        ADD_FAILURE() << "no preferences window is loaded";
    return prefs;
}

ambrel::tovinPrefs* ProgramFixture::showPrefs()
{
    program->lifecycle().makeProgramPreferencesAvailable();
    return prefsWindow();
}

void ProgramFixture::clickPrefsTab(const char* key)
{
    ambrel::tovinPrefs* prefs = prefsWindow();
    ambrel::tovinPrefs::Tab* tab = prefs ? prefs->tab(QString::fromLatin1(key)) : nullptr;
    if (!tab) {
        ADD_FAILURE() << "no tab " << key;
        return;
    }
    // The tab's button lies over its picture and caption, where the mouse meets it.
    QTest::mousePress(tab->selector, Qt::LeftButton);
    QTest::mouseRelease(tab->selector, Qt::LeftButton);
}

} // namespace testsupport
