/*
 * Pushes the stored settings into the live face and the right-click menu, inside a trap that
 * reports any failure under this procedure's name. validateInputs runs first, so every value read
 * below has already been through it. Nothing happens while the host, its face or the menu is
 * missing.
 */
#include "commands/MainControls.h"

#include "commands/MenuForm.h"
#include "commands/Windows.h"
#include "placement/Hiding.h"
#include "state/Context.h"
#include "state/SettingsStore.h"
#include "widget/MainTooltips.h"
#include "widget/cwTovin.h"

#include <QAction>

namespace ambrel {

void adjustMainControls(Context& ctx, Windows& windows)
{
    ctx.trap(QStringLiteral("adjustMainControls of Module modMain"), [&] {
        validateInputs(ctx);
        const SettingsRecord& s = ctx.g.settings;
        cfMain* host = windows.widgetHost.get();
        cwTovin* face = host ? host->tovinWidget() : nullptr;
        MenuForm* menu = windows.menuForm.get();
        if (!host || !face || !menu)
            return;

        // gaugeSize is a percentage: 100 gives zoom 1.0 and 50 gives 0.5.
        face->setZoom(fNumber(s, &SettingsRecord::gaugeSize) / 100.0);
        // Only "0" means up; any other value, an empty one included, means down.
        face->setZoomDirection(
            s.scrollWheelDirection == QLatin1String("0") ? QStringLiteral("up") : QStringLiteral("down"));
        // A hidden face keeps the opacity it has.
        if (!face->Hidden()) {
            face->setOpacity(fNumber(s, &SettingsRecord::opacity) / 100.0);
            face->Widget().Refresh();
        }

        const bool functionsOn = isOn(s, &SettingsRecord::gaugeFunctions);
        menu->mnuSwitchOff->setChecked(!functionsOn);
        menu->mnuTurnFunctionsOn->setChecked(functionsOn);

        // The edit entry shows only in debug mode with an editor path set, and its caption names
        // that path.
        const bool editable = isOn(s, &SettingsRecord::debug) && !s.defaultEditor.isEmpty();
        if (editable)
            menu->mnuEditWidget->setText(QStringLiteral("Edit Widget using ") + s.defaultEditor);
        menu->mnuEditWidget->setVisible(editable);

        // Any value but "0", an empty one included, counts as locked.
        const bool locked = s.preventDragging != QLatin1String("0");
        menu->mnuLockWidget->setChecked(locked);
        face->setLocked(locked);

        setShowInTaskbar(ctx, *host);
        setWindowZordering(ctx, *host);
        setMainTooltips(ctx, *face);
        // setHidingTime fills gblMinutesToHide; at zero or below the hide caption keeps its
        // previous text.
        setHidingTime(ctx);
        if (ctx.g.gblMinutesToHide > 0)
            menu->mnuHideWidget->setText(QStringLiteral("Hide Widget for %1 min.").arg(ctx.g.gblMinutesToHide));
    });
}

} // namespace ambrel
