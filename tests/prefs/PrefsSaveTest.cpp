/*
 * Tests the Save, Cancel and Help buttons of the preferences window against the settings record in
 * memory and the settings file. Each test writes a settings file, starts the program, opens the
 * window and changes controls, then saves by a click or by btnSave_Click and reads back settings()
 * and fileKey(). The tests cover the values written, the order of keys in the file, a missing
 * file, a file that cannot grow, stored values the window rejects, and changes made before the
 * window opens that its Save must not undo. kBoxes pairs each check box with its SettingsRecord
 * member so loops can set and check all of them alike.
 */
#include "commands/MenuForm.h"
#include "fixtures/Controls.h"
#include "fixtures/DataFolderCopy.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"
#include "widget/cwTovin.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>

using namespace testsupport;
using ambrel::SettingsRecord;
using ambrel::tovinPrefs;

namespace {

using R = SettingsRecord;

// Check box object name paired with a pointer to the SettingsRecord member it saves to;
// settingKey() gives the file key for each member.
const std::pair<const char*, QString R::*> kBoxes[] = {
    { "chkEnableTooltips", &R::enableTooltips },
    { "chkEnableBalloonTooltips", &R::enableBalloonTooltips },
    { "chkShowTaskbar", &R::showTaskbar },
    { "chkGaugeFunctions", &R::gaugeFunctions },
    { "chkGenStartup", &R::startup },
    { "chkEnableSounds", &R::enableSounds },
    { "chkPreventDragging", &R::preventDragging },
    { "chkWidgetHidden", &R::widgetHidden },
    { "chkIgnoreMouse", &R::ignoreMouse },
};

class PrefsSave : public ProgramFixture {
protected:
    void startWith(const QByteArray& keyLines)
    {
        // Every test file begins with firstTimeRun=false, followed by the key lines the test
        // passes.
        writeSettings("firstTimeRun=false\n" + keyLines);
        start();
        prefs = showPrefs();
    }
    // Drops the program, lets its pending events run and starts it again from the same settings
    // file, so the window shows only what was stored.
    void restart()
    {
        program.reset();
        processEvents();
        start();
        prefs = showPrefs();
    }
    // The keys of the file in their order, the section line first.
    QStringList fileLines() const
    {
        QStringList lines;
        for (const QByteArray& line : settingsBytes().split('\n'))
            if (!line.isEmpty())
                lines.append(QString::fromUtf8(line.left(line.indexOf('=') < 0 ? line.size() : line.indexOf('='))));
        return lines;
    }

