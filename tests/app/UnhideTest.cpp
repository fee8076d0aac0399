#include "commands/MenuForm.h"
#include "commands/Windows.h"
#include "fixtures/ProgramFixture.h"
#include "platform/settings/PrivateProfile.h"
#include "widget/cwTovin.h"

#include <QAction>

using namespace testsupport;

namespace {

// A running widget and the unhide request another copy of the program leaves for it in
// the settings file.
class Unhide : public ProgramFixture {
protected:
    void requestInFile(const QString& value)
    {
        ASSERT_TRUE(platform::PrivateProfile::write(
            QStringLiteral("Software\\Ambrel"), QStringLiteral("unhide"), value, settingsFile()));
    }
    bool fileHasUnhideKey() const { return settingsBytes().contains("unhide="); }
};

TEST_F(Unhide, RequestShowsAHiddenFaceAndIsRemoved)
{
    writeSettings("hidingTime=1\nopacity=90\n");
    start();
    menu().mnuHideWidget->trigger();
    ASSERT_TRUE(face().Hidden());

    requestInFile("true");
    settingsTimer().fire();
    EXPECT_FALSE(face().Hidden());
    EXPECT_DOUBLE_EQ(face().opacity(), 0.9);
    EXPECT_FALSE(fileHasUnhideKey());
    // The hiding period itself runs on; its end shows an already shown face.
    EXPECT_TRUE(revealWidgetTimer().enabled());
}

TEST_F(Unhide, RequestStoresTheFaceShownAndThePreferencesKeepItShown)
{
    writeSettings("hidingTime=1\n");
    start();
    menu().mnuHideWidget->trigger();
    ASSERT_EQ(fileKey("widgetHidden"), "1");

    requestInFile("true");
    settingsTimer().fire();
    ASSERT_FALSE(face().Hidden());
    EXPECT_EQ(fileKey("widgetHidden"), "0");
    EXPECT_EQ(settings().widgetHidden, "0");
    // "Widget Preferences" then loads what the user sees and leaves the face alone.
    ASSERT_NE(showPrefs(), nullptr);
    processEvents();
    EXPECT_FALSE(face().Hidden());
    EXPECT_EQ(fileKey("widgetHidden"), "0");
}

TEST_F(Unhide, RequestForAVisibleFaceOnlyRemovesTheKey)
{
    writeSettings("opacity=90\n");
    start();
    const QByteArray before = settingsBytes();
    requestInFile("true");
    settingsTimer().fire();
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_FALSE(face().Hidden());
    EXPECT_DOUBLE_EQ(face().opacity(), 0.9);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Unhide, OnlyTheExactValueIsARequest)
{
    for (const char* value : { "TRUE", "1", "yes" }) {
        SCOPED_TRACE(value);
        start();
        menu().mnuHideWidget->trigger();
        requestInFile(QString::fromLatin1(value));
        settingsTimer().fire();
        EXPECT_TRUE(face().Hidden());
        EXPECT_EQ(fileKey("unhide"), value);
        program.reset();
        processEvents();
    }
}

TEST_F(Unhide, UnhideStartLeavesTheRequestStoresItsPlaceAndEnds)
{
    // A first start, to show that the unhide start never reaches the first-run step.
    writeSettings("maximiseFormX=1900\nmaximiseFormY=300\n");
    start(QStringLiteral("unhide"));
    EXPECT_EQ(fileKey("unhide"), "true");
    // The window's place, kept on the screen, is stored with the usual leading blank.
    EXPECT_TRUE(settingsBytes().contains("maximiseFormX= 1770\n")) << settingsBytes().constData();
    EXPECT_TRUE(settingsBytes().contains("maximiseFormY= 300\n")) << settingsBytes().constData();
    EXPECT_TRUE(framework->endRequested());
    EXPECT_EQ(framework->FormCount(), 0);
    EXPECT_TRUE(fileKey("firstTimeRun").isEmpty());
    EXPECT_EQ(settings().firstTimeRun, "true");
    EXPECT_EQ(program->windows().frmTimer, nullptr); // the timer window went with the others
}

// The copy's whole result is the stored request: one that could not be stored is its
// failure, and the running copy is not asked to look.
TEST_F(Unhide, UnhideStartThatCannotStoreTheRequestFails)
{
    writeSettings("firstTimeRun=false\n; " + QByteArray(1024 * 1024, 'x') + "\n");
    const QByteArray before = settingsBytes();
    start(QStringLiteral("unhide"));
    EXPECT_FALSE(program->unhideStored());
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_TRUE(framework->endRequested());
    ASSERT_EQ(boxes.shown.size(), 1u); // the file's size, said once
    EXPECT_TRUE(boxes.shown[0].text.contains("larger than 1 MiB")) << boxes.shown[0].text.toStdString();

    program.reset();
    processEvents();
    writeSettings("firstTimeRun=false\n");
    start(QStringLiteral("unhide"));
    EXPECT_TRUE(program->unhideStored());
    EXPECT_EQ(fileKey("unhide"), "true");
}

TEST_F(Unhide, UnhideCopyNeverOverwritesANewerPlace)
{
    struct Case {
        const char* name;
        QByteArray storedMeanwhile; // by the running widget, after the copy read the file
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        // Nothing changed since: the copy stores its own place, both keys.
        { "unchanged", "", " 700", " 300" },
        // The running widget was dragged in between: its place stays, both keys of it.
        { "moved by the running widget", "maximiseFormX= 90\nmaximiseFormY= 80\n", " 90", " 80" },
        { "only its left moved", "maximiseFormX= 90\n", " 90", " 300" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("firstTimeRun=false\nmaximiseFormX= 500\nmaximiseFormY= 300\n");
        start(); // the copy, which has read the place and put its window there
        form().Move(700, 300);
        if (!c.storedMeanwhile.isEmpty()) {
            for (const QByteArray& line : c.storedMeanwhile.split('\n')) {
                if (line.isEmpty())
                    continue;
                const auto parts = line.split('=');
                ASSERT_TRUE(platform::PrivateProfile::write(QStringLiteral("Software\\Ambrel"),
                    QString::fromLatin1(parts[0]), QString::fromLatin1(parts[1]), settingsFile()));
            }
        }
        program->lifecycle().unhideCopyUnload();
        EXPECT_EQ(fileKey("maximiseFormX"), QString::fromLatin1(c.x).trimmed());
        EXPECT_TRUE(settingsBytes().contains("maximiseFormX=" + QByteArray(c.x) + "\n")) << settingsBytes().constData();
        EXPECT_TRUE(settingsBytes().contains("maximiseFormY=" + QByteArray(c.y) + "\n")) << settingsBytes().constData();
        program.reset();
        processEvents();
    }
}

TEST_F(Unhide, OtherArgumentsStartNormally)
{
    for (const char* argument : { "unhide ", "UNHIDE", "Unhide", "unhide now" }) {
        SCOPED_TRACE(argument);
        framework = std::make_unique<fw::Framework>(timers, display);
        start(QString::fromLatin1(argument));
        EXPECT_FALSE(framework->endRequested());
        EXPECT_FALSE(fileHasUnhideKey());
        EXPECT_EQ(fileKey("firstTimeRun"), "false");
        EXPECT_TRUE(form().IsVisible());
        EXPECT_TRUE(settingsTimer().enabled());
        program.reset();
        processEvents();
    }
}

TEST_F(Unhide, SecondCopyWithUnhideShowsTheRunningWidget)
{
    writeSettings("hidingTime=1\n");
    start();
    menu().mnuHideWidget->trigger();

    {
        ManualTimerFactory otherTimers;
        fw::Framework otherCairo(otherTimers, display);
        RecordingShell otherShell;
        ambrel::Program other({ otherCairo, boxes, otherShell, sounds, display, folders, dataFolder, autostart,
                                  fileDialogs, fontDialogs, programPath },
            QStringLiteral("unhide"));
        other.main_routine();
        EXPECT_TRUE(otherCairo.endRequested());
        processEvents(); // the other copy's windows go before its timers do
    }
    EXPECT_FALSE(framework->endRequested());
    EXPECT_TRUE(face().Hidden());
    EXPECT_EQ(fileKey("unhide"), "true");

    settingsTimer().fire();
    EXPECT_FALSE(face().Hidden());
    EXPECT_FALSE(fileHasUnhideKey());
}

TEST_F(Unhide, RequestLeftInTheFileIsTakenAtTheFirstTickOfTheNextStart)
{
    writeSettings("firstTimeRun=false\n");
    start(QStringLiteral("unhide"));
    program.reset();
    processEvents();

    // The copy that ended asked its framework to end; the next start is a new process.
    framework = std::make_unique<fw::Framework>(timers, display);
    start();
    EXPECT_EQ(fileKey("unhide"), "true");
    settingsTimer().fire();
    EXPECT_FALSE(fileHasUnhideKey());
    EXPECT_FALSE(face().Hidden());
}

} // namespace
