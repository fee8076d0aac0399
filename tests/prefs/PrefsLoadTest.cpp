/*
 * Tests how the preferences window fills its controls from the settings file when the program
 * starts, before the window is shown. controlsOf reads every setting-holding control into a map
 * from name to text. defaultState gives the map that a file with no settings produces, each test
 * lays its expected changes over that map, and expectControls compares the two. Further tests
 * check the list entries and slider ranges, the lock fields filled from the widget's place, the
 * debug list greying the project-file box, position by percent greying the locks, and a stored
 * hidden state being ignored at start. Tests that loop over cases start a fresh program for each
 * case and tear it down afterwards.
 */
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"
#include "widget/cwTovin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <map>
#include <string>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

// Every control that holds a setting, as the setting would read: a check box 0, 1 or 2 (grey),
// a list its index, a slider its value, a box its text.
using Controls = std::map<std::string, QString>;

// The check boxes, by name.
const char* const kChecks[] = {
    "chkGenStartup",
    "chkGaugeFunctions",
    "chkShowTaskbar",
    "chkEnableTooltips",
    "chkEnableBalloonTooltips",
    "chkEnableSounds",
    "chkIgnoreMouse",
    "chkPreventDragging",
    "chkWidgetHidden",
};
// The lists, by name.
const char* const kLists[] = {
    "cmbScrollWheelDirection",
    "cmbDebug",
    "cmbAspectHidden",
    "cmbWidgetPosition",
    "cmbWidgetLandscape",
    "cmbWidgetPortrait",
    "cmbWindowLevel",
    "cmbHidingTime",
};
// The sliders, by name.
const char* const kSliders[] = {
    "sliGaugeSize",
    "sliOpacity",
};
// The text boxes, by name.
const char* const kTexts[] = {
    "txtDblClickCommand",
    "txtOpenFile",
    "txtDefaultEditor",
    "txtPrefsFont",
    "txtPrefsFontSize",
    "txtLandscapeHoffset",
    "txtLandscapeVoffset",
    "txtPortraitHoffset",
    "txtPortraitYoffset",
};

// Turns a tri-state check box into the digit its setting stores, with 2 for the grey state. The
// trailing "?" is reached only by a state value outside the three enumerators.
QString checkText(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return QStringLiteral("0");
    case Qt::Checked:
        return QStringLiteral("1");
    case Qt::PartiallyChecked:
        return QStringLiteral("2");
    }
    return QStringLiteral("?");
}

// Covers exactly the names in the four arrays: 9 boxes, 8 lists, 2 sliders and 9 text boxes, 28 in
// all, the same count defaultState holds. A list reads as its current index, so -1 means no entry
// is selected.
Controls controlsOf(const tovinPrefs& p)
{
    Controls c;
    for (const char* name : kChecks)
        c[name] = checkText(control<QCheckBox>(&p, name));
    for (const char* name : kLists)
        c[name] = QString::number(control<QComboBox>(&p, name)->currentIndex());
    for (const char* name : kSliders)
        c[name] = QString::number(control<QSlider>(&p, name)->value());
    for (const char* name : kTexts)
        c[name] = control<QLineEdit>(&p, name)->text();
    return c;
}

// The controls after a load of a file that holds no settings.
Controls defaultState()
{
    // Lists read as the index of their entry. Wheel direction 1 is "down" and window level 1 is
    // "Normal", matching the entries checked in ListsHoldTheirEntries. The sliders start at size
    // 25 and opacity 100.
    return {
        { "chkGenStartup", "1" },
        { "chkGaugeFunctions", "1" },
        { "chkShowTaskbar", "0" },
        { "chkEnableTooltips", "1" },
        { "chkEnableBalloonTooltips", "1" },
        { "chkEnableSounds", "1" },
        { "chkIgnoreMouse", "0" },
        { "chkPreventDragging", "0" },
        { "chkWidgetHidden", "0" },
        { "cmbScrollWheelDirection", "1" },
        { "cmbDebug", "0" },
        { "cmbAspectHidden", "0" },
        { "cmbWidgetPosition", "0" },
        { "cmbWidgetLandscape", "0" },
        { "cmbWidgetPortrait", "0" },
        { "cmbWindowLevel", "1" },
        { "cmbHidingTime", "0" },
        { "sliGaugeSize", "25" },
        { "sliOpacity", "100" },
        { "txtDblClickCommand", "" },
        { "txtOpenFile", "" },
        // With debugging off the project-file box shows an example.
        { "txtDefaultEditor", tovinPrefs::exampleEditorPath() },
        { "txtPrefsFont", "times new roman" },
        { "txtPrefsFontSize", "8" },
        { "txtLandscapeHoffset", "" },
        { "txtLandscapeVoffset", "" },
        { "txtPortraitHoffset", "" },
        { "txtPortraitYoffset", "" },
    };
}

