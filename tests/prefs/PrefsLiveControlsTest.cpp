/*
 * Tests the preferences controls that act on the running widget while the preferences window is
 * still open. SetUp writes a settings file, starts the program and opens the window with
 * showPrefs. Each test then drives one named control and checks three places in turn: the face
 * (its zoom, opacity, lock or hidden state), the in-memory settings record, and the key as stored
 * in the file. Comparing the record with the file shows which controls wait for Save and which
 * write at once.
 */
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"
#include "widget/cwTovin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using namespace testsupport;
using ambrel::SettingsRecord;
using ambrel::tovinPrefs;

namespace {

// The starred controls act on the running widget while the window is open, before Save.
class PrefsLiveControls : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The stored size 25 and opacity 100 give a baseline for the sliders to move away from.
        // The offsets 10, 20, 30 and 40 let the lock test tell which pair of fields it overwrote
        // and which it left alone.
        writeSettings("firstTimeRun=false\ngaugeSize=25\nopacity=100\nmaximiseFormX= 412\nmaximiseFormY= 300\n"
                      "landscapeHoffset=10\nlandscapeYoffset=20\nportraitHoffset=30\nportraitYoffset=40\n");
        start();
        // The ASSERT ends SetUp on a missing window, so no test body runs with a null prefs.
        prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
    }

    tovinPrefs* prefs = nullptr;
};

TEST_F(PrefsLiveControls, SizeSliderResizesTheFaceButLeavesTheSetting)
{
    // 80 and 40 lie inside both limits, and 5 is the slider's minimum. 220 is the slider's
    // maximum, and 2.2 passes the face's 1.2, so the expected zoom is clipped: min(2.2, 1.2) =
    // 1.2.
    for (int value : { 80, 5, 220, 40 }) {
        SCOPED_TRACE(value);
        control<QSlider>(prefs, "sliGaugeSize")->setValue(value);
        // The face keeps its own limits of 0.05 and 1.2.
        EXPECT_DOUBLE_EQ(face().Zoom(), std::min(value / 100.0, 1.2));
        // The slider only zooms the face. Both the record and the file keep the 25 written in
        // SetUp.
        EXPECT_EQ(settings().gaugeSize, "25");
        EXPECT_EQ(fileKey("gaugeSize"), "25");
    }
}

TEST_F(PrefsLiveControls, OpacitySliderChangesTheFaceAndTheSettingButNotTheFileUntilSave)
{
    // Unlike size, opacity reaches the record at once: 60 as text and 0.6 on the face. The file
    // keeps 100 until btnSave_Click writes the record out.
    control<QSlider>(prefs, "sliOpacity")->setValue(60);
    EXPECT_DOUBLE_EQ(face().opacity(), 0.6);
    EXPECT_EQ(settings().opacity, "60");
    EXPECT_EQ(fileKey("opacity"), "100");

    prefs->btnSave_Click();
    EXPECT_EQ(fileKey("opacity"), "60");
    // Saving does not touch the face, which still shows the 0.6 set before.
    EXPECT_DOUBLE_EQ(face().opacity(), 0.6);
}

TEST_F(PrefsLiveControls, LockBoxLocksTheFaceAndFillsOnlyTheFieldsOfTheScreensOrientation)
{
    ASSERT_EQ(control<QCheckBox>(prefs, "chkPreventDragging")->checkState(), Qt::Unchecked);
    ASSERT_EQ(control<QLineEdit>(prefs, "txtLandscapeHoffset")->text(), "10");
    // The form moves to a place unlike any stored offset, so any field that then shows 500 or 250
    // can only have taken the form's current place.
    form().Move(500, 250);

    control<QCheckBox>(prefs, "chkPreventDragging")->setChecked(true);
    EXPECT_TRUE(face().Locked());
    EXPECT_EQ(settings().preventDragging, "1");
    // The default screen is landscape, so only the landscape pair takes the form's place. The
    // portrait pair keeps the 30 and 40 read from the file.
    EXPECT_EQ(control<QLineEdit>(prefs, "txtLandscapeHoffset")->text(), "500");
    EXPECT_EQ(control<QLineEdit>(prefs, "txtLandscapeVoffset")->text(), "250");
    EXPECT_EQ(control<QLineEdit>(prefs, "txtPortraitHoffset")->text(), "30");
    EXPECT_EQ(control<QLineEdit>(prefs, "txtPortraitYoffset")->text(), "40");
    EXPECT_TRUE(control<QPushButton>(prefs, "btnSave")->isEnabled());

    // Unchecking empties the landscape pair rather than restoring the 10 and 20 from the file, and
    // again leaves the portrait pair alone.
    control<QCheckBox>(prefs, "chkPreventDragging")->setChecked(false);
    EXPECT_FALSE(face().Locked());
    EXPECT_EQ(settings().preventDragging, "0");
    EXPECT_TRUE(control<QLineEdit>(prefs, "txtLandscapeHoffset")->text().isEmpty());
    EXPECT_TRUE(control<QLineEdit>(prefs, "txtLandscapeVoffset")->text().isEmpty());
    EXPECT_EQ(control<QLineEdit>(prefs, "txtPortraitHoffset")->text(), "30");
    EXPECT_EQ(control<QLineEdit>(prefs, "txtPortraitYoffset")->text(), "40");
    // Only Save writes the lock.
    EXPECT_TRUE(fileKey("preventDragging").isEmpty());
}