    // Null until showPrefs has run, and again whenever it returns null.
    tovinPrefs* prefs = nullptr;
};

TEST_F(PrefsSave, CopiesEveryListSliderTextAndClearedBoxIntoTheSettingsAndTheFile)
{
    // The stored position is 1, so the first row's choice of index 0 differs from it.
    startWith("widgetPosition=1\n");
    ASSERT_NE(prefs, nullptr);
    // Every box is cleared here, so each is expected as "0" in the record and in the file after
    // the save.
    for (const auto& [box, field] : kBoxes)
        control<QCheckBox>(prefs, box)->setChecked(false);
    // One row per control: how to change it, the member it should reach and the string expected in
    // both the record and the file.
    struct Row {
        std::function<void()> set;
        QString R::*field;
        QString value;
    };
    const Row rows[] = {
        // The position list first: it leaves the locks below free to change.
        { [&] { control<QComboBox>(prefs, "cmbWidgetPosition")->setCurrentIndex(0); }, &R::widgetPosition, "0" },
        { [&] { control<QSlider>(prefs, "sliGaugeSize")->setValue(150); }, &R::gaugeSize, "150" },
        { [&] { control<QComboBox>(prefs, "cmbScrollWheelDirection")->setCurrentIndex(0); }, &R::scrollWheelDirection,
            "0" },
        { [&] { control<QComboBox>(prefs, "cmbDebug")->setCurrentIndex(1); }, &R::debug, "1" },
        { [&] { control<QLineEdit>(prefs, "txtDblClickCommand")->setText("gedit notes.txt"); }, &R::dblClickCommand,
            "gedit notes.txt" },
        { [&] { control<QLineEdit>(prefs, "txtOpenFile")->setText("/home/amber/a.txt"); }, &R::openFile,
            "/home/amber/a.txt" },
        { [&] { control<QLineEdit>(prefs, "txtDefaultEditor")->setText("/src/ambrel/CMakeLists.txt"); },
            &R::defaultEditor, "/src/ambrel/CMakeLists.txt" },
        { [&] { control<QComboBox>(prefs, "cmbAspectHidden")->setCurrentIndex(1); }, &R::aspectHidden, "1" },
        { [&] { control<QComboBox>(prefs, "cmbWidgetLandscape")->setCurrentIndex(1); }, &R::widgetLandscape, "1" },
        { [&] { control<QComboBox>(prefs, "cmbWidgetPortrait")->setCurrentIndex(1); }, &R::widgetPortrait, "1" },
        { [&] { control<QLineEdit>(prefs, "txtLandscapeHoffset")->setText("11"); }, &R::landscapeHoffset, "11" },
        { [&] { control<QLineEdit>(prefs, "txtLandscapeVoffset")->setText("22"); }, &R::landscapeYoffset, "22" },
        { [&] { control<QLineEdit>(prefs, "txtPortraitHoffset")->setText("33"); }, &R::portraitHoffset, "33" },
        { [&] { control<QLineEdit>(prefs, "txtPortraitYoffset")->setText("44"); }, &R::portraitYoffset, "44" },
        { [&] { control<QLineEdit>(prefs, "txtPrefsFont")->setText("DejaVu Sans"); }, &R::prefsFont, "DejaVu Sans" },
        { [&] { control<QLineEdit>(prefs, "txtPrefsFontSize")->setText("12"); }, &R::prefsFontSize, "12" },
        { [&] { control<QComboBox>(prefs, "cmbWindowLevel")->setCurrentIndex(0); }, &R::windowLevel, "0" },
        { [&] { control<QSlider>(prefs, "sliOpacity")->setValue(70); }, &R::opacity, "70" },
        { [&] { control<QComboBox>(prefs, "cmbHidingTime")->setCurrentIndex(3); }, &R::hidingTime, "3" },
    };
    for (const Row& row : rows)
        row.set();
    // The edits must have enabled Save, or the click below would do nothing on a disabled button.
    ASSERT_TRUE(control<QPushButton>(prefs, "btnSave")->isEnabled());

    control<QPushButton>(prefs, "btnSave")->click();
    for (const Row& row : rows) {
        // The key is read from the member pointer, so the trace names the setting that failed.
        const QString key = ambrel::settingKey(row.field);
        SCOPED_TRACE(key.toStdString());
        // settings().*row.field reads the member through the pointer; every value is stored as a
        // string, e.g. slider value 150 as "150".
        EXPECT_EQ(settings().*row.field, row.value);
        EXPECT_EQ(fileKey(key), row.value);
    }
    for (const auto& [box, field] : kBoxes) {
        const QString key = ambrel::settingKey(field);
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(settings().*field, "0");
        EXPECT_EQ(fileKey(key), "0");
    }
    // chkGenStartup was cleared, so the last autostart request must switch login start off for
    // programPath.
    ASSERT_FALSE(autostart.requests.empty());
    EXPECT_EQ(autostart.requests.back(), std::make_pair(false, programPath));
    // After a save, Save stays disabled until the next change.
    EXPECT_FALSE(control<QPushButton>(prefs, "btnSave")->isEnabled());
    // The widget follows at once.
    EXPECT_DOUBLE_EQ(face().Zoom(), 1.2);
    EXPECT_EQ(form().ZOrder(), 0);
    // debug was set to 1 above; the menu's edit entry is then expected to be visible.
    EXPECT_TRUE(menu().mnuEditWidget->isVisible());
}

TEST_F(PrefsSave, CheckedBoxIsStoredAsOneAndStartsTheWidgetAtLogin)
{
    // The file starts with these keys at 0, so checking the boxes changes stored values.
    startWith("startup=0\nenableTooltips=0\nenableBalloonTooltips=0\nshowTaskbar=0\ngaugeFunctions=0\n"
              "enableSounds=0\n");
    ASSERT_NE(prefs, nullptr);
    for (const auto& [box, field] : kBoxes)
        control<QCheckBox>(prefs, box)->setChecked(true);
    // Called directly, so this save does not depend on the button being enabled.
    prefs->btnSave_Click();
    for (const auto& [box, field] : kBoxes) {
        const QString key = ambrel::settingKey(field);
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(settings().*field, "1");
        EXPECT_EQ(fileKey(key), "1");
    }
    ASSERT_FALSE(autostart.requests.empty());
    // Checking chkGenStartup makes the last autostart request switch login start on.
    EXPECT_EQ(autostart.requests.back(), std::make_pair(true, programPath));
    // Reopened, the boxes are plainly checked, not grey.
    restart();
    ASSERT_NE(prefs, nullptr);
    for (const auto& [box, field] : kBoxes) {
        if (field != &R::widgetHidden) { // never taken from the file
            EXPECT_EQ(control<QCheckBox>(prefs, box)->checkState(), Qt::Checked)
                << ambrel::settingKey(field).toStdString();
        }
    }
}

// Save's fixed order comes first, as files written before hold it; then every other setting
// of the binding table once, in the load's order, the four offsets among them.
TEST_F(PrefsSave, WritesTheKeysInItsOrderThenTheOtherBoundSettings)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    // Emptying the file first means every line read back was written by this save.
    QFile(settingsFile()).resize(0);
    prefs->btnSave_Click();
    // The section line first, then the keys in Save's fixed order.
    const QStringList head = { "[Software\\Ambrel]", "enableTooltips", "enableBalloonTooltips", "showTaskbar",
        "gaugeSize", "scrollWheelDirection", "gaugeFunctions", "tovinSelection", "aspectHidden", "widgetPosition",
        "widgetLandscape", "widgetPortrait", "prefsFont", "prefsFontSize", "prefsFontItalics", "prefsFontColour",
        "windowLevel", "preventDragging", "opacity", "widgetHidden", "hidingTime", "ignoreMouse", "startup",
        "enableSounds", "lastSelectedTab", "debug", "dblClickCommand", "openFile", "defaultEditor", "maximiseFormX",
        "maximiseFormY" };
    const QStringList lines = fileLines();
    // At least the head must be present before the slices below are compared.
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(lines.mid(0, head.size()), head);

