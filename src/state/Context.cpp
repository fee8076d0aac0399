/*
 * Implements the settings-file access of the shared context. Each read and write runs inside trap,
 * so a thrown failure is reported and the call returns its empty, nullopt or false result instead
 * of propagating. Single keys go through fGetINISetting and sPutINISetting. writeKeys writes
 * several keys of the program's own section in one pass; store sets the record first and then
 * writes, and storeIfUnchanged writes only while the file still matches the record. playSound and
 * programPath resolve resource files against the program folder.
 */
#include "state/Context.h"

#include "platform/GuardedFile.h"
#include "platform/Sounds.h"
#include "platform/settings/PrivateProfile.h"
#include "support/FileTests.h"

#include <limits>

namespace ambrel {

QString Context::fGetINISetting(const QString& section, const QString& key, const QString& file)
{
    QString value;
    // When the read throws, trap reports it and value stays empty, so the caller gets "" just as
    // for an absent key.
    trap(QStringLiteral("fGetINISetting of module module1"),
        [&] { value = platform::PrivateProfile::read(section, key, file); });
    return value;
}

void Context::sPutINISetting(
    const QString& section, const QString& key, const std::optional<QString>& value, const QString& file)
{
    // A failed write keeps the old file intact; the store itself logs it.
    trap(QStringLiteral("sPutINISetting of module module1"),
        [&] { platform::PrivateProfile::write(section, key, value, file); });
}

std::optional<QString> Context::writeKeys(const QList<platform::PrivateProfile::KeyValue>& values)
{
    std::optional<QString> failure;
    trap(QStringLiteral("sPutINISetting of module module1"), [&] {
        QString reason;
        if (!platform::PrivateProfile::writeMany(g.gblSettingsSection, values, g.gblSettingsFile, &reason))
            failure = reason;
    });
    return failure;
}

void Context::store(const QList<std::pair<SettingField, QString>>& values)
{
    QList<platform::PrivateProfile::KeyValue> keys;
    // The record takes each value before the write, whatever writeKeys then returns.
    for (const auto& [field, value] : values) {
        g.settings.*field = value;
        keys.append({ settingKey(field), value });
    }
    // A failed write keeps the old file intact; the store itself logs it.
    writeKeys(keys);
}

bool Context::storeIfUnchanged(const QList<std::pair<SettingField, QString>>& values)
{
    bool stored = false;
    trap(QStringLiteral("sPutINISetting of module module1"), [&] {
        QList<platform::PrivateProfile::KeyChange> changes;
        for (const auto& [field, value] : values) {
            const QString& now = g.settings.*field;
            // An empty field is sent as std::nullopt, the expected state of an absent key, so an
            // empty opacity matches a file that lacks that key.
            changes.append({ settingKey(field), now.isEmpty() ? std::nullopt : std::optional<QString>(now), value });
        }
        stored = platform::PrivateProfile::writeIfUnchanged(g.gblSettingsSection, changes, g.gblSettingsFile)
            == platform::PrivateProfile::WriteResult::Written;
        // The record changes only on a confirmed Written; any other result leaves the record as it
        // was.
        if (stored)
            for (const auto& [field, value] : values)
                g.settings.*field = value;
    });
    return stored;
}

void Context::reportError(int number, const QString& description, const QString& tail)
{
    support::reportError(services.messageBoxes, number, description, tail);
}

void Context::playSound(const QString& fileName)
{
    const QString path = programPath(QStringLiteral("resources/sounds/") + fileName);
    // Only "1" counts as on, so a greyed "2" or an empty field plays nothing.
    if (!isOn(g.settings, &SettingsRecord::enableSounds))
        return;
    if (support::fFExists(path))
        services.sounds.play(path);
    else
        qWarning("The sound %s %s.", qUtf8Printable(path),
            qUtf8Printable(platform::checkGuarded(path, std::numeric_limits<qint64>::max())
                               .value_or(QStringLiteral("cannot be read"))));
}

QString Context::programPath(const QString& relative) const
{
    // For example, the folder "/opt/a" and "resources/sounds/x.wav" give
    // "/opt/a/resources/sounds/x.wav".
    return services.programFolder + QLatin1Char('/') + relative;
}

} // namespace ambrel
