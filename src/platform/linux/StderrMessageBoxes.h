#pragma once

#include "platform/MessageBoxes.h"

namespace platform {

// Messages for a copy of the program that must never wait on a box, such as one started
// only to pass a request on: each message is printed on stderr and answered at once, with
// OK or No, whichever does nothing more.
class StderrMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(const MessageBoxRequest& request) override;
};

} // namespace platform
