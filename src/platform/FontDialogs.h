#pragma once

#include <QFont>
#include <optional>

namespace platform {

// The font dialog.
class FontDialogs {
public:
    virtual ~FontDialogs() = default;
    // Asks for a font, starting on the given one. std::nullopt when the user cancels.
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
};

} // namespace platform
