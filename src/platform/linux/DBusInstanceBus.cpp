#include "platform/linux/DBusInstanceBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QObject>
#include <QUuid>
#include <utility>

namespace platform {
namespace {

// A running copy that does not answer within this time is left to find the request at its
// next timer tick; the asking copy must not hang on it.
constexpr int askTimeoutMs = 2000;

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
        if (address.isEmpty())
            return QDBusConnection::sessionBus();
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
    bool call(const char* method)
    {
        QDBusConnection bus = connection();
        if (!bus.isConnected())
            return false;
        QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(serviceName),
            QString::fromLatin1(objectPath), QString::fromLatin1(interfaceName), QString::fromLatin1(method));
        // No copy is started for the call's sake: without a running copy there is nothing to do.
        message.setAutoStartService(false);
        return bus.call(message, QDBus::Block, askTimeoutMs).type() == QDBusMessage::ReplyMessage;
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
    return d->call(methodName);
}

InstanceBus::Claim DBusInstanceBus::claim()
{
    if (!d->join())
        return Claim::NoBus;
    return d->firstOnTheBus ? Claim::First : Claim::Running;
}

bool DBusInstanceBus::show()
{
    return d->call(showMethodName);
}

} // namespace platform

#include "DBusInstanceBus.moc"
