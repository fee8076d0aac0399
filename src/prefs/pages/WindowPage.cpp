/*
 * Builds the Window tab: a window-level list, the ignore-mouse box, an opacity slider, the
 * hide-now box and a hiding-time list, each bound to its setting. The lists stay empty until
 * populateLists fills them. Three of the controls have their own handlers, which act at once, as
 * the asterisks say. The opacity slider and the hiding box change the live widget, and
 * ignore-mouse writes its setting straight away. Each handler also enables Save.
 */
#include "prefs/pages/WindowPage.h"

#include "commands/LiveWidget.h"
#include "prefs/pages/PageGrid.h"
#include "state/Context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

namespace ambrel {

void WindowPage::build(QWidget* frame)
{
    Grid g(frame);
    cmbWindowLevel = g.add(named(list(g.parent()), "cmbWindowLevel"), QStringLiteral("Window Level :"));
    chkIgnoreMouse = g.add(named(new QCheckBox(QStringLiteral("Ignore Mouse *"), g.parent()), "chkIgnoreMouse"));
    named(g.note(QStringLiteral("The face then neither drags nor resizes; the right-click menu still opens.")),
        "lblIgnoreMouseNote");
    sliOpacity = g.add(named(slider(g.parent(), 20, 100), "sliOpacity"), QStringLiteral("Opacity:"));
    chkWidgetHidden = g.add(named(new QCheckBox(QStringLiteral("Hiding Widget *"), g.parent()), "chkWidgetHidden"));
    setOwnDescription(chkWidgetHidden, QStringLiteral("Hides the widget now, for the time chosen below."));
    cmbHidingTime = g.add(named(list(g.parent()), "cmbHidingTime"), QStringLiteral("Hiding :"));
    named(g.note(QStringLiteral(
              "How long the widget stays hidden; \"ambrel unhide\" in a terminal brings it back sooner.")),
        "lblHidingTimeNote");
    g.stretch();
    // Runs after every control is made, since each row holds its control's pointer.
    bindControls();
}

void WindowPage::populateLists()
{
    fillList(cmbWindowLevel, { "Keep below all other windows", "Normal", "Keep on top of other windows" });
    fillList(cmbHidingTime, { "1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour" });
}

void WindowPage::bindControls()
{
    using K = Binding::Kind;
    using R = SettingsRecord;
    // Rows with no handler just enable Save when changed. The others run their own handler, which
    // enables Save itself.
    bind({ K::List, cmbWindowLevel, &R::windowLevel, 13 });
    bind({ K::Check, chkIgnoreMouse, &R::ignoreMouse, 14, [this] { chkIgnoreMouse_Click(); } });
    bind({ K::Slider, sliOpacity, &R::opacity, 15, [this] { sliOpacity_Change(); } });
    bind({ K::Check, chkWidgetHidden, &R::widgetHidden, 16, [this] { chkWidgetHidden_Click(); } });
    bind({ K::List, cmbHidingTime, &R::hidingTime, 17 });
}

void WindowPage::setTooltips(bool on)
{
    setTip(cmbWindowLevel, on,
        QStringLiteral("You can determine the window position here. Set to bottom to keep the widget below other "
                       "windows."));
    setTip(cmbHidingTime, on, QStringLiteral("."));
    setTip(chkIgnoreMouse, on, QStringLiteral("Checking this box causes the program to ignore all mouse events."));
    setTip(sliOpacity, on,
        QStringLiteral("Set the transparency of the program. Any change in opacity takes place instantly."));
}

void WindowPage::chkIgnoreMouse_Click()
{
    trap("chkIgnoreMouse_Click", [&] {
        // Any state but unchecked counts as on, so a partly checked box stores "1". The setting is
        // written now, not only when Save copies the controls.
        m_host.ctx.g.settings.ignoreMouse = onOff(chkIgnoreMouse->checkState() != Qt::Unchecked);
        m_host.enableSave();
    });
}

void WindowPage::sliOpacity_Change()
{
    // The slider's value is a percent that becomes the widget's opacity fraction. For example, 75
    // gives 0.75, applied at once, and the setting keeps the text "75".
    trap("sliOpacity_Change", [&] {
        m_host.enableSave();
        m_host.widget.setOpacity(sliOpacity->value() / 100.0);
        m_host.ctx.g.settings.opacity = QString::number(sliOpacity->value());
    });
}

void WindowPage::chkWidgetHidden_Click()
{
    trap("chkWidgetHidden_Click", [&] {
        // Checking hides the live widget through hideForAWhile, and clearing the box reveals it
        // again right away.
        if (chkWidgetHidden->checkState() != Qt::Unchecked)
            m_host.widget.hideForAWhile();
        else
            m_host.widget.reveal();
        m_host.enableSave();
    });
}

} // namespace ambrel
