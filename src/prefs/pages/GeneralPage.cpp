/*
 * Builds the General tab: a check box for starting at login and one for the double-click, each
 * with a note under it. Both are bound to their settings at step 1, and setTooltips sets or clears
 * their balloons.
 */
#include "prefs/pages/GeneralPage.h"

#include "prefs/pages/PageGrid.h"

#include <QCheckBox>

namespace ambrel {

void GeneralPage::build(QWidget* frame)
{
    using K = Binding::Kind;
    using R = SettingsRecord;
    Grid g(frame);
    chkGenStartup
        = g.add(named(new QCheckBox(QStringLiteral("Run this widget at Login *"), g.parent()), "chkGenStartup"));
    named(g.note(QStringLiteral("Starts Ambrel by itself each time you log in to your desktop.")), "lblGenStartupNote");
    chkGaugeFunctions
        = g.add(named(new QCheckBox(QStringLiteral("Double Click Enabled *"), g.parent()), "chkGaugeFunctions"));
    named(g.note(QStringLiteral("The double-click runs the command chosen on the Development tab.")),
        "lblGaugeFunctionsNote");
    g.stretch();
    // Both check boxes load at step 1, the earliest step of any page shown here.
    bind({ K::Check, chkGaugeFunctions, &R::gaugeFunctions, 1 });
    bind({ K::Check, chkGenStartup, &R::startup, 1 });
}

void GeneralPage::setTooltips(bool on)
{
    setTip(chkGenStartup, on,
        QStringLiteral("Check this box to enable the automatic start of the program when you log in."));
    setTip(chkGaugeFunctions, on,
        QStringLiteral("When checked this box enables any functionality. Any adjustment takes place instantly. "));
}

} // namespace ambrel