// The sizes are compared first, so an extra or missing control fails before the per-name loop.
// Each mismatch in the loop is reported with the control's name.
void expectControls(const Controls& actual, const Controls& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, value] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name;
        EXPECT_EQ(found->second, value) << name;
    }
}

// Collects a list's entry texts in index order, so they can be compared with an expected
// QStringList in one check.
QStringList entriesOf(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    return entries;
}

class PrefsLoad : public ProgramFixture {
protected:
    // Starts the program with these settings; the window is then loaded, hidden.
    tovinPrefs* startWith(const QByteArray& keyLines)
    {
        // Every file starts with firstTimeRun=false, followed by the case's key lines. prefsWindow
        // returns the window the start loaded, without showing it.
        writeSettings("firstTimeRun=false\n" + keyLines);
        start();
        return prefsWindow();
    }
    // The texts of the message boxes the fixture recorded as shown, in order, for comparing with a
    // case's expected messages.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& shown : boxes.shown)
            texts.append(shown.text);
        return texts;
    }
};

// The message a rejected value produces, naming the step of the load that failed. In the cases
// below, gauge size is step 2, wheel direction 3, debug 5, opacity 15 and hiding time 17.
QString lineError(int line)
{
    return QStringLiteral("Error 380 (Invalid property value) in procedure adjustPrefsControls of Form tovinPrefs on "
                          "line %1")
        .arg(line);
}

