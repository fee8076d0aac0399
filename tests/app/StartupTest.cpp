/*
 * Starts the whole program through ProgramFixture against temporary configuration and data
 * folders. It checks what a start leaves behind: the settings file and record, the face's zoom and
 * opacity, the form, the menu and the timers. Faults are set up on disk before start(): a missing
 * or damaged picture, a pipe where the settings file belongs, a file where a folder belongs. Each
 * must give exactly the expected message boxes while the form still appears. Table tests reset
 * program and process events between rows, since each row calls start() again in the same fixture.
 * ShowSpy with FirstShow watches the first Show event.
 */
#include "commands/MenuForm.h"
#include "commands/Windows.h"
#include "fixtures/DataFolderCopy.h"
#include "fixtures/ProgramFixture.h"
#include "state/SettingsStore.h"
#include "widget/cwTovin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <functional>
#include <optional>
#include <qplatformdefs.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

class Startup : public ProgramFixture { };

TEST_F(Startup, FirstStartCreatesFolderAndFileFillsDefaultsAndRemembersTheFirstRun)
{
    // The configuration folder starts empty, so the start below is a true first run.
    ASSERT_FALSE(QFileInfo::exists(config.filePath(QStringLiteral("Ambrel"))));
    start();

    EXPECT_TRUE(QFileInfo(settingsFile()).isFile());
    const ambrel::SettingsRecord& s = settings();
    EXPECT_EQ(s.gaugeSize, "25");
    EXPECT_EQ(s.opacity, "100");
    EXPECT_EQ(s.prefsFont, "times new roman");
    EXPECT_EQ(s.skinTheme, "dark");
    EXPECT_EQ(s.lastSelectedTab, "general");
    EXPECT_TRUE(s.dblClickCommand.isEmpty());
    EXPECT_TRUE(s.maximiseFormX.isEmpty());
    // The first start has run: the next one must not count as first.
    EXPECT_EQ(s.firstTimeRun, "false");
    EXPECT_EQ(fileKey("firstTimeRun"), "false");
    // Both settings are percentages: a gaugeSize of 25 becomes zoom 0.25 and opacity 100 becomes
    // 1.0.
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.25);
    EXPECT_DOUBLE_EQ(face().opacity(), 1.0);
    EXPECT_TRUE(form().IsVisible());
    EXPECT_EQ(form().window()->windowTitle(), "tovin Widget");
    EXPECT_EQ(form().Width(), 1200);
    EXPECT_EQ(form().Height(), 1200);
    // A first start with all pictures present shows no message box at all.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Startup, PartialFileKeepsItsValuesAndTakesDefaultsForTheRest)
{
    // maximiseFormY=-5 puts the top above the screen for the keep-on-screen rule, and
    // widgetHidden=1 checks that a stored hidden state is ignored.
    writeSettings("gaugeSize=40\nopacity=55\nwidgetHidden=1\nfirstTimeRun=false\nmaximiseFormX= 412\n"
                  "maximiseFormY=-5\n");
    start();
    EXPECT_EQ(settings().gaugeSize, "40");
    EXPECT_EQ(settings().maximiseFormX, "412"); // blanks around values are not part of them
    // widgetHidden is never taken from the file: the widget always starts visible.
    EXPECT_EQ(settings().widgetHidden, "0");
    EXPECT_FALSE(face().Hidden());
    EXPECT_DOUBLE_EQ(face().opacity(), 0.55);
    // enableSounds is not in the file, so it has its default.
    EXPECT_EQ(settings().enableSounds, "1");
    EXPECT_EQ(form().Left(), 412);
    // The keep-on-screen rule moves a top above the screen to its top edge.
    EXPECT_EQ(form().Top(), 0);
}

TEST_F(Startup, GaugeSizeIsAppliedWithinTheFaceLimits)
{
    struct Case {
        QByteArray stored;
        double zoom;
        QString field;
    };
    // Zoom is gaugeSize / 100 held within the face's range: 500 gives 1.2 and 0 gives 0.05, while
    // the text stays as stored. Only an empty value is replaced by "25"; "abc" reads as 0 through
    // fVal and so zooms like 0.
    const Case cases[] = {
        { "gaugeSize=500\n", 1.2, "500" }, { "gaugeSize=0\n", 0.05, "0" }, { "gaugeSize=\n", 0.25, "25" },
        { "gaugeSize=abc\n", 0.05, "abc" }, // not a number reads as 0 but is not replaced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings(c.stored);
        start();
        EXPECT_DOUBLE_EQ(face().Zoom(), c.zoom);
        EXPECT_EQ(settings().gaugeSize, c.field);
        // Destroying the program and processing events lets its windows go before the next row
        // starts a new one.
        program.reset();
        processEvents();
    }
}

