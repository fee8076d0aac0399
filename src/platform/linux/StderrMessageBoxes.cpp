/*
 * Reports a message as a single prefixed line on stderr, flushed at once, ignoring the title and
 * icon; the answer depends only on the buttons.
 */
#include "platform/linux/StderrMessageBoxes.h"

#include <cstdio>

namespace platform {

MessageAnswer StderrMessageBoxes::show(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "ambrel: %s\n", qUtf8Printable(request.text));
    std::fflush(stderr);
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

} // namespace platform