TEST_F(PrefsLoad, ControlsTakeTheStoredSettingsAndARejectedValueCostsNothingElse)
{
    // A case names the file's key lines, the controls that differ from defaultState, and the
    // message texts expected during the load.
    struct Case {
        const char* name;
        QByteArray stored;
        Controls changes;
        QStringList messages;
    };
    // In "every setting", preventDragging=0 and widgetPosition=0 equal the defaults, so they need
    // no entry in the changes. In the rejection cases a failing list is left at index -1, and a
    // failing slider at 100 whether the value lies above or below its range. With debug=1 and no
    // stored editor, the project-file box ends up empty. With two bad values only the first one's
    // line is reported, so the first failure is the only one shown while the load goes on.
    const Case cases[] = {
        { "no settings", "", {}, {} },
        { "every setting",
            "gaugeFunctions=0\nstartup=0\ngaugeSize=150\nscrollWheelDirection=0\nenableTooltips=0\n"
            "enableBalloonTooltips=0\nshowTaskbar=1\nenableSounds=0\ndebug=1\ndblClickCommand=gedit notes.txt\n"
            "openFile=/home/amber/a.txt\ndefaultEditor=/src/ambrel/CMakeLists.txt\nprefsFont=DejaVu Sans\n"
            "prefsFontSize=10\naspectHidden=1\nwidgetPosition=0\nwidgetLandscape=1\nwidgetPortrait=1\n"
            "landscapeHoffset=10\nlandscapeYoffset=20\nportraitHoffset=30\nportraitYoffset=40\nwindowLevel=2\n"
            "ignoreMouse=1\npreventDragging=0\nopacity=55\nwidgetHidden=1\nhidingTime=5\n",
            {
                { "chkGaugeFunctions", "0" },
                { "chkGenStartup", "0" },
                { "sliGaugeSize", "150" },
                { "cmbScrollWheelDirection", "0" },
                { "chkEnableTooltips", "0" },
                { "chkEnableBalloonTooltips", "0" },
                { "chkShowTaskbar", "1" },
                { "chkEnableSounds", "0" },
                { "cmbDebug", "1" },
                { "txtDblClickCommand", "gedit notes.txt" },
                { "txtOpenFile", "/home/amber/a.txt" },
                { "txtDefaultEditor", "/src/ambrel/CMakeLists.txt" },
                { "txtPrefsFont", "DejaVu Sans" },
                { "txtPrefsFontSize", "10" },
                { "cmbAspectHidden", "1" },
                { "cmbWidgetLandscape", "1" },
                { "cmbWidgetPortrait", "1" },
                { "txtLandscapeHoffset", "10" },
                { "txtLandscapeVoffset", "20" },
                { "txtPortraitHoffset", "30" },
                { "txtPortraitYoffset", "40" },
                { "cmbWindowLevel", "2" },
                { "chkIgnoreMouse", "1" },
                { "sliOpacity", "55" },
                // The widget always starts shown, whatever the file says.
                { "chkWidgetHidden", "0" },
                { "cmbHidingTime", "5" },
            },
            {} },
        // Numbers are read as the settings read them: the leading number, to the nearest whole.
        { "lenient numbers", "gaugeSize=60px\nopacity= 55.4\nwindowLevel=0.2\nenableSounds=0.4\nhidingTime=2.4\n",
            { { "sliGaugeSize", "60" }, { "sliOpacity", "55" }, { "cmbWindowLevel", "0" }, { "chkEnableSounds", "0" },
                { "cmbHidingTime", "2" } },
            {} },
        // A rejected value leaves its own control as designed, is reported once, by its
        // line, and every other control still takes its setting.
        { "hiding time beyond the list (the last step)", "hidingTime=7\n", { { "cmbHidingTime", "-1" } },
            { lineError(17) } },
        { "size beyond the slider", "gaugeSize=500\nstartup=0\n",
            { { "sliGaugeSize", "100" }, { "chkGenStartup", "0" } }, { lineError(2) } },
        { "size below the slider", "gaugeSize=4\n", { { "sliGaugeSize", "100" } }, { lineError(2) } },
        { "wheel direction beyond the list (an early step)", "scrollWheelDirection=5\nopacity=70\ndebug=1\n",
            { { "cmbScrollWheelDirection", "-1" }, { "sliOpacity", "70" }, { "cmbDebug", "1" },
                { "txtDefaultEditor", "" } },
            { lineError(3) } },
        { "debug beyond the list", "debug=2\n", { { "cmbDebug", "-1" } }, { lineError(5) } },
        { "opacity below the slider", "opacity=10\n", { { "sliOpacity", "100" } }, { lineError(15) } },
        { "two rejected values: one message, the first line", "scrollWheelDirection=5\nhidingTime=7\n",
            { { "cmbScrollWheelDirection", "-1" }, { "cmbHidingTime", "-1" } }, { lineError(3) } },
    };
    // Each case restarts the program from its own file. The reset, processEvents and clear at the
    // end of the loop keep one case's program and messages from reaching the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tovinPrefs* prefs = startWith(c.stored);
        ASSERT_NE(prefs, nullptr);
        Controls expected = defaultState();
        for (const auto& [name, value] : c.changes)
            expected[name] = value;
        Controls actual = controlsOf(*prefs);
        // The example path shows only while debug is off. A case that turns debugging on keeps the
        // box in the comparison, with the stored path or an empty text expected.
        if (expected["cmbDebug"] != QLatin1String("1")) {
            // The project-file box while debugging is off has a test of its own.
            actual.erase("txtDefaultEditor");
            expected.erase("txtDefaultEditor");
        }
        expectControls(actual, expected);
        EXPECT_EQ(boxTexts(), c.messages);
        // The program is destroyed before the next startWith. processEvents lets the events queued
        // by the teardown run, and the recorded messages are cleared so boxTexts starts empty.
        program.reset();
        processEvents();
        boxes.shown.clear();
    }
}

