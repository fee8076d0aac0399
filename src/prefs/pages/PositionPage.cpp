/*
 * Builds the Position tab: a list for hiding the widget per orientation, a list for positioning by
 * percent, landscape and portrait lock lists each followed by x and y fields, and the
 * position-lock check box. The binding steps set the load order: the first two lists at 9, a
 * locked widget's place at 10, the lock lists at 11, the fields at 12 and the lock check box at
 * 14. The handlers act on the live widget through the host. Its hidden state and lock follow the
 * controls, and its place fills the fields of the orientation named in gblAspectRatio.
 */
#include "prefs/pages/PositionPage.h"

#include "commands/LiveWidget.h"
#include "prefs/pages/PageGrid.h"
#include "state/Context.h"
#include "state/SettingsText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ambrel {

void PositionPage::build(QWidget* frame)
{
    Grid g(frame);
    // Each position field is a 120-pixel text box, named and given its label.
    auto place = [&g](const char* name, const char* label) {
        return g.add(named(field(g.parent(), 120), name), QString::fromLatin1(label));
    };
    cmbAspectHidden = g.add(named(list(g.parent()), "cmbAspectHidden"), QStringLiteral("Aspect Ratio Hidden Mode :"));
    // The note is kept as a member so that it can take a tooltip; being made right after the list,
    // it also becomes the list's screen-reader description.
    lblPositionWarning = named(
        g.note(QStringLiteral("Tablets only. Don't fiddle with this unless you really know what you are doing.")),
        "lblPositionWarning");
    cmbWidgetPosition
        = g.add(named(list(g.parent()), "cmbWidgetPosition"), QStringLiteral("Widget Position by Percent:"));
    cmbWidgetLandscape
        = g.add(named(list(g.parent()), "cmbWidgetLandscape"), QStringLiteral("Widget Locked in Landscape:"));
    txtLandscapeHoffset = place("txtLandscapeHoffset", "Landscape Left X pos :");
    txtLandscapeVoffset = place("txtLandscapeVoffset", "Landscape Top Y pos :");
    cmbWidgetPortrait
        = g.add(named(list(g.parent()), "cmbWidgetPortrait"), QStringLiteral("Widget Locked in Portrait:"));
    txtPortraitHoffset = place("txtPortraitHoffset", "Portrait Left X pos :");
    txtPortraitYoffset = place("txtPortraitYoffset", "Portrait Top Y pos :");
    chkPreventDragging
        = g.add(named(new QCheckBox(QStringLiteral("Widget Position Locked. *"), g.parent()), "chkPreventDragging"));
    named(g.note(QStringLiteral("Locked, the widget stays where it is; its place fills the fields of the "
                                "screen's orientation.")),
        "lblPreventDraggingNote");
    g.stretch();
    bindControls();
}

void PositionPage::populateLists()
{
    // The entry order fixes the indexes the handler tests: 0 is none, 1 is portrait, 2 is
    // landscape.
    fillList(cmbAspectHidden, { "none", "portrait", "landscape" });
    // In each of these lists index 0 is "disabled" and index 1 is "enabled".
    for (QComboBox* list : { cmbWidgetPosition, cmbWidgetLandscape, cmbWidgetPortrait })
        fillList(list, { "disabled", "enabled" });
}

void PositionPage::bindControls()
{
    using K = Binding::Kind;
    using R = SettingsRecord;
    // The settings are captured by reference, so step 10 reads the lock flag as it is when the
    // step runs.
    const SettingsRecord& s = m_host.ctx.g.settings;
    bind({ K::List, cmbAspectHidden, &R::aspectHidden, 9, [this] { cmbAspectHidden_Click(); } });
    bind({ K::List, cmbWidgetPosition, &R::widgetPosition, 9, [this] { cmbWidgetPosition_Click(); } });
    // Step 10 puts a locked widget's place into the position fields, with tooltips.
    bind({ K::Step, nullptr, nullptr, 10, {}, [this, &s] {
              // Only the exact text "1" counts as locked at this step.
              if (s.preventDragging == QLatin1String("1"))
                  fillPositionFields(true);
          } });
    bind({ K::List, cmbWidgetLandscape, &R::widgetLandscape, 11 });
    bind({ K::List, cmbWidgetPortrait, &R::widgetPortrait, 11 });
    // Step 12 replaces what step 10 put into the fields; the lock's handler at step 14
    // fills the current orientation's fields from the widget again.
    bind({ K::Text, txtLandscapeHoffset, &R::landscapeHoffset, 12 });
    bind({ K::Text, txtLandscapeVoffset, &R::landscapeYoffset, 12 });
    bind({ K::Text, txtPortraitHoffset, &R::portraitHoffset, 12 });
    bind({ K::Text, txtPortraitYoffset, &R::portraitYoffset, 12 });
    bind({ K::Check, chkPreventDragging, &R::preventDragging, 14, [this] { chkPreventDragging_Click(); } });
}

