#include "placement/Hiding.h"

#include "platform/Timer.h"
#include "state/Context.h"
#include "widget/cwTovin.h"

#include <array>

namespace ambrel {
namespace {

// One tick of the reveal timer is 5 seconds.
constexpr int kTicksPerMinute = 12;
constexpr std::array<int16_t, 6> kMinutes { 1, 5, 10, 20, 30, 60 };

} // namespace

void setHidingTime(Context& ctx)
{
    ctx.trap(QStringLiteral("setHidingTime of Module modMain"), [&] {
        const QString& value = ctx.g.settings.hidingTime;
        for (size_t i = 0; i < kMinutes.size(); ++i)
            if (value == QString::number(i))
                ctx.g.gblMinutesToHide = kMinutes[i];
    });
}

void hideWidget(Context& ctx, cwTovin& face, platform::Timer& revealWidgetTimer)
{
    face.setHidden(true);
    revealWidgetTimer.setEnabled(true);
    ctx.store(&SettingsRecord::widgetHidden, QStringLiteral("1"));
}

void showWidget(Context& ctx, cwTovin& face, platform::Timer& revealWidgetTimer)
{
    face.setHidden(false);
    revealWidgetTimer.setEnabled(false);
    ctx.store(&SettingsRecord::widgetHidden, QStringLiteral("0"));
}

void revealWidgetTimer_Timer(Context& ctx, cwTovin& face, platform::Timer& revealWidgetTimer)
{
    ctx.trap(QStringLiteral("revealWidgetTimer_Timer of Form frmTimer"), [&] {
        Globals& g = ctx.g;
        ++g.gblRevealTicks;
        if (g.gblRevealTicks < g.gblMinutesToHide * kTicksPerMinute)
            return;
        // The count restarts only here: hiding again after another path showed the face
        // goes on from where the count stopped.
        g.gblRevealTicks = 0;
        face.setHidden(false);
        revealWidgetTimer.setEnabled(false);
        ctx.store(&SettingsRecord::widgetHidden, QStringLiteral("0"));
    });
}

} // namespace ambrel
