/*
 * Builds the Config tab as one grid of rows: three check boxes, the size slider with its note, and
 * the wheel-direction list with its label and note. bindControls then ties each control to its
 * field of the settings record. Some controls also get a handler of their own. Each handler first
 * enables Save and then either writes the setting or passes the new value straight to the live
 * widget. build creates every control before it binds them, and populateLists supplies the list's
 * two entries.
 */
#include "prefs/pages/ConfigPage.h"

#include "commands/LiveWidget.h"
#include "prefs/pages/PageGrid.h"
#include "state/Context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace ambrel {

void ConfigPage::build(QWidget* frame)
{
    Grid g(frame);
    chkEnableTooltips = g.add(
        named(new QCheckBox(QStringLiteral("Enable Tooltips on all Controls"), g.parent()), "chkEnableTooltips"));
    chkEnableBalloonTooltips
        = g.add(named(new QCheckBox(QStringLiteral("Enable Balloon Tooltips on all Controls *"), g.parent()),
            "chkEnableBalloonTooltips"));
    chkShowTaskbar
        = g.add(named(new QCheckBox(QStringLiteral("Show Widget in Taskbar"), g.parent()), "chkShowTaskbar"));
    // The slider runs from 5 to 220; sliGaugeSize_Change reads its value as a percentage.
    sliGaugeSize = g.add(named(slider(g.parent(), 5, 220), "sliGaugeSize"), QStringLiteral("Gauge Size :"));
    lblGaugeSizeNote = named(
        g.note(QStringLiteral("Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel.")),
        "lblGaugeSizeNote");
    // The note's tooltip repeats its own text and is set here once, so setTooltips never clears
    // it.
    lblGaugeSizeNote->setToolTip(lblGaugeSizeNote->text());
    // The row hands back its caption label through lblWheelDirection, which is named and given a
    // tooltip just below.
    cmbScrollWheelDirection = g.add(
        named(list(g.parent()), "cmbScrollWheelDirection"), QStringLiteral("Mouse Wheel Resize :"), &lblWheelDirection);
    named(lblWheelDirection, "lblWheelDirection")
        ->setToolTip(
            QStringLiteral("To change the direction of the mouse scroll wheel when resiziing the globe gauge."));
    named(g.note(QStringLiteral("The direction of the wheel, with Ctrl held, that makes the face larger.")),
        "lblScrollWheelDirectionNote");
    g.stretch();
    bindControls();
}

void ConfigPage::populateLists()
{
    // Entry 0 is "up" and entry 1 is "down"; the handler passes on this text, not the index.
    fillList(cmbScrollWheelDirection, { "up", "down" });
}

void ConfigPage::bindControls()
{
    using K = Binding::Kind;
    using R = SettingsRecord;
    bind({ K::Slider, sliGaugeSize, &R::gaugeSize, 2, [this] { sliGaugeSize_Change(); } });
    bind(
        { K::List, cmbScrollWheelDirection, &R::scrollWheelDirection, 3, [this] { cmbScrollWheelDirection_Click(); } });
    // This box has no handler of its own here, unlike the rows around it.
    bind({ K::Check, chkEnableTooltips, &R::enableTooltips, 4 });
    bind({ K::Check, chkEnableBalloonTooltips, &R::enableBalloonTooltips, 4,
        [this] { chkEnableBalloonTooltips_Click(); } });
    bind({ K::Check, chkShowTaskbar, &R::showTaskbar, 4, [this] { chkShowTaskbar_Click(); } });
}

void ConfigPage::setTooltips(bool on)
{
    setTip(cmbScrollWheelDirection, on,
        QStringLiteral("To change the direction of the mouse scroll wheel when resiziing the tovin gauge."));
    setTip(chkEnableBalloonTooltips, on,
        QStringLiteral("Check the box to enable larger balloon tooltips for all controls on the main program"));
    setTip(chkShowTaskbar, on, QStringLiteral("Check the box to show the widget in the taskbar"));
    setTip(
        chkEnableTooltips, on, QStringLiteral("Check the box to enable tooltips for all controls on the main program"));
    setTip(sliGaugeSize, on,
        QStringLiteral("Adjust to a percentage of the original size. Any adjustment in size takes place instantly "
                       "(you can also use Ctrl+Mousewheel hovering over the tovin itself)."));
}

void ConfigPage::chkShowTaskbar_Click()
{
    trap("chkShowTaskbar_Click", [&] {
        // Save is enabled before the write, so it stays enabled even if the write throws and trap
        // catches it.
        m_host.enableSave();
        // Only a fully checked box counts as on; a partially checked state is stored as off.
        m_host.ctx.g.settings.showTaskbar = onOff(chkShowTaskbar->checkState() == Qt::Checked);
    });
}

void ConfigPage::chkEnableBalloonTooltips_Click()
{
    trap("chkEnableBalloonTooltips_Click", [&] {
        m_host.enableSave();
        m_host.ctx.g.settings.enableBalloonTooltips = onOff(chkEnableBalloonTooltips->checkState() == Qt::Checked);
    });
}

void ConfigPage::sliGaugeSize_Change()
{
    trap("sliGaugeSize_Change", [&] {
        m_host.enableSave();
        // The value becomes a zoom factor; for example, 150 gives 1.5, and the range ends give
        // 0.05 and 2.2.
        m_host.widget.setZoom(sliGaugeSize->value() / 100.0);
    });
}

void ConfigPage::cmbScrollWheelDirection_Click()
{
    trap("cmbScrollWheelDirection_Click", [&] {
        m_host.enableSave();
        m_host.widget.setZoomDirection(cmbScrollWheelDirection->currentText());
    });
}

} // namespace ambrel
