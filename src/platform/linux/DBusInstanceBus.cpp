#include "platform/linux/DBusInstanceBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QObject>
#include <QUuid>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// A running copy that does not answer within this time is left to find the request at its
// next timer tick; the asking copy must not hang on it.
constexpr int askTimeoutMs = 2000;
// A start that finds a running copy asks it again after each of these while it lives: a
// copy that is stopped, swapping or starting on a loaded machine answers late, and a second
// widget of its own would stand on top of the first one's face.
constexpr int showRetryMs = 3000;

// The object the running copy shows on the bus. Only the slots marked scriptable are offered,
// and they take no arguments: a caller can make the program look at its own file, or show
// its widget, nothing more.
class Receiver final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.ambrel_widgets.Ambrel")

public:
    std::function<void()> onRequest;
    std::function<void()> onShow;
    // A request to show that came while the program was still starting.
    bool showPending = false;

public Q_SLOTS:
    Q_SCRIPTABLE void CheckUnhide()
    {
        if (onRequest)
            onRequest();
    }
    Q_SCRIPTABLE void Show()
    {
        if (onShow)
            onShow();
        else
            showPending = true;
    }
};

} // namespace

struct DBusInstanceBus::Private {
    QString address;
    QString connectionName; // of a private bus's connection, to let go of it at the end
    Receiver receiver;
    bool listening = false;
    bool firstOnTheBus = false;

    QDBusConnection connection()
    {
        if (connectionName.isEmpty())
            connectionName
                = QStringLiteral("ambrel-instance-bus-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        return QDBusConnection::connectToBus(address, connectionName);
    }

    // Offers the object and takes the name, or queues for it behind the copy that holds it:
    // when that copy ends, this one takes the name over.
    bool join()
    {
        if (listening)
            return true;
        QDBusConnection bus = connection();
        if (!bus.isConnected() || !bus.interface())
            return false;
        if (!bus.registerObject(QString::fromLatin1(objectPath), &receiver, QDBusConnection::ExportScriptableSlots))
            return false;
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
            = bus.interface()->registerService(QString::fromLatin1(serviceName), QDBusConnectionInterface::QueueService,
                QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid() || reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
            bus.unregisterObject(QString::fromLatin1(objectPath));
            return false;
        }
        listening = true;
        firstOnTheBus = reply.value() == QDBusConnectionInterface::ServiceRegistered;
        return true;
    }

    // Calls a method of the copy that holds the name and waits for its answer.
    QDBusMessage call(const char* method, int timeoutMs)
    {
        QDBusConnection bus = connection();
        if (!bus.isConnected())
            return {};
        QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(serviceName),
            QString::fromLatin1(objectPath), QString::fromLatin1(interfaceName), QString::fromLatin1(method));
        // No copy is started for the call's sake: without a running copy there is nothing to do.
        message.setAutoStartService(false);
        return bus.call(message, QDBus::Block, timeoutMs);
    }

    // The unique name of the connection that owns the well-known name; empty when none does.
    QString owner()
    {
        QDBusConnection bus = connection();
        if (!bus.isConnected() || !bus.interface())
            return {};
        const QDBusReply<QString> reply = bus.interface()->serviceOwner(QString::fromLatin1(serviceName));
        return reply.isValid() ? reply.value() : QString();
    }
};

QString sessionBusAddress()
{
    QString given = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!given.isEmpty())
        return given;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QString socket = runtime + QStringLiteral("/bus");
    struct stat st { };
    if (::stat(QFile::encodeName(socket).constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::getuid())
        return {};
    return QStringLiteral("unix:path=") + socket;
}

DBusInstanceBus::DBusInstanceBus(const QString& busAddress)
    : d(std::make_unique<Private>())
{
    d->address = busAddress.isEmpty() ? sessionBusAddress() : busAddress;
}

DBusInstanceBus::~DBusInstanceBus()
{
    if (d->listening) {
        QDBusConnection bus = d->connection();
        bus.unregisterService(QString::fromLatin1(serviceName));
        bus.unregisterObject(QString::fromLatin1(objectPath));
    }
    if (!d->connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(d->connectionName);
}

bool DBusInstanceBus::listen(std::function<void()> onRequest, std::function<void()> onShow)
{
    d->receiver.onRequest = std::move(onRequest);
    d->receiver.onShow = std::move(onShow);
    if (!d->join())
        return false;
    if (std::exchange(d->receiver.showPending, false) && d->receiver.onShow)
        d->receiver.onShow();
    return true;
}

bool DBusInstanceBus::ask()
{
    return d->call(methodName, askTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

InstanceBus::Claim DBusInstanceBus::claim()
{
    if (!d->join())
        return Claim::NoBus;
    return d->firstOnTheBus ? Claim::First : Claim::Running;
}

// The copy that owns the name is asked for as long as it lives; only when it has gone (this
// copy then owns the name, queued behind it) or the bus is gone does this copy start.
bool DBusInstanceBus::show()
{
    bool told = false;
    for (;;) {
        const QDBusMessage answer = d->call(showMethodName, showRetryMs);
        if (answer.type() == QDBusMessage::ReplyMessage)
            return true;
        // Anything but a late answer (a copy that refuses the call, say) will not change by
        // asking again.
        const QString error = answer.errorName();
        if (error != QDBusError::errorString(QDBusError::NoReply)
            && error != QDBusError::errorString(QDBusError::Timeout))
            return false;
        const QString owner = d->owner();
        if (owner.isEmpty() || owner == d->connection().baseService())
            return false;
        if (!told) {
            std::fprintf(stderr,
                "ambrel: the running copy has not answered for %d seconds; waiting for it to show its widget "
                "(it is busy or stopped).\n",
                showRetryMs / 1000);
            told = true;
        }
    }
}

} // namespace platform

#include "DBusInstanceBus.moc"