TEST_F(PrefsLoad, ListsHoldTheirEntriesAndSaveIsEnabledByFillingThem)
{
    // Each list's exact entries in order, so an index stored in the file maps to a known text.
    // Wheel direction 0 is "up", and window level 2 keeps the window on top.
    const std::pair<const char*, QStringList> rows[] = {
        { "cmbScrollWheelDirection", { "up", "down" } },
        { "cmbAspectHidden", { "none", "portrait", "landscape" } },
        { "cmbWidgetPosition", { "disabled", "enabled" } },
        { "cmbWidgetLandscape", { "disabled", "enabled" } },
        { "cmbWidgetPortrait", { "disabled", "enabled" } },
        { "cmbDebug", { "Debug OFF", "Debug ON" } },
        { "cmbWindowLevel", { "Keep below all other windows", "Normal", "Keep on top of other windows" } },
        { "cmbHidingTime", { "1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour" } },
    };
    tovinPrefs* prefs = startWith("");
    ASSERT_NE(prefs, nullptr);
    for (const auto& [name, entries] : rows) {
        SCOPED_TRACE(entries.join(QLatin1Char('/')).toStdString());
        EXPECT_EQ(entriesOf(control<QComboBox>(prefs, name)), entries);
    }
    // The load disables Save first; setting the lists enables it again.
    EXPECT_TRUE(control<QPushButton>(prefs, "btnSave")->isEnabled());
    // The load fills the window without showing it.
    EXPECT_FALSE(prefs->IsVisible());
}

// These ranges decide which stored values the load rejects. A size of 4 or 500 and an opacity of
// 10 fall outside them, as in the rejection cases above.
TEST_F(PrefsLoad, SlidersKeepTheirRanges)
{
    tovinPrefs* prefs = startWith("");
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(control<QSlider>(prefs, "sliGaugeSize")->minimum(), 5);
    EXPECT_EQ(control<QSlider>(prefs, "sliGaugeSize")->maximum(), 220);
    EXPECT_EQ(control<QSlider>(prefs, "sliOpacity")->minimum(), 20);
    EXPECT_EQ(control<QSlider>(prefs, "sliOpacity")->maximum(), 100);
}

TEST_F(PrefsLoad, LockedWidgetFillsTheFieldsOfTheScreensOrientationWithItsPlace)
{
    struct Case {
        const char* name;
        QRect screen;
        const char* landscapeX;
        const char* landscapeY;
        const char* portraitX;
        const char* portraitY;
        bool landscapeSampled;
    };
    // On a 1920 x 1080 screen the landscape pair takes the form's place (412, 300) and the
    // portrait pair keeps 30 and 40 from the file. On a 1080 x 1920 screen the roles swap, and the
    // landscape pair keeps 10 and 20.
    const Case cases[] = {
        { "landscape", QRect(0, 0, 1920, 1080), "412", "300", "30", "40", true },
        { "portrait", QRect(0, 0, 1080, 1920), "10", "20", "412", "300", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shape of the only screen, wider or taller, decides which orientation's fields the
        // lock fills.
        display.screens = { c.screen };
        tovinPrefs* prefs = startWith("preventDragging=1\nmaximiseFormX=412\nmaximiseFormY=300\n"
                                      "landscapeHoffset=10\nlandscapeYoffset=20\nportraitHoffset=30\n"
                                      "portraitYoffset=40\n");
        ASSERT_NE(prefs, nullptr);
        // The form starts at the stored maximiseForm place, so that is the place the lock samples.
        ASSERT_EQ(form().Left(), 412);
        ASSERT_EQ(form().Top(), 300);
        EXPECT_EQ(control<QCheckBox>(prefs, "chkPreventDragging")->checkState(), Qt::Checked);
        EXPECT_EQ(control<QLineEdit>(prefs, "txtLandscapeHoffset")->text(), c.landscapeX);
        EXPECT_EQ(control<QLineEdit>(prefs, "txtLandscapeVoffset")->text(), c.landscapeY);
        EXPECT_EQ(control<QLineEdit>(prefs, "txtPortraitHoffset")->text(), c.portraitX);
        EXPECT_EQ(control<QLineEdit>(prefs, "txtPortraitYoffset")->text(), c.portraitY);
        // The filled pair's tooltips record the sampled place in pixels. The other pair's
        // horizontal tooltip does not start with that text.
        QLineEdit* sampledX = c.landscapeSampled ? control<QLineEdit>(prefs, "txtLandscapeHoffset")
                                                 : control<QLineEdit>(prefs, "txtPortraitHoffset");
        QLineEdit* sampledY = c.landscapeSampled ? control<QLineEdit>(prefs, "txtLandscapeVoffset")
                                                 : control<QLineEdit>(prefs, "txtPortraitYoffset");
        EXPECT_EQ(sampledX->toolTip(), "Last Sampled Form X Horizontal Position : 412px");
        EXPECT_EQ(sampledY->toolTip(), "Last Sampled Form Y Vertical Position : 300px");
        QLineEdit* otherX = c.landscapeSampled ? control<QLineEdit>(prefs, "txtPortraitHoffset")
                                               : control<QLineEdit>(prefs, "txtLandscapeHoffset");
        EXPECT_FALSE(otherX->toolTip().startsWith("Last Sampled"));
        program.reset();
        processEvents();
    }
}

// Reports a failing control by its class name, since one list can mix line edits, buttons, labels
// and lists.
void expectEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        EXPECT_EQ(control->isEnabled(), enabled) << control->metaObject()->className();
}

