#include "platform/linux/XdgAutostart.h"

#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {
namespace {

// One argument of an Exec line: always quoted, so a folder with blanks is one word. Inside
// the quotes the Exec rules escape four characters with a backslash, a field code's "%" is
// doubled, and then the desktop file's own string rules double every backslash once more.
QString execArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(QLatin1String("%"), QLatin1String("%%"));
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return u'"' + quoted + u'"';
}

} // namespace

XdgAutostart::XdgAutostart(const SpecialFolders& folders)
    : m_folders(folders)
{
}

QString XdgAutostart::entryPath() const
{
    const QString config = m_folders.appData();
    if (config.isEmpty())
        return {};
    return config + QStringLiteral("/autostart/AmbrelWidget.desktop");
}

QByteArray XdgAutostart::entryText(bool enabled, const QString& programPath)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Ambrel\n"
                                  "Comment=A round face on your desktop\n"
                                  "Icon=ambrel\n"
                                  "Terminal=false\n");
    text += QStringLiteral("Exec=") + execArgument(programPath) + u'\n';
    // A plain string, not a command line: after the package is removed, the desktop skips the
    // entry instead of failing to start a missing program at every login.
    text += QStringLiteral("TryExec=") + QString(programPath).replace(u'\\', QLatin1String("\\\\")) + u'\n';
    text += QStringLiteral("Hidden=") + (enabled ? QStringLiteral("false") : QStringLiteral("true")) + u'\n';
    text += QStringLiteral("X-GNOME-Autostart-enabled=") + (enabled ? QStringLiteral("true") : QStringLiteral("false"))
        + u'\n';
    return text.toUtf8();
}

bool XdgAutostart::setLaunchAtStartup(bool enabled, const QString& programPath)
{
    const QString path = entryPath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(entryText(enabled, programPath));
    return out.commit();
}

} // namespace platform