TEST_F(PrefsLiveControls, HidingBoxHidesTheWidgetAndStoresItAtOnceEvenIfTheWindowIsClosed)
{
    // Hiding differs from the other boxes: it writes the file at once and starts the reveal timer,
    // and unchecking stops the timer and writes 0.
    control<QCheckBox>(prefs, "chkWidgetHidden")->setChecked(true);
    EXPECT_TRUE(face().Hidden());
    EXPECT_TRUE(revealWidgetTimer().enabled());
    EXPECT_EQ(settings().widgetHidden, "1");
    EXPECT_EQ(fileKey("widgetHidden"), "1");

    control<QCheckBox>(prefs, "chkWidgetHidden")->setChecked(false);
    EXPECT_FALSE(face().Hidden());
    EXPECT_FALSE(revealWidgetTimer().enabled());
    EXPECT_EQ(fileKey("widgetHidden"), "0");

    // Cancel after checking keeps the hidden state, the timer and the stored 1, because the change
    // was never held back for Save. processEvents lets the window's close run before the checks.
    control<QCheckBox>(prefs, "chkWidgetHidden")->setChecked(true);
    prefs->btnCancel_Click();
    processEvents();
    EXPECT_TRUE(face().Hidden());
    EXPECT_TRUE(revealWidgetTimer().enabled());
    EXPECT_EQ(fileKey("widgetHidden"), "1");
}

TEST_F(PrefsLiveControls, MouseTooltipAndTaskbarBoxesSetTheirSettingInMemory)
{
    // Each row pairs a box name with a pointer to the SettingsRecord field it sets, so one loop
    // checks all three through settings().*field.
    const std::pair<const char*, QString SettingsRecord::*> rows[] = {
        { "chkIgnoreMouse", &SettingsRecord::ignoreMouse },
        { "chkEnableBalloonTooltips", &SettingsRecord::enableBalloonTooltips },
        { "chkShowTaskbar", &SettingsRecord::showTaskbar },
    };
    // A byte copy of the file taken before any box changes. The final comparison shows that none
    // of the three boxes wrote it.
    const QByteArray fileBefore = settingsBytes();
    for (const auto& [box, field] : rows) {
        SCOPED_TRACE(ambrel::settingKey(field).toStdString());
        // The order true, false, true checks both directions, and that checking again after an
        // uncheck writes 1 once more.
        for (bool on : { true, false, true }) {
            control<QCheckBox>(prefs, box)->setChecked(on);
            EXPECT_EQ(settings().*field, on ? "1" : "0");
        }
    }
    EXPECT_EQ(settingsBytes(), fileBefore);
}

TEST_F(PrefsLiveControls, IgnoredMouseStopsTheWheelAtOnce)
{
    control<QCheckBox>(prefs, "chkIgnoreMouse")->setChecked(true);
    // The design point (300, 312) is scaled by the current zoom. With the 0.25 from gaugeSize=25
    // it gives (75, 78), the place the wheel events are sent to.
    const QPoint centre(qRound(300 * face().Zoom()), qRound(312 * face().Zoom()));
    wheel(centre, -120, Qt::ControlModifier);
    // With the mouse ignored, the Control-wheel notch leaves the zoom at the stored 0.25.
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.25);

    control<QCheckBox>(prefs, "chkIgnoreMouse")->setChecked(false);
    wheel(centre, -120, Qt::ControlModifier);
    // Once the box is unchecked, the same notch of -120 moves the zoom from 0.25 to 0.27.
    // EXPECT_NEAR allows for floating-point error in that step.
    EXPECT_NEAR(face().Zoom(), 0.27, 1e-12);
}

} // namespace
