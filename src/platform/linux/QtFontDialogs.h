#pragma once

#include "platform/FontDialogs.h"

namespace platform {

// The font dialog of Qt Widgets.
class QtFontDialogs final : public FontDialogs {
public:
    std::optional<QFont> chooseFont(const QFont& initial) override;
};

} // namespace platform