TEST_F(PrefsLoad, DebugListEnablesTheProjectFileBox)
{
    tovinPrefs* prefs = startWith("debug=1\ndefaultEditor=/src/ambrel/CMakeLists.txt\n");
    ASSERT_NE(prefs, nullptr);
    // The box, its button and its label are enabled and disabled together by the debug list.
    const auto projectFile = { static_cast<QWidget*>(control<QLineEdit>(prefs, "txtDefaultEditor")),
        static_cast<QWidget*>(control<QPushButton>(prefs, "btnDefaultEditor")),
        static_cast<QWidget*>(control<QLabel>(prefs, "lblDefaultEditor")) };
    EXPECT_EQ(control<QLineEdit>(prefs, "txtDefaultEditor")->text(), "/src/ambrel/CMakeLists.txt");
    expectEnabled(projectFile, true);

    // Debug off swaps the stored path for the example text, which starts with "eg.". Switching
    // back restores the stored path rather than keeping the example, so the path survives while
    // the box is greyed.
    control<QComboBox>(prefs, "cmbDebug")->setCurrentIndex(0);
    EXPECT_TRUE(control<QLineEdit>(prefs, "txtDefaultEditor")->text().startsWith("eg. "));
    EXPECT_EQ(control<QLineEdit>(prefs, "txtDefaultEditor")->text(), tovinPrefs::exampleEditorPath());
    expectEnabled(projectFile, false);

    control<QComboBox>(prefs, "cmbDebug")->setCurrentIndex(1);
    EXPECT_EQ(control<QLineEdit>(prefs, "txtDefaultEditor")->text(), "/src/ambrel/CMakeLists.txt");
    expectEnabled(projectFile, true);
}

