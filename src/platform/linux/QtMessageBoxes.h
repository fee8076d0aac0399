#pragma once

#include "platform/MessageBoxes.h"

namespace platform {

// Message boxes drawn by Qt Widgets.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const MessageBoxRequest& request) override;

    // The program is ending: the boxes that are open close (as if answered No, or OK) and
    // any box asked for from now on answers so at once.
    void closeAll();

private:
    bool m_ending = false;
};

} // namespace platform