    QStringList rest;
    // The expected tail follows the binding table in order, skipping rows without a field, keys
    // already in the head and repeats, so each key appears once.
    for (const ambrel::Binding& row : prefs->bindings()) {
        const QString key = row.field ? ambrel::settingKey(row.field) : QString();
        if (!key.isEmpty() && !head.contains(key) && !rest.contains(key))
            rest.append(key);
    }
    // The tail must hold exactly these keys in this order, with nothing after them.
    EXPECT_EQ(lines.mid(head.size()), rest);
    const QStringList offsets = { "landscapeHoffset", "landscapeYoffset", "portraitHoffset", "portraitYoffset" };
    QStringList offsetsWritten = rest;
    // Filtering the tail down to the offset keys checks that all four were written, in this order.
    offsetsWritten.removeIf([&](const QString& key) { return !offsets.contains(key); });
    EXPECT_EQ(offsetsWritten, offsets);
}

TEST_F(PrefsSave, TypedOffsetsSurviveARestart)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    // "-7" checks that a negative offset comes back exactly as typed.
    const std::pair<const char*, const char*> fields[] = {
        { "txtLandscapeHoffset", "101" },
        { "txtLandscapeVoffset", "-7" },
        { "txtPortraitHoffset", "303" },
        { "txtPortraitYoffset", "404" },
    };
    for (const auto& [field, text] : fields)
        control<QLineEdit>(prefs, field)->setText(text);
    prefs->btnSave_Click();
    // Restarting reloads the boxes from the file, so they show what the save stored.
    restart();
    ASSERT_NE(prefs, nullptr);
    for (const auto& [field, text] : fields)
        EXPECT_EQ(control<QLineEdit>(prefs, field)->text(), text);
    EXPECT_EQ(settings().landscapeYoffset, "-7");
}

