// The binding table: every setting-bearing control of the window, one row each, in the
// load's order. A new setting with a control needs its row here and the control on its
// page; resetting, filling, the change handlers and Save follow from the row.
#include "prefs/tovinPrefs.h"
#include "state/Context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

namespace ambrel {

void tovinPrefs::bindControls()
{
    using K = Binding::Kind;
    using R = SettingsRecord;
    const SettingsRecord& s = m_ctx.g.settings;
    auto handler = [this](void (tovinPrefs::*method)()) { return [this, method] { (this->*method)(); }; };
    m_bindings = {
        { K::Check, chkGaugeFunctions, &R::gaugeFunctions, 1 },
        { K::Check, chkGenStartup, &R::startup, 1 },
        { K::Slider, sliGaugeSize, &R::gaugeSize, 2, handler(&tovinPrefs::sliGaugeSize_Change) },
        { K::List, cmbScrollWheelDirection, &R::scrollWheelDirection, 3,
            handler(&tovinPrefs::cmbScrollWheelDirection_Click) },
        { K::Check, chkEnableTooltips, &R::enableTooltips, 4 },
        { K::Check, chkEnableBalloonTooltips, &R::enableBalloonTooltips, 4,
            handler(&tovinPrefs::chkEnableBalloonTooltips_Click) },
        { K::Check, chkShowTaskbar, &R::showTaskbar, 4, handler(&tovinPrefs::chkShowTaskbar_Click) },
        { K::Check, chkEnableSounds, &R::enableSounds, 4 },
        { K::List, cmbDebug, &R::debug, 5, handler(&tovinPrefs::cmbDebug_Click) },
        { K::Text, txtDblClickCommand, &R::dblClickCommand, 6 },
        { K::Text, txtOpenFile, &R::openFile, 6 },
        // While debug mode is off the box keeps the example the debug list has just put in,
        // and Save keeps the stored path.
        { K::Text, txtDefaultEditor, &R::defaultEditor, 6, {},
            [this, &s] {
                if (cmbDebug->currentIndex() != 0)
                    txtDefaultEditor->setText(s.defaultEditor);
            },
            [this] { return cmbDebug->currentIndex() == 0; } },
        // Step 7 applies the stored font to the whole window.
        { K::Step, nullptr, nullptr, 7, {},
            [this, &s] {
                if (!s.prefsFont.isEmpty())
                    applyFormFont();
            } },
        { K::Text, txtPrefsFont, &R::prefsFont, 8 },
        { K::Text, txtPrefsFontSize, &R::prefsFontSize, 8 },
        { K::List, cmbAspectHidden, &R::aspectHidden, 9, handler(&tovinPrefs::cmbAspectHidden_Click) },
        { K::List, cmbWidgetPosition, &R::widgetPosition, 9, handler(&tovinPrefs::cmbWidgetPosition_Click) },
        // Step 10 puts a locked widget's place into the position fields, with tooltips.
        { K::Step, nullptr, nullptr, 10, {},
            [this, &s] {
                if (s.preventDragging == QLatin1String("1"))
                    fillPositionFields(true);
            } },
        { K::List, cmbWidgetLandscape, &R::widgetLandscape, 11 },
        { K::List, cmbWidgetPortrait, &R::widgetPortrait, 11 },
        // Step 12 replaces what step 10 put into the fields; the lock's handler at step 14
        // fills the current orientation's fields from the widget again.
        { K::Text, txtLandscapeHoffset, &R::landscapeHoffset, 12 },
        { K::Text, txtLandscapeVoffset, &R::landscapeYoffset, 12 },
        { K::Text, txtPortraitHoffset, &R::portraitHoffset, 12 },
        { K::Text, txtPortraitYoffset, &R::portraitYoffset, 12 },
        { K::List, cmbWindowLevel, &R::windowLevel, 13 },
        { K::Check, chkIgnoreMouse, &R::ignoreMouse, 14, handler(&tovinPrefs::chkIgnoreMouse_Click) },
        { K::Check, chkPreventDragging, &R::preventDragging, 14, handler(&tovinPrefs::chkPreventDragging_Click) },
        { K::Slider, sliOpacity, &R::opacity, 15, handler(&tovinPrefs::sliOpacity_Change) },
        { K::Check, chkWidgetHidden, &R::widgetHidden, 16, handler(&tovinPrefs::chkWidgetHidden_Click) },
        { K::List, cmbHidingTime, &R::hidingTime, 17 },
    };
}

} // namespace ambrel
