#pragma once

#include "platform/settings/PrivateProfile.h"
#include "state/Globals.h"
#include "state/SettingsRecord.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace fw {
class Framework;
}
namespace platform {
class Autostart;
class DisplayMetrics;
class FileDialogs;
class FontDialogs;
class MessageBoxes;
class Shell;
class Sounds;
class SpecialFolders;
} // namespace platform

namespace ambrel {

// The services of the machine the program runs on, handed in by Main (or by a test).
struct Services {
    fw::Framework& framework;
    platform::MessageBoxes& messageBoxes;
    platform::Shell& shell;
    platform::Sounds& sounds;
    const platform::DisplayMetrics& display;
    const platform::SpecialFolders& specialFolders;
    // The folder that holds resources/ and help/ ("program folder").
    QString programFolder;
    platform::Autostart& autostart;
    platform::FileDialogs& fileDialogs;
    platform::FontDialogs& fontDialogs;
    // The program itself, as the start-at-login entry starts it.
    QString programPath;
};

// What every part of the program shares: the services and the global state, with the
// settings file's key functions.
class Context {
public:
    explicit Context(const Services& services)
        : services(services)
    {
    }

    Services services;
    Globals g;

    // The value of a key; "" for an absent key, section or file.
    QString fGetINISetting(const QString& section, const QString& key, const QString& file);
    // Writes a key; std::nullopt removes it. A write that fails leaves the file as it was.
    void sPutINISetting(
        const QString& section, const QString& key, const std::optional<QString>& value, const QString& file);

    // The same for a key of the program's own section and file.
    QString readKey(const QString& key) { return fGetINISetting(g.gblSettingsSection, key, g.gblSettingsFile); }
    void writeKey(const QString& key, const std::optional<QString>& value)
    {
        sPutINISetting(g.gblSettingsSection, key, value, g.gblSettingsFile);
    }
    // Writes several keys in one locked pass, in their order: all of them or none. Gives
    // why the file could not be written, or nothing when it was.
    std::optional<QString> writeKeys(const QList<platform::PrivateProfile::KeyValue>& values);

    // A setting as the file holds it now, whatever the record says.
    QString readStored(SettingField field) { return readKey(settingKey(field)); }
    // Writes the setting's current value to its key.
    void write(SettingField field) { writeKey(settingKey(field), g.settings.*field); }
    // Writes new values of settings in one locked pass, but only if the file still holds
    // what the record does for each of them (an empty field: an absent key); the record takes
    // them only then. Another copy's newer values thus always win.
    bool storeIfUnchanged(const QList<std::pair<SettingField, QString>>& values);

    // Sets the setting and writes its key at once.
    void store(SettingField field, const QString& value)
    {
        g.settings.*field = value;
        write(field);
    }
    // Sets several settings and writes their keys in one locked pass: all of them or none.
    void store(const QList<std::pair<SettingField, QString>>& values);

    // Reports an unexpected failure: "Error N (description) in procedure <tail>".
    void reportError(int number, const QString& description, const QString& tail);
    template <typename Body>
    bool trap(const QString& tail, Body&& body) noexcept;

    // Plays a sound of resources/sounds when sounds are on and the file is there.
    void playSound(const QString& fileName);

    // A file or folder of the program folder, given with "/" separators.
    QString programPath(const QString& relative) const;
};

} // namespace ambrel

#include "support/ErrorReport.h"

namespace ambrel {

template <typename Body>
bool Context::trap(const QString& tail, Body&& body) noexcept
{
    return support::trapErrors(services.messageBoxes, tail, std::forward<Body>(body));
}

} // namespace ambrel