TEST_F(PrefsSave, WithoutTheFileNothingIsWrittenButTheWidgetTakesTheSettings)
{
    startWith("gaugeSize=25\n");
    ASSERT_NE(prefs, nullptr);
    control<QSlider>(prefs, "sliGaugeSize")->setValue(60);
    control<QComboBox>(prefs, "cmbWindowLevel")->setCurrentIndex(2);
    control<QCheckBox>(prefs, "chkPreventDragging")->setChecked(true);
    // The file is removed after the edits; Save must not create it again.
    ASSERT_TRUE(QFile::remove(settingsFile()));

    prefs->btnSave_Click();
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    EXPECT_EQ(settings().gaugeSize, "60");
    EXPECT_EQ(settings().windowLevel, "2");
    // The record and the widget still take the values: size 60 gives zoom 0.6, level index 2 gives
    // stack order 2, and the dragging box locks the face and checks the menu's lock entry.
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.6);
    EXPECT_EQ(form().ZOrder(), 2);
    EXPECT_TRUE(face().Locked());
    EXPECT_TRUE(menu().mnuLockWidget->isChecked());
    EXPECT_FALSE(control<QPushButton>(prefs, "btnSave")->isEnabled());
}

TEST_F(PrefsSave, AFileThatCannotBeWrittenIsReportedKeepsEveryKeyAndLeavesSaveEnabled)
{
    startWith("gaugeSize=25\n");
    ASSERT_NE(prefs, nullptr);
    // Comments up to just below the file's size limit: the first keys of a Save replace
    // values of the same length, the later ones would grow the file past the limit.
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The padded file ends 40 bytes below 1 MiB; e.g. from 100 bytes, room is 1048576 - 100 - 40 =
    // 1048436, written as 1048435 semicolons and a newline.
    const qint64 room = 1024 * 1024 - file.size() - 40;
    file.write(QByteArray(room - 1, ';') + '\n');
    file.close();
    // Exact bytes before the save, compared whole afterwards.
    const QByteArray before = settingsBytes();
    control<QSlider>(prefs, "sliGaugeSize")->setValue(60);
    control<QCheckBox>(prefs, "chkEnableTooltips")->setChecked(false);
    // Messages from startup are cleared, so only what this save shows is counted.
    boxes.shown.clear();

    prefs->btnSave_Click();
    EXPECT_EQ(settingsBytes(), before); // no key at all, not the first few
    // Exactly one message, naming the file and the size limit.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Ambrel");
    EXPECT_TRUE(boxes.shown[0].text.contains(settingsFile())) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("larger than 1 MiB")) << boxes.shown[0].text.toStdString();
    // Nothing was stored, so Save stays enabled.
    EXPECT_TRUE(control<QPushButton>(prefs, "btnSave")->isEnabled());
    // The widget takes the settings all the same.
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.6);
}

