#pragma once

namespace fw {
class ToolTipWidget;
}

namespace ambrel {

class Context;
class cwTovin;

// Gives the face its tooltip when tooltips are on (none otherwise) and the framework's
// tooltip the preferences font.
void setMainTooltips(Context& ctx, cwTovin& face);
void ChangeToolTipWidgetDefaultSettings(Context& ctx, fw::ToolTipWidget& tooltip);

} // namespace ambrel
