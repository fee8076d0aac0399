#pragma once

#include "platform/Autostart.h"

#include <optional>

namespace platform {

class MessageBoxes;
class SpecialFolders;

// The XDG autostart entry $XDG_CONFIG_HOME/autostart/AmbrelWidget.desktop. The entry is
// replaced whole or not at all (a full disk keeps the old one). A program path holding a
// control character is refused: it could add lines of its own to the entry. A failure is
// logged and, when message boxes are given, told to the user.
class XdgAutostart final : public Autostart {
public:
    explicit XdgAutostart(const SpecialFolders& folders, MessageBoxes* messageBoxes = nullptr);
    bool setLaunchAtStartup(bool enabled, const QString& programPath) override;
    // The same without telling anyone: why the entry was not written, in a sentence.
    std::optional<QString> writeEntry(bool enabled, const QString& programPath) const;

    // The entry's path, and its text for a program and an on/off state.
    QString entryPath() const;
    static QByteArray entryText(bool enabled, const QString& programPath);

private:
    const SpecialFolders& m_folders;
    MessageBoxes* m_messageBoxes;
};

} // namespace platform
