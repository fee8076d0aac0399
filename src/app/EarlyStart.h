#pragma once

// What the program does before it makes any window: the "unhide" start, and opening the
// display without Qt's abort.

#include "platform/linux/StandardErrorHold.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace platform {
class InstanceBus;
}

namespace ambrel {

// The "unhide" start, which needs neither a display nor any window: it leaves the request
// in the settings file of the application-data folder appData and asks the running copy
// over the bus to look at once. Returns the exit status: 0 once the request is stored
// (whether or not a copy answered on the bus), 1 with the reason on standard error when
// it could not be stored.
int requestUnhide(const QString& appData, platform::InstanceBus& bus);

// The one line a start prints when it cannot open its display, from the environment's
// DISPLAY and QT_QPA_PLATFORM.
QString noDisplayMessage(const QByteArray& display, const QByteArray& qtPlatform);

// Held while QApplication connects to the display. When it cannot, the program prints
// noDisplayMessage() and ends with status 1 instead of Qt's abort; Qt's own messages of that
// moment, and anything else written to the standard error then, are held back and passed on
// once the display is open.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // What the X libraries write to the standard error themselves (a server's refusal)
    // is held back too.
    platform::StandardErrorHold m_standardError;
    QtMessageHandler m_previous;
};

} // namespace ambrel