TEST_F(PrefsLoad, DebugOffAtLoadShowsTheExampleInTheDisabledProjectFileBox)
{
    // With and without a stored path, debug off at load shows the example and disables all three
    // controls. A stored path never reaches the box.
    for (const QByteArray& stored :
        { QByteArray("debug=0\ndefaultEditor=/src/ambrel/CMakeLists.txt\n"), QByteArray("debug=0\n") }) {
        SCOPED_TRACE(stored.constData());
        tovinPrefs* prefs = startWith(stored);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(control<QLineEdit>(prefs, "txtDefaultEditor")->text(), tovinPrefs::exampleEditorPath());
        expectEnabled({ control<QLineEdit>(prefs, "txtDefaultEditor"), control<QPushButton>(prefs, "btnDefaultEditor"),
                          control<QLabel>(prefs, "lblDefaultEditor") },
            false);
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsLoad, PositionByPercentResetsAndDisablesTheLocksAndTheFields)
{
    struct Case {
        QByteArray stored;
        int locks; // the index both lock lists show
        bool enabled;
    };
    // widgetPosition=1 forces both locks to 0 and disables them along with the four fields. With
    // widgetPosition=0 the stored locks of 1 remain and all six controls stay enabled.
    const Case cases[] = {
        { "widgetPosition=1\n", 0, false },
        { "widgetPosition=0\nwidgetLandscape=1\nwidgetPortrait=1\n", 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        tovinPrefs* prefs = startWith(c.stored);
        ASSERT_NE(prefs, nullptr);
        const auto locks = { static_cast<QWidget*>(control<QComboBox>(prefs, "cmbWidgetLandscape")),
            static_cast<QWidget*>(control<QComboBox>(prefs, "cmbWidgetPortrait")),
            static_cast<QWidget*>(control<QLineEdit>(prefs, "txtLandscapeHoffset")),
            static_cast<QWidget*>(control<QLineEdit>(prefs, "txtLandscapeVoffset")),
            static_cast<QWidget*>(control<QLineEdit>(prefs, "txtPortraitHoffset")),
            static_cast<QWidget*>(control<QLineEdit>(prefs, "txtPortraitYoffset")) };
        EXPECT_EQ(control<QComboBox>(prefs, "cmbWidgetLandscape")->currentIndex(), c.locks);
        EXPECT_EQ(control<QComboBox>(prefs, "cmbWidgetPortrait")->currentIndex(), c.locks);
        expectEnabled(locks, c.enabled);

        // Chosen by hand, "enabled" resets the locks as well.
        control<QComboBox>(prefs, "cmbWidgetPosition")->setCurrentIndex(1);
        EXPECT_EQ(control<QComboBox>(prefs, "cmbWidgetLandscape")->currentIndex(), 0);
        EXPECT_EQ(control<QComboBox>(prefs, "cmbWidgetPortrait")->currentIndex(), 0);
        expectEnabled(locks, false);
        // Going back to 0 enables the six controls again but does not restore the locks, which
        // stay at 0.
        control<QComboBox>(prefs, "cmbWidgetPosition")->setCurrentIndex(0);
        EXPECT_EQ(control<QComboBox>(prefs, "cmbWidgetLandscape")->currentIndex(), 0);
        expectEnabled(locks, true);
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsLoad, StoredPositionByPercentGreysTheStoredLocksWithoutChangingThem)
{
    // The lock lists are filled after the position list, so they show what was stored;
    // the position list has greyed them out all the same.
    tovinPrefs* prefs = startWith("widgetPosition=1\nwidgetLandscape=1\nwidgetPortrait=1\n");
    ASSERT_NE(prefs, nullptr);
    // The stored 1 survives the load, although choosing position by percent by hand resets both
    // lists to 0.
    EXPECT_EQ(control<QComboBox>(prefs, "cmbWidgetLandscape")->currentIndex(), 1);
    EXPECT_EQ(control<QComboBox>(prefs, "cmbWidgetPortrait")->currentIndex(), 1);
    expectEnabled(
        { control<QComboBox>(prefs, "cmbWidgetLandscape"), control<QComboBox>(prefs, "cmbWidgetPortrait") }, false);
}

TEST_F(PrefsLoad, HiddenInTheFileStillStartsShownAndTheBoxUnchecked)
{
    // The file asks for a hidden widget, yet the box, the face, the reveal timer and the record
    // all show it visible.
    tovinPrefs* prefs = startWith("widgetHidden=1\n");
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(control<QCheckBox>(prefs, "chkWidgetHidden")->checkState(), Qt::Unchecked);
    EXPECT_FALSE(face().Hidden());
    EXPECT_FALSE(revealWidgetTimer().enabled());
    EXPECT_EQ(settings().widgetHidden, "0");
}

} // namespace