TEST_F(PrefsSave, RejectedValueIsKeptAsStoredAndCostsNoOtherSetting)
{
    struct Case {
        const char* name;
        QByteArray rejected; // the key line the window cannot show
    };
    // The two cases put the rejected key at the two steps named by their traces.
    const Case cases[] = {
        { "an early step", "scrollWheelDirection=5" },
        { "the last step", "hidingTime=7" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass writes a fresh file with the rejected line first, then values that must come
        // through the save unchanged.
        startWith(c.rejected
            + "\ndebug=1\ndblClickCommand=gedit notes.txt\nopenFile=/home/amber/a.txt\n"
              "defaultEditor=/src/ambrel/CMakeLists.txt\nprefsFont=DejaVu Sans\nwidgetLandscape=1\nopacity=70\n");
        ASSERT_NE(prefs, nullptr);
        // One real edit, so the save also has a changed value to write next to the kept ones.
        control<QCheckBox>(prefs, "chkEnableSounds")->setChecked(false);
        prefs->btnSave_Click();
        const QString line = QString::fromLatin1(c.rejected);
        // The rejected key keeps its stored value; e.g. "scrollWheelDirection=5" splits into key
        // scrollWheelDirection and expected value 5.
        EXPECT_EQ(fileKey(line.section('=', 0, 0)), line.section('=', 1));
        const std::pair<const char*, const char*> kept[] = {
            { "dblClickCommand", "gedit notes.txt" },
            { "openFile", "/home/amber/a.txt" },
            { "defaultEditor", "/src/ambrel/CMakeLists.txt" },
            { "prefsFont", "DejaVu Sans" },
            { "widgetLandscape", "1" },
            { "opacity", "70" },
            { "enableSounds", "0" },
        };
        // The other stored values survive, and enableSounds holds the edit made above.
        for (const auto& [name, value] : kept)
            EXPECT_EQ(fileKey(QString::fromLatin1(name)), QString::fromUtf8(value)) << name;
        // Reset between passes so the next startWith starts a new program.
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsSave, UserChoiceReplacesARejectedValue)
{
    startWith("scrollWheelDirection=5\n");
    ASSERT_NE(prefs, nullptr);
    // A choice made in the list replaces the rejected stored value on the next save.
    control<QComboBox>(prefs, "cmbScrollWheelDirection")->setCurrentIndex(0);
    prefs->btnSave_Click();
    EXPECT_EQ(fileKey("scrollWheelDirection"), "0");
}

TEST_F(PrefsSave, DebugOffKeepsTheStoredEditorPath)
{
    startWith("debug=0\ndefaultEditor=/src/ambrel/CMakeLists.txt\n");
    ASSERT_NE(prefs, nullptr);
    // With debug off, the box shows exampleEditorPath() instead of the stored path.
    ASSERT_EQ(control<QLineEdit>(prefs, "txtDefaultEditor")->text(), tovinPrefs::exampleEditorPath());
    prefs->btnSave_Click();
    // Saving must not write that example over the stored path, in the file or in the record.
    EXPECT_EQ(fileKey("defaultEditor"), "/src/ambrel/CMakeLists.txt");
    EXPECT_EQ(settings().defaultEditor, "/src/ambrel/CMakeLists.txt");
    // Switching debug on shows the path, which Save stores as the box then holds it.
    control<QComboBox>(prefs, "cmbDebug")->setCurrentIndex(1);
    EXPECT_EQ(control<QLineEdit>(prefs, "txtDefaultEditor")->text(), "/src/ambrel/CMakeLists.txt");
    control<QLineEdit>(prefs, "txtDefaultEditor")->setText("/src/other/CMakeLists.txt");
    prefs->btnSave_Click();
    EXPECT_EQ(fileKey("defaultEditor"), "/src/other/CMakeLists.txt");
}

TEST_F(PrefsSave, CloseKeepsTheNewSizeOnTheWidgetButNotInTheSettings)
{
    startWith("gaugeSize=25\n");
    ASSERT_NE(prefs, nullptr);
    control<QSlider>(prefs, "sliGaugeSize")->setValue(70);
    // Cancel closes the window; after events run, the program holds no preferences window.
    prefs->btnCancel_Click();
    processEvents();
    EXPECT_EQ(program->windows().tovinPrefs, nullptr);
    // The slider already resized the face while it moved, and Cancel leaves that, while the record
    // and the file keep 25.
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.7);
    EXPECT_EQ(settings().gaugeSize, "25");
    EXPECT_EQ(fileKey("gaugeSize"), "25");
}

TEST_F(PrefsSave, HelpOpensTheHelpPageOrSaysItIsMissing)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    control<QPushButton>(prefs, "btnHelp")->click();
    // With the help folder present, the page is opened under dataFolder and no message is shown.
    EXPECT_EQ(shell.opened, QStringList { dataFolder + "/help/help.html" });
    EXPECT_TRUE(boxes.shown.empty());

    program.reset();
    processEvents();
    shell.opened.clear();
    // The restart uses a copy of the data folder made without help, so the page cannot be found
    // there.
    DataFolderCopy withoutHelp(dataFolder, { "help" });
    dataFolder = withoutHelp.path();
    start();
    prefs = showPrefs();
    ASSERT_NE(prefs, nullptr);
    control<QPushButton>(prefs, "btnHelp")->click();
    // Nothing is opened; one message names the missing file.
    EXPECT_TRUE(shell.opened.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The help file help.html is missing from the help folder.");
}

// The window is loaded hidden at start; what changes the settings before it is opened
// must show in it and must not be set back by its Save.
class PrefsStale : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The starting values that the wheel and the menu change before the window is opened.
        writeSettings("firstTimeRun=false\ngaugeSize=25\npreventDragging=0\n");
        start();
        // The window already exists, loaded hidden, before showPrefs is ever called.
        ASSERT_NE(prefsWindow(), nullptr);
    }
    // A point on the face scaled by its zoom, e.g. (75, 78) at zoom 0.25, so the wheel lands on
    // the face at any size.
    QPoint faceCentre() { return QPoint(qRound(300 * face().Zoom()), qRound(312 * face().Zoom())); }
};

