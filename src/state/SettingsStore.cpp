#include "state/SettingsStore.h"

#include "platform/MessageBoxes.h"
#include "platform/SpecialFolders.h"
#include "platform/settings/PrivateProfile.h"
#include "state/Context.h"
#include "support/FileTests.h"

#include <QDir>
#include <QFile>

namespace ambrel {

QString fSpecialFolder(Context& ctx, int csidl)
{
    QString folder;
    ctx.trap(QStringLiteral("fSpecialFolder of Module Module1"), [&] {
        if (csidl == 26)
            folder = ctx.services.specialFolders.appData();
    });
    return folder;
}

void getToolSettingsFile(Context& ctx)
{
    ctx.trap(QStringLiteral("getToolSettingsFile of Form modMain"), [&] {
        Globals& g = ctx.g;
        g.gblSettingsDir = fSpecialFolder(ctx, 26) + g.gblFolderSuffix;
        g.gblSettingsFile = g.gblSettingsDir + QStringLiteral("/settings.ini");
        // The configuration folder itself may not exist yet on a new account, so the
        // whole path is made, not just its last level.
        if (!support::fDirExists(g.gblSettingsDir) && !QDir().mkpath(g.gblSettingsDir))
            throw support::ProcedureError(
                support::ErrPathAccess, QStringLiteral("Path/File access error: ") + g.gblSettingsDir);
        if (!support::fFExists(g.gblSettingsFile)) {
            QFile file(g.gblSettingsFile);
            if (!file.open(QIODevice::WriteOnly))
                throw support::ProcedureError(
                    support::ErrPathAccess, QStringLiteral("Path/File access error: ") + g.gblSettingsFile);
        }
        // A file the store will not read (a pipe, a device, a huge file, a broken encoding)
        // is said once; the widget then runs on its defaults and never writes there.
        if (const std::optional<QString> problem = platform::PrivateProfile::problem(g.gblSettingsFile))
            ctx.services.messageBoxes.show({ *problem + QStringLiteral(" Ambrel uses its default settings for now."),
                {}, platform::MessageIcon::Exclamation, platform::MessageButtons::Ok });
    });
}

void readSettingsFile(Context& ctx, const QString& section, const QString& file)
{
    ctx.trap(QStringLiteral("readSettingsFile of Module common2"), [&] {
        if (!support::fFExists(file))
            return;
        // One read of the file for every key, not one per key.
        QStringList keys;
        for (const SettingDefinition& row : settingsTable())
            if (row.readFromFile)
                keys.append(QLatin1String(row.key));
        const QStringList values = platform::PrivateProfile::readMany(section, keys, file);
        SettingsRecord& record = ctx.g.settings;
        qsizetype next = 0;
        for (const SettingDefinition& row : settingsTable()) {
            if (row.readFromFile)
                record.*row.field = values[next++];
            else
                record.*row.field = QString::fromLatin1(row.defaultValue);
        }
    });
}

void validateInputs(Context& ctx)
{
    ctx.trap(QStringLiteral("validateInputs of form modMain"), [&] {
        SettingsRecord& record = ctx.g.settings;
        for (const SettingDefinition& row : settingsTable())
            if (row.defaultValue && (record.*row.field).isEmpty())
                record.*row.field = QString::fromLatin1(row.defaultValue);
    });
}

} // namespace ambrel
