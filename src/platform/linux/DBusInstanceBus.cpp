#include "platform/linux/DBusInstanceBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QObject>
#include <QUuid>

namespace platform {
namespace {

// A running copy that does not answer within this time is left to find the request at its
// next timer tick; the asking copy must not hang on it.
constexpr int askTimeoutMs = 2000;

// The object the running copy shows on the bus. Only the slot marked scriptable is offered,
// and it takes no arguments: a caller can make the program look at its own file, nothing more.
class Receiver final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.ambrel_widgets.Ambrel")

public:
    std::function<void()> onRequest;

public Q_SLOTS:
    Q_SCRIPTABLE void CheckUnhide()
    {
        if (onRequest)
            onRequest();
    }
};

} // namespace

struct DBusInstanceBus::Private {
    QString address;
    QString connectionName; // of a private bus's connection, to let go of it at the end
    Receiver receiver;
    bool listening = false;

    QDBusConnection connection()
    {
        if (address.isEmpty())
            return QDBusConnection::sessionBus();
        if (connectionName.isEmpty())
            connectionName
                = QStringLiteral("ambrel-instance-bus-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        return QDBusConnection::connectToBus(address, connectionName);
    }
};

DBusInstanceBus::DBusInstanceBus(const QString& busAddress)
    : d(std::make_unique<Private>())
{
    d->address = busAddress;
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

bool DBusInstanceBus::listen(std::function<void()> onRequest)
{
    d->receiver.onRequest = std::move(onRequest);
    if (d->listening)
        return true;
    QDBusConnection bus = d->connection();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (!bus.registerObject(QString::fromLatin1(objectPath), &d->receiver, QDBusConnection::ExportScriptableSlots))
        return false;
    // Queued: behind a copy that runs already, this one takes the name over when it ends.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus.interface()->registerService(QString::fromLatin1(serviceName), QDBusConnectionInterface::QueueService,
            QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() == QDBusConnectionInterface::ServiceNotRegistered) {
        bus.unregisterObject(QString::fromLatin1(objectPath));
        return false;
    }
    d->listening = true;
    return true;
}

bool DBusInstanceBus::ask()
{
    QDBusConnection bus = d->connection();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(serviceName),
        QString::fromLatin1(objectPath), QString::fromLatin1(interfaceName), QString::fromLatin1(methodName));
    // No copy is started for the question's sake: without a running copy there is nothing to show.
    call.setAutoStartService(false);
    return bus.call(call, QDBus::Block, askTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

} // namespace platform

#include "DBusInstanceBus.moc"
