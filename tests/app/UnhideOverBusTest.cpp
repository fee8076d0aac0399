#include "app/EarlyStart.h"
#include "commands/MenuForm.h"
#include "commands/Windows.h"
#include "fixtures/ProgramFixture.h"
#include "platform/settings/PrivateProfile.h"
#include "widget/cwTovin.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <functional>

using namespace testsupport;

namespace {

// A running widget that a second copy's "unhide" reaches over the instance bus, so the
// hidden face comes back without waiting for the settings timer.
class UnhideOverBus : public ProgramFixture {
protected:
    void startListening(const QString& argument = {})
    {
        program
            = std::make_unique<ambrel::Program>(ambrel::Services { *framework, boxes, shell, sounds, display, folders,
                                                    dataFolder, autostart, fileDialogs, fontDialogs, programPath },
                argument, &bus);
        program->main_routine();
        // The bus is joined once the face is on the screen, not before.
        EXPECT_EQ(bus.listened, 0);
        processEvents();
        processEvents();
    }
    void hide()
    {
        menu().mnuHideWidget->trigger();
        ASSERT_TRUE(face().Hidden());
    }
    void requestInFile()
    {
        ASSERT_TRUE(platform::PrivateProfile::write(
            QStringLiteral("Software\\Ambrel"), QStringLiteral("unhide"), QStringLiteral("true"), settingsFile()));
    }
    // A second copy started with "unhide" on its own bus, which hands its question on as
    // onAsk says.
    void runUnhideCopy(RecordingInstanceBus& otherBus)
    {
        ManualTimerFactory otherTimers;
        fw::Framework otherCairo(otherTimers, display);
        RecordingShell otherShell;
        ambrel::Program other({ otherCairo, boxes, otherShell, sounds, display, folders, dataFolder, autostart,
                                  fileDialogs, fontDialogs, programPath },
            QStringLiteral("unhide"), &otherBus);
        other.main_routine();
        EXPECT_TRUE(otherCairo.endRequested());
        processEvents(); // the other copy's windows go before its timers do
    }

