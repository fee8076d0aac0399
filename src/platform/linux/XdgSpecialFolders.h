#pragma once

#include "platform/SpecialFolders.h"

namespace platform {

// The XDG base directories.
class XdgSpecialFolders final : public SpecialFolders {
public:
    QString appData() const override;
};

} // namespace platform
