#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Opens documents, folders and web pages with the desktop's handlers, and starts commands.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a file, a folder or a web address with the desktop's default handler; an
    // executable file is started directly. Returns false when the request failed.
    virtual bool open(const QString& target, const QString& workingFolder) = 0;

    // Opens a file or a folder with the desktop's default handler and watches the request
    // to its end without waiting for it: failed runs later, on the event loop, when the
    // handler reports that it could not open the target (no handler for it, say). Returns
    // false when the request could not be made at all; failed is not run then.
    virtual bool openWatched(const QString& target, std::function<void()> failed) = 0;

    // Starts a program as the user, detached: the first word names it, the others are its
    // arguments, handed over as they are (no shell sees them). Returns false when it could
    // not be started.
    virtual bool run(const QStringList& words, const QString& workingFolder) = 0;
};

} // namespace platform
