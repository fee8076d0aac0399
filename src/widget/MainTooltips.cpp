/*
 * Sets the face's tooltip to the Ctrl+wheel resize hint when enableTooltips is on, or to no text
 * when it is off. It then gives the framework's shared tooltip the preferences font name and size,
 * each step running under ctx.trap.
 */
#include "widget/MainTooltips.h"

#include "platform/framework/Framework.h"
#include "state/Context.h"
#include "state/SettingsText.h"
#include "widget/cwTovin.h"

namespace ambrel {

void setMainTooltips(Context& ctx, cwTovin& face)
{
    ctx.trap(QStringLiteral("setMainTooltips of Module Module1"), [&] {
        face.Widget().setToolTip(isOn(ctx.g.settings, &SettingsRecord::enableTooltips)
                ? QStringLiteral("Use CTRL+mouse scrollwheel up/down to resize.")
                : QString());
        // This runs on every call, so a changed preferences font reaches the tooltip the next time
        // the tooltips are set.
        ChangeToolTipWidgetDefaultSettings(ctx, ctx.services.framework.ToolTipWidget());
    });
}

void ChangeToolTipWidgetDefaultSettings(Context& ctx, fw::ToolTipWidget& tooltip)
{
    ctx.trap(QStringLiteral("ChangeToolTipWidgetDefaultSettings of Module Module1"), [&] {
        tooltip.setFontName(ctx.g.settings.prefsFont);
        tooltip.setFontSize(static_cast<float>(fNumber(ctx.g.settings, &SettingsRecord::prefsFontSize)));
    });
}

} // namespace ambrel