void PositionPage::setTooltips(bool on)
{
    setTip(chkPreventDragging, on,
        QStringLiteral("Checking this box turns off the ability to drag the program with the mouse. The locking "
                       "in position effect takes place instantly."));
    setTip(txtPortraitYoffset, on,
        QStringLiteral("Field to hold the vertical offset for the widget position in portrait mode."));
    setTip(txtPortraitHoffset, on,
        QStringLiteral("Field to hold the horizontal offset for the widget position in portrait mode."));
    setTip(txtLandscapeHoffset, on,
        QStringLiteral("Field to hold the horizontal offset for the widget position in landscape mode."));
    setTip(txtLandscapeVoffset, on,
        QStringLiteral("Field to hold the vertical offset for the widget position in landscape mode."));
    setTip(cmbWidgetLandscape, on,
        QStringLiteral("The widget can be locked into landscape mode, it ensures that the widget always appears "
                       "where you want it to. Using the fields below, you can assign a default x/y position for "
                       "Landscape mode. "));
    setTip(cmbWidgetPortrait, on,
        QStringLiteral("The widget can be locked into portrait mode, it ensures that the widget always appears "
                       "where you want it to. Using the fields below, you can assign a default x/y position for "
                       "portrait mode. "));
    setTip(cmbWidgetPosition, on,
        QStringLiteral("Tablets only. The widget can be positioned proportionally when switching between "
                       "portrait/landscape. If you want to enable this, disable the options below."));
    setTip(cmbAspectHidden, on,
        QStringLiteral(" Here you can choose whether the widget is hidden by default in either landscape or "
                       "portrait mode or not at all. This allows you to have certain widgets that do not obscure "
                       "the screen in one mode or another. If you accidentally set it so you can't find it on "
                       "screen then change the setting here to none."));
    setTip(lblPositionWarning, on,
        QStringLiteral("Tablets only. Don't fiddle with this unless you really know what you are doing. Here you "
                       "can choose whether this tovin widget is hidden by default in either landscape or portrait "
                       "mode or not at all. This option allows you to have certain widgets that do not obscure "
                       "the screen in either landscape or portrait. If you accidentally set it so you can't find "
                       "your widget on screen then change the setting here to NONE."));
}

void PositionPage::cmbAspectHidden_Click()
{
    trap("cmbAspectHidden_Click", [&] {
        // The widget is hidden only when the chosen mode matches the current orientation. Index 1
        // hides it under "portrait" and shows it under "landscape", and index 0 always shows it.
        const int index = cmbAspectHidden->currentIndex();
        const QString& aspect = m_host.ctx.g.gblAspectRatio;
        const bool hidden = (index == 1 && aspect == QLatin1String("portrait"))
            || (index == 2 && aspect == QLatin1String("landscape"));
        m_host.widget.setHidden(hidden);
        m_host.enableSave();
    });
}

void PositionPage::cmbWidgetPosition_Click()
{
    trap("cmbWidgetPosition_Click", [&] {
        m_host.enableSave();
        const bool byPercent = cmbWidgetPosition->currentIndex() == 1;
        if (byPercent) {
            // Positioning by percent sets both lock lists to "disabled" and greys out every lock
            // control. Turning it off enables them again but leaves the lists at "disabled".
            cmbWidgetLandscape->setCurrentIndex(0);
            cmbWidgetPortrait->setCurrentIndex(0);
        }
        for (QWidget* control : std::initializer_list<QWidget*> { cmbWidgetLandscape, cmbWidgetPortrait,
                 txtLandscapeHoffset, txtLandscapeVoffset, txtPortraitHoffset, txtPortraitYoffset })
            control->setEnabled(!byPercent);
    });
}

void PositionPage::chkPreventDragging_Click()
{
    // Each step reports its own failure and the next one runs.
    trap("chkPreventDragging_Click", [&] { m_host.enableSave(); });
    // A partly checked box counts as locked.
    const bool locked = chkPreventDragging->checkState() != Qt::Unchecked;
    trap("chkPreventDragging_Click", [&] {
        m_host.widget.setLocked(locked);
        m_host.ctx.g.settings.preventDragging = onOff(locked);
    });
    trap("chkPreventDragging_Click", [&] {
        if (locked) {
            // When locking, the current orientation's fields take the widget's place, without the
            // tooltips that step 10 adds.
            fillPositionFields(false);
            return;
        }
        // When unlocking, only the current orientation's fields are cleared. Any aspect other than
        // "landscape" counts as portrait.
        if (m_host.ctx.g.gblAspectRatio == QLatin1String("landscape")) {
            txtLandscapeHoffset->clear();
            txtLandscapeVoffset->clear();
        } else {
            txtPortraitHoffset->clear();
            txtPortraitYoffset->clear();
        }
    });
}

void PositionPage::fillPositionFields(bool withTooltips)
{
    const bool landscape = m_host.ctx.g.gblAspectRatio == QLatin1String("landscape");
    QLineEdit* x = landscape ? txtLandscapeHoffset : txtPortraitHoffset;
    QLineEdit* y = landscape ? txtLandscapeVoffset : txtPortraitYoffset;
    const std::optional<QPointF> place = m_host.widget.place();
    // If the widget reports no place, both fields keep their text.
    if (!place)
        return;
    x->setText(fGeneralNumber(static_cast<float>(place->x())));
    y->setText(fGeneralNumber(static_cast<float>(place->y())));
    if (withTooltips) {
        const SettingsRecord& s = m_host.ctx.g.settings;
        // The tooltips show the stored maximiseFormX and maximiseFormY text, not the place just
        // written into the fields.
        x->setToolTip(QStringLiteral("Last Sampled Form X Horizontal Position : ") + s.maximiseFormX + "px");
        y->setToolTip(QStringLiteral("Last Sampled Form Y Vertical Position : ") + s.maximiseFormY + "px");
    }
}

} // namespace ambrel
