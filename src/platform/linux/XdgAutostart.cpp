#include "platform/linux/XdgAutostart.h"

#include "platform/GuardedFile.h"
#include "platform/MessageBoxes.h"
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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

XdgAutostart::XdgAutostart(const SpecialFolders& folders, MessageBoxes* messageBoxes)
    : m_folders(folders)
    , m_messageBoxes(messageBoxes)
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

std::optional<QString> XdgAutostart::writeEntry(bool enabled, const QString& programPath) const
{
    // A line break in the path would end the Exec line and start a key of the path's own
    // choosing; no escape of the entry's format holds a control character safely.
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
    if (std::any_of(programPath.begin(), programPath.end(), control)) {
        QString shown = programPath; // with "?" in place of each control character
        std::replace_if(shown.begin(), shown.end(), control, QChar(u'?'));
        return QStringLiteral("The program's path %1 holds a line break or another control character, which an "
                              "autostart entry cannot hold, so no entry was written.")
            .arg(shown);
    }
    const QString path = entryPath();
    if (path.isEmpty())
        return QStringLiteral("There is no configuration folder for the autostart entry.");
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return QStringLiteral("The autostart folder %1 cannot be made.").arg(folder);
    if (const std::optional<QString> failure = replaceFile(path, entryText(enabled, programPath)))
        return QStringLiteral("The autostart entry %1 could not be written: %2. The old entry is kept as it was.")
            .arg(path, *failure);
    return std::nullopt;
}

bool XdgAutostart::setLaunchAtStartup(bool enabled, const QString& programPath)
{
    const std::optional<QString> failure = writeEntry(enabled, programPath);
    if (!failure)
        return true;
    qWarning("%s", qUtf8Printable(*failure));
    if (m_messageBoxes)
        m_messageBoxes->show({ *failure, {}, MessageIcon::Exclamation, MessageButtons::Ok });
    return false;
}

} // namespace platform
