#pragma once

#include "platform/MessageBoxes.h"

namespace platform {

// Message boxes drawn by Qt Widgets.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const MessageBoxRequest& request) override;
};

} // namespace platform