    RecordingInstanceBus bus;
};

TEST_F(UnhideOverBus, QuestionShowsTheHiddenFaceAtOnceAndRemovesTheRequest)
{
    writeSettings("hidingTime=1\nopacity=90\n");
    startListening();
    EXPECT_EQ(bus.listened, 1);
    hide();
    requestInFile();

    ASSERT_TRUE(bus.request());
    EXPECT_FALSE(face().Hidden());
    EXPECT_DOUBLE_EQ(face().opacity(), 0.9);
    EXPECT_FALSE(settingsBytes().contains("unhide="));
    EXPECT_TRUE(settingsBytes().contains("widgetHidden=0\n")) << settingsBytes().constData();
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(UnhideOverBus, QuestionWithoutARequestInTheFileChangesNothing)
{
    // The question only makes the widget look at its file: it is no request of its own.
    writeSettings("hidingTime=1\n");
    startListening();
    hide();
    const QByteArray before = settingsBytes();

    ASSERT_TRUE(bus.request());
    EXPECT_TRUE(face().Hidden());
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(UnhideOverBus, ReloadListensAgainAndTheNewWidgetAnswers)
{
    writeSettings("hidingTime=1\n");
    startListening();
    program->lifecycle().reloadWidget();
    // The reload itself, then the new widget's first frame.
    for (int i = 0; i < 3; ++i)
        processEvents();
    EXPECT_EQ(bus.listened, 2);
    hide();
    requestInFile();

    ASSERT_TRUE(bus.request());
    EXPECT_FALSE(face().Hidden());
    EXPECT_FALSE(settingsBytes().contains("unhide="));
}

TEST_F(UnhideOverBus, UnhideCopyAsksOnceTheRequestIsInTheFileAndNeverListens)
{
    writeSettings("hidingTime=1\n");
    startListening();
    hide();

    RecordingInstanceBus otherBus;
    QString requestWhenAsked;
    otherBus.onAsk = [&] {
        requestWhenAsked = fileKey(QStringLiteral("unhide"));
        bus.request();
    };
    runUnhideCopy(otherBus);

    EXPECT_EQ(otherBus.asked, 1);
    EXPECT_EQ(otherBus.listened, 0);
    EXPECT_EQ(requestWhenAsked, "true");
    // Shown and taken without a single timer tick.
    EXPECT_FALSE(face().Hidden());
    EXPECT_FALSE(settingsBytes().contains("unhide="));
    EXPECT_FALSE(framework->endRequested());
}

TEST_F(UnhideOverBus, WithoutABusTheRequestWaitsInTheFileForTheTimer)
{
    bus.reachable = false;
    writeSettings("hidingTime=1\n");
    startListening();
    hide();

    RecordingInstanceBus otherBus;
    otherBus.reachable = false;
    runUnhideCopy(otherBus);

    EXPECT_EQ(otherBus.asked, 1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(face().Hidden());
    EXPECT_EQ(fileKey(QStringLiteral("unhide")), "true");
    settingsTimer().fire();
    EXPECT_FALSE(face().Hidden());
    EXPECT_FALSE(settingsBytes().contains("unhide="));
}

TEST_F(UnhideOverBus, QuestionAfterCloseLeavesTheRequestForTheNextStart)
{
    writeSettings("hidingTime=1\n");
    startListening();
    program->lifecycle().Form_Unload();
    processEvents();
    requestInFile();

    bus.request();
    EXPECT_EQ(fileKey(QStringLiteral("unhide")), "true");
}

} // namespace

// The settings then agree with what the user sees, as after unhide: nothing else is written.
TEST_F(UnhideOverBus, SecondPlainStartShowsTheHiddenFaceAndStoresItShown)
{
    writeSettings("hidingTime=1\nopacity=90\n");
    startListening();
    hide();
    QByteArray expected = settingsBytes();
    ASSERT_TRUE(expected.contains("widgetHidden=1\n"));
    expected.replace("widgetHidden=1\n", "widgetHidden=0\n");

    ASSERT_TRUE(bus.requestShow());
    EXPECT_FALSE(face().Hidden());
    EXPECT_DOUBLE_EQ(face().opacity(), 0.9);
    EXPECT_EQ(settingsBytes(), expected);
    EXPECT_TRUE(boxes.shown.empty());
    // A visible widget stays as it is.
    ASSERT_TRUE(bus.requestShow());
    EXPECT_FALSE(face().Hidden());
    EXPECT_EQ(settingsBytes(), expected);
}

TEST_F(UnhideOverBus, UnhideFromATerminalStoresTheRequestThenAsks)
{
    // The "unhide" start that makes no window: the file first, then the question.
    writeSettings("hidingTime=1\n");
    RecordingInstanceBus otherBus;
    QString requestWhenAsked;
    otherBus.onAsk = [&] { requestWhenAsked = fileKey(QStringLiteral("unhide")); };
    EXPECT_EQ(ambrel::requestUnhide(folders.appData(), otherBus), 0);
    EXPECT_EQ(otherBus.asked, 1);
    EXPECT_EQ(requestWhenAsked, "true");
    EXPECT_EQ(otherBus.listened, 0);

    // Nobody to ask: the request waits in the file all the same.
    RecordingInstanceBus noBus;
    noBus.reachable = false;
    writeSettings("");
    EXPECT_EQ(ambrel::requestUnhide(folders.appData(), noBus), 0);
    EXPECT_EQ(fileKey(QStringLiteral("unhide")), "true");
}

TEST_F(UnhideOverBus, UnhideFromATerminalThatCannotStoreItsRequestFailsAndAsksNobody)
{
    struct Case {
        const char* name;
        std::function<void(const QString& settings)> spoil;
    };
    const Case cases[] = {
        { "a folder at the settings path",
            [](const QString& settings) {
                QFile::remove(settings);
                QDir().mkpath(settings);
            } },
        { "a file over 1 MiB",
            [](const QString& settings) {
                QFile file(settings);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(platform::PrivateProfile::MaxFileSize + 1, 'x'));
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("");
        QDir(settingsFile()).removeRecursively();
        c.spoil(settingsFile());
        RecordingInstanceBus otherBus;
        EXPECT_EQ(ambrel::requestUnhide(folders.appData(), otherBus), 1);
        EXPECT_EQ(otherBus.asked, 0);
        QDir(settingsFile()).removeRecursively();
        QFile::remove(settingsFile());
    }
}