TEST_F(PrefsStale, WheelStepShowsOnOpeningAndSaveKeepsIt)
{
    // One Ctrl+wheel notch of -120 writes gaugeSize 27 straight to the file, before the window is
    // shown.
    wheel(faceCentre(), -120, Qt::ControlModifier);
    ASSERT_EQ(fileKey("gaugeSize"), "27");

    tovinPrefs* prefs = showPrefs();
    ASSERT_NE(prefs, nullptr);
    // The slider shows 27 on opening, so the save writes 27 back, not the 25 loaded at start, and
    // the face keeps zoom 0.27.
    EXPECT_EQ(control<QSlider>(prefs, "sliGaugeSize")->value(), 27);
    prefs->btnSave_Click();
    EXPECT_EQ(fileKey("gaugeSize"), "27");
    EXPECT_EQ(settings().gaugeSize, "27");
    EXPECT_NEAR(face().Zoom(), 0.27, 1e-12);
}

TEST_F(PrefsStale, MenuLockShowsOnOpeningAndSaveKeepsTheWidgetLocked)
{
    // The menu's lock entry writes preventDragging=1 while the window is still hidden.
    menu().mnuLockWidget->trigger();
    ASSERT_EQ(fileKey("preventDragging"), "1");

    tovinPrefs* prefs = showPrefs();
    ASSERT_NE(prefs, nullptr);
    // Fully checked, not partly checked.
    EXPECT_EQ(control<QCheckBox>(prefs, "chkPreventDragging")->checkState(), Qt::Checked);
    prefs->btnSave_Click();
    EXPECT_TRUE(face().Locked());
    EXPECT_TRUE(menu().mnuLockWidget->isChecked());
    // The exact value Save writes for a checked box is CheckedBoxIsStoredAsOneAndStartsTheWidgetAtLogin's.
    EXPECT_EQ(fileKey("preventDragging"), "1");
}

} // namespace
