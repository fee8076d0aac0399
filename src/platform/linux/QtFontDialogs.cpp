/*
 * Asks for a font in a modal Qt dialog; a cancelled dialog yields no value, not the initial font.
 */
#include "platform/linux/QtFontDialogs.h"

#include <QFontDialog>

namespace platform {

std::optional<QFont> QtFontDialogs::chooseFont(const QFont& initial)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, nullptr, QStringLiteral("Font"));
    if (!ok)
        return std::nullopt;
    return chosen;
}

} // namespace platform
