// The preferences window on its own: the live widget and the menu's links are fakes, and
// no widget window, menu or timer window exists.
#include "commands/Lifecycle.h"
#include "commands/Windows.h"
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"
#include "state/Context.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

// Members are built before this constructor body runs, so prefs already exists here; only Load()
// sees the settings set below.
class PrefsSeam : public ProgramFixture {
protected:
    PrefsSeam()
    {
        ctx.g.gblScreenTwipsPerPixelX = 15;
        ctx.g.gblScreenTwipsPerPixelY = 15;
        ctx.g.gblAspectRatio = QStringLiteral("landscape");
        ctx.g.settings.preventDragging = QStringLiteral("1");
        ctx.g.settings.hidingTime = QStringLiteral("0");
        ctx.g.settings.gaugeSize = QStringLiteral("25");
        ctx.g.settings.opacity = QStringLiteral("100");
        // The fake widget's place, which Load copies into the landscape offset boxes, as the first
        // test checks.
        widget.where = QPointF(321, 123);
        prefs.Load();
    }

    // The program's fakes, with no program started.
    ambrel::Context ctx { ambrel::Services { *framework, boxes, shell, sounds, display, folders, dataFolder, autostart,
        fileDialogs, fontDialogs, programPath } };
    // Members are built in declaration order, so prefs, declared last, can take references to all
    // the others.
    ambrel::Windows windows;
    ambrel::Lifecycle lifecycle { ctx, windows, {} };
    FakeLiveWidget widget;
    RecordingMenuLinks links;
    // Counts calls of the callback passed last to tovinPrefs; one save calls it once.
    int applied = 0;
    tovinPrefs prefs { ctx, widget, links, lifecycle, [this] { ++applied; } };
};

TEST_F(PrefsSeam, ImmediateControlsActOnTheLiveWidget)
{
    EXPECT_TRUE(boxes.shown.empty());
    // The load locked the widget and filled the landscape fields from its place.
    EXPECT_TRUE(widget.locked);
    EXPECT_EQ(control<QLineEdit>(&prefs, "txtLandscapeHoffset")->text(), "321");
    EXPECT_EQ(control<QLineEdit>(&prefs, "txtLandscapeVoffset")->text(), "123");

    // These controls act on the fake at once, without Save: slider value 60 gives zoom 0.6 and
    // opacity 45 gives 0.45.
    control<QSlider>(&prefs, "sliGaugeSize")->setValue(60);
    EXPECT_DOUBLE_EQ(widget.zoom, 0.6);
    control<QSlider>(&prefs, "sliOpacity")->setValue(45);
    EXPECT_DOUBLE_EQ(widget.opacity, 0.45);
    // Direction index 0 sets "up".
    control<QComboBox>(&prefs, "cmbScrollWheelDirection")->setCurrentIndex(0);
    EXPECT_EQ(widget.direction, "up");
    control<QCheckBox>(&prefs, "chkPreventDragging")->setChecked(false);
    EXPECT_FALSE(widget.locked);
    // Hiding sets hidden and revealing; clearing the box stops revealing.
    control<QCheckBox>(&prefs, "chkWidgetHidden")->setChecked(true);
    EXPECT_TRUE(widget.hidden);
    EXPECT_TRUE(widget.revealing);
    control<QCheckBox>(&prefs, "chkWidgetHidden")->setChecked(false);
    EXPECT_FALSE(widget.revealing);
    // With the aspect ratio now portrait, index 1 of the aspect list hides the widget.
    ctx.g.gblAspectRatio = QStringLiteral("portrait");
    control<QComboBox>(&prefs, "cmbAspectHidden")->setCurrentIndex(1);
    EXPECT_TRUE(widget.hidden);
}

TEST_F(PrefsSeam, LinksGoThroughTheMenusLinks)
{
    control<QPushButton>(&prefs, "btnFacebook")->click();
    control<QPushButton>(&prefs, "btnUpdate")->click();
    control<QPushButton>(&prefs, "btnDonate")->click();
    prefs.mnuAbout->trigger();
    prefs.mnuSupport->trigger();
    prefs.mnuCoffee->trigger();
    // Each button or entry records one link name, in order; the donate link comes from both the
    // button and the coffee entry.
    EXPECT_EQ(links.followed, QStringList({ "facebook", "latest", "donate", "about", "support", "donate" }));
}

TEST_F(PrefsSeam, SaveAppliesTheSettingsWithoutAWidgetWindow)
{
    control<QSlider>(&prefs, "sliGaugeSize")->setValue(60);
    prefs.btnSave_Click();
    EXPECT_EQ(ctx.g.settings.gaugeSize, "60");
    // One save ran the apply callback once, and Save is disabled again.
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(control<QPushButton>(&prefs, "btnSave")->isEnabled());
}

} // namespace