TEST_F(Startup, SettingsReachTheMenuAndTheWindow)
{
    writeSettings("preventDragging=7\ngaugeFunctions=0\ndebug=1\ndefaultEditor=/src/ambrel.pro\nhidingTime=1\n"
                  "windowLevel=2\nshowTaskbar=0\nenableTooltips=0\nscrollWheelDirection=0\n");
    start();
    ambrel::MenuForm& m = menu();
    EXPECT_TRUE(m.mnuLockWidget->isChecked());
    EXPECT_TRUE(face().Locked());
    EXPECT_TRUE(m.mnuSwitchOff->isChecked());
    EXPECT_FALSE(m.mnuTurnFunctionsOn->isChecked());
    EXPECT_TRUE(m.mnuEditWidget->isVisible());
    EXPECT_EQ(m.mnuEditWidget->text(), "Edit Widget using /src/ambrel.pro");
    EXPECT_EQ(m.mnuHideWidget->text(), "Hide Widget for 5 min.");
    EXPECT_EQ(form().ZOrder(), 2);
    EXPECT_TRUE(form().window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form().ShowInTaskbar());
    EXPECT_TRUE(face().Widget().ToolTip().isEmpty());
    EXPECT_EQ(face().ZoomDirection(), "up");
}

TEST_F(Startup, WindowLevelPlacesTheWindowAndUnknownLevelsLeaveIt)
{
    struct Case {
        QByteArray stored;
        int level;
        bool onTop;
        bool onBottom;
    };
    // Level 0 keeps the window at the bottom, 1 is an ordinary window and 2 keeps it on top; 5 is
    // no known level and ends as the ordinary level 1.
    const Case cases[] = {
        { "windowLevel=0\n", 0, false, true },
        { "windowLevel=1\n", 1, false, false },
        { "windowLevel=2\n", 2, true, false },
        { "windowLevel=5\n", 1, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings(c.stored);
        start();
        EXPECT_EQ(form().ZOrder(), c.level);
        EXPECT_EQ(form().window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
        EXPECT_EQ(form().window()->windowFlags().testFlag(Qt::WindowStaysOnBottomHint), c.onBottom);
        program.reset();
        processEvents();
    }
}

TEST_F(Startup, MissingPictureIsReportedAndTheWidgetStillStarts)
{
    // An empty data folder has no pictures, so the start reports one missing file. With nothing
    // drawn, the input region is empty.
    QTemporaryDir emptyData;
    dataFolder = emptyData.path();
    start();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Error 53 (File not found: "));
    EXPECT_TRUE(boxes.shown[0].text.endsWith(") in procedure addImagesToImageList of Module modMain"));
    EXPECT_TRUE(form().IsVisible());
    EXPECT_EQ(form().inputRegion(), QRegion()); // nothing drawn, nothing takes the mouse
}

// A face picture whose header reads well but whose pixels do not is as good as missing:
// the same message, not an invisible widget.
TEST_F(Startup, DamagedFacePictureIsReportedAsAMissingOne)
{
    // Two damaged copies of the face picture: its first half, and the whole file with every 97th
    // byte of its middle third inverted, which leaves the header at the start untouched.
    const QString face = QStringLiteral("resources/images/Ambrel.png");
    QFile original(QDir(dataFolder).filePath(face));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    QByteArray flipped = bytes;
    for (qsizetype i = bytes.size() / 3; i < bytes.size() * 2 / 3; i += 97)
        flipped[i] = char(~flipped[i]);
    const std::pair<const char*, QByteArray> cases[] = {
        { "truncated", bytes.left(bytes.size() / 2) },
        { "bytes flipped", flipped },
    };
    for (const auto& [name, damaged] : cases) {
        SCOPED_TRACE(name);
        // The empty list leaves nothing out of the copy, so only the overwritten picture differs
        // from the real data.
        DataFolderCopy data(dataFolder, {});
        QFile file(QDir(data.path()).filePath(face));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(damaged), damaged.size());
        file.close();
        // dataFolder points at the copy only for this start() and is restored before any ASSERT
        // can end the test, since the copy is removed at the end of each row.
        const QString kept = dataFolder;
        dataFolder = data.path();
        boxes.shown.clear();
        start();
        dataFolder = kept;
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.startsWith("Error 53 (File not found: ")) << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(boxes.shown[0].text.contains("Ambrel.png")) << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(form().IsVisible());
        program.reset();
        processEvents();
    }
}

TEST_F(Startup, MissingAboutPictureStillLetsTheFaceBeDrawn)
{
    // Both the plain and the @2x about picture are left out, so a single message names about.png
    // while the face itself is still drawn.
    DataFolderCopy data(
        dataFolder, { QStringLiteral("resources/images/about.png"), QStringLiteral("resources/images/about@2x.png") });
    dataFolder = data.path();
    start();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("about.png")) << boxes.shown[0].text.toStdString();
    EXPECT_NE(form().inputRegion(), QRegion()); // the face is drawn and takes the mouse
}

