#include "app/EarlyStart.h"

#include "app/Main.h"
#include "app/Program.h"
#include "platform/InstanceBus.h"
#include "platform/settings/PrivateProfile.h"
#include "state/SettingsRecord.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace ambrel {
namespace {

int refuse(const QString& reason)
{
    std::fputs(QStringLiteral("ambrel unhide: %1\n").arg(reason).toLocal8Bit().constData(), stderr);
    return 1;
}

struct HeldMessage {
    QtMsgType type;
    QString message;
};
QList<HeldMessage>* heldMessages = nullptr;
const platform::StandardErrorHold* heldStandardError = nullptr;

} // namespace

int requestUnhide(const QString& appData, platform::InstanceBus& bus)
{
    const QString folder = appData + QLatin1String(settingsFolderSuffix);
    const QString file = folder + QStringLiteral("/settings.ini");
    if (appData.isEmpty() || !QDir().mkpath(folder))
        return refuse(QStringLiteral("the settings folder %1 cannot be made.").arg(folder));
    // A copy started only to pass a request on never waits on a message box.
    if (const std::optional<QString> problem = platform::PrivateProfile::problem(file))
        return refuse(*problem + QStringLiteral(" The request was not stored."));
    if (!platform::PrivateProfile::write(
            QLatin1String(settingsSection), QLatin1String(keys::unhide), QStringLiteral("true"), file))
        return refuse(QStringLiteral("the request could not be stored in %1.").arg(file));
    // The running copy looks at once when it can be reached, else at its next tick.
    bus.ask();
    return 0;
}

QString noDisplayMessage(const QByteArray& display, const QByteArray& qtPlatform)
{
    if (!qtPlatform.isEmpty() && qtPlatform != "xcb")
        return QStringLiteral("ambrel: cannot show the widget: the Qt platform \"%1\" could not be started.")
            .arg(QString::fromLocal8Bit(qtPlatform));
    if (display.isEmpty())
        return QStringLiteral("ambrel: cannot show the widget: there is no display (DISPLAY is not set).");
    return QStringLiteral("ambrel: cannot show the widget: the display \"%1\" cannot be opened.")
        .arg(QString::fromLocal8Bit(display));
}

DisplayOpening::DisplayOpening()
{
    heldMessages = new QList<HeldMessage>;
    heldStandardError = &m_standardError;
    m_previous = qInstallMessageHandler(&DisplayOpening::handle);
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(m_previous);
    heldStandardError = nullptr;
    m_standardError.release();
    const QMessageLogContext context;
    for (const HeldMessage& held : *heldMessages)
        if (m_previous)
            m_previous(held.type, context, held.message);
        else
            std::fprintf(stderr, "%s\n", held.message.toLocal8Bit().constData());
    delete heldMessages;
    heldMessages = nullptr;
}

void DisplayOpening::handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages->append({ type, message });
        return;
    }
    // Qt aborts after a fatal message; the user gets one line and status 1 instead. The
    // face's decoding thread may still run, so no destructor is run on the way out.
    const QString line = noDisplayMessage(qgetenv("DISPLAY"), askedQtPlatform()) + QLatin1Char('\n');
    heldStandardError->writeInstead(line.toLocal8Bit());
    std::_Exit(1);
}

} // namespace ambrel
