#pragma once

#include <QString>

namespace platform {

// Opens documents, folders and web pages with the desktop's handlers, and starts commands.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a file, a folder or a web address with the desktop's default handler; an
    // executable file is started directly. Returns false when the request failed.
    virtual bool open(const QString& target, const QString& workingFolder) = 0;

    // Starts a command line as the user, detached, split into words the way a shell splits
    // them but without running a shell. Returns false when it could not be started.
    virtual bool run(const QString& commandLine, const QString& workingFolder) = 0;
};

} // namespace platform