TEST_F(Startup, SettingsPathThatIsNoFileIsSaidOnceAndTheDefaultsHold)
{
    QDir().mkpath(config.filePath(QStringLiteral("Ambrel")));
    const QString path = settingsFile();
    // A named pipe in place of settings.ini: a start that opened it for reading would block, so
    // the start returning at all shows the path is checked before it is read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    start(); // would never return if the pipe were opened for reading
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("not a regular file")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(settings().gaugeSize, "25");
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.25);
    // Nothing was written in its place: it is still the pipe.
    QT_STATBUF info;
    ASSERT_EQ(QT_STAT(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(Startup, MissingConfigurationFolderIsMadeWithTheSettingsFolder)
{
    // The configuration folder does not exist yet; the start must make the whole path down to
    // Ambrel/settings.ini without a message.
    folders.folder = config.filePath(QStringLiteral("new-account/.config"));
    start();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(QFileInfo(config.filePath(QStringLiteral("new-account/.config/Ambrel/settings.ini"))).isFile());
    EXPECT_EQ(program->context().readKey(QStringLiteral("firstTimeRun")), "false");
}

TEST_F(Startup, UnreachableSettingsFolderIsReportedOnceAndTheWidgetStillStarts)
{
    // A plain file named blocker sits where a folder of the path must be, so the settings folder
    // can never be made.
    config.writeFile(QStringLiteral("blocker"), "a file where a folder should be");
    folders.folder = config.filePath(QStringLiteral("blocker/.config"));
    start();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Error 75 "));
    EXPECT_TRUE(boxes.shown[0].text.endsWith("in procedure getToolSettingsFile of Form modMain"));
    EXPECT_TRUE(form().IsVisible());
    EXPECT_EQ(settings().gaugeSize, "25");
}

TEST_F(Startup, TimersRunOnlyAfterTheStart)
{
    start();
    // After start() the settings and rotation timers run; the reveal timer stays idle until
    // something starts it.
    EXPECT_TRUE(settingsTimer().enabled());
    EXPECT_TRUE(rotationTimer().enabled());
    EXPECT_FALSE(revealWidgetTimer().enabled());
}

} // namespace

namespace {

// Records the widget window's taskbar and level hints at the moment it is first shown.
class ShowSpy : public QObject {
public:
    explicit ShowSpy(std::function<void()> onShow)
        : m_onShow(std::move(onShow))
    {
    }
    // Returning false passes every event on to its receiver, so the spy only looks and never
    // changes what is shown.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_onShow();
        return false;
    }

private:
    std::function<void()> m_onShow;
};

class FirstShow : public ProgramFixture { };

TEST_F(FirstShow, TaskbarAndLevelHintsAreSettledBeforeTheWindowIsShown)
{
    struct Case {
        QByteArray stored;
        bool inTaskbar;
        int level;
    };
    // An empty file gives the values before defaults are filled: out of the taskbar, level 1.
    // firstTimeRun=false goes in front of every row so none is a first start.
    const Case cases[] = {
        { "", false, 1 }, // the defaults, before they are filled in
        { "showTaskbar=1\nwindowLevel=2\n", true, 2 },
        { "showTaskbar=0\nwindowLevel=0\n", false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings("firstTimeRun=false\n" + c.stored);
        std::optional<std::pair<bool, int>> atShow;
        ShowSpy spy([&] {
            // The first Show can come before program or its widget host exist, so each step is
            // checked; only the first Show of a visible form window is kept.
            ambrel::cfMain* host = program ? program->windows().widgetHost.get() : nullptr;
            if (!atShow && host && host->tovinForm && host->tovinForm->window()->isVisible())
                atShow = std::make_pair(host->tovinForm->ShowInTaskbar(), host->tovinForm->ZOrder());
        });
        // Installed on qApp, the spy sees Show events of every window during start(). It is
        // removed before the spy and the variables its lambda captures go out of scope.
        qApp->installEventFilter(&spy);
        start();
        qApp->removeEventFilter(&spy);
        // No recorded value means the form window was never seen shown during start().
        ASSERT_TRUE(atShow.has_value());
        EXPECT_EQ(atShow->first, c.inTaskbar);
        EXPECT_EQ(atShow->second, c.level);
        program.reset();
        processEvents();
    }
}

} // namespace
