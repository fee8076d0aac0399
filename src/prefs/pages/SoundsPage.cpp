/*
 * Builds the Sounds tab: one check box with a note under it, bound to the enableSounds setting,
 * with a tooltip that is set only when tooltips are on.
 */
#include "prefs/pages/SoundsPage.h"

#include "prefs/pages/PageGrid.h"

#include <QCheckBox>

namespace ambrel {

void SoundsPage::build(QWidget* frame)
{
    Grid g(frame);
    chkEnableSounds = g.add(
        named(new QCheckBox(QStringLiteral("Enable Sounds for the Animations "), g.parent()), "chkEnableSounds"));
    named(
        g.note(QStringLiteral("The short sounds of locking, of switching the functions on and of the one-page help.")),
        "lblEnableSoundsNote");
    g.stretch();
    bindControls();
}

void SoundsPage::bindControls()
{
    // This row has no change handler, so changing the box only enables Save.
    bind({ Binding::Kind::Check, chkEnableSounds, &SettingsRecord::enableSounds, 4 });
}

void SoundsPage::setTooltips(bool on)
{
    setTip(chkEnableSounds, on,
        QStringLiteral("Check this box to enable or disable all of the sounds used during any animation on the "
                       "main screen."));
}

} // namespace ambrel
