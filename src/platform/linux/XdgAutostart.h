#pragma once

#include "platform/Autostart.h"

namespace platform {

class SpecialFolders;

// The XDG autostart entry $XDG_CONFIG_HOME/autostart/AmbrelWidget.desktop.
class XdgAutostart final : public Autostart {
public:
    explicit XdgAutostart(const SpecialFolders& folders);
    bool setLaunchAtStartup(bool enabled, const QString& programPath) override;

    // The entry's path, and its text for a program and an on/off state.
    QString entryPath() const;
    static QByteArray entryText(bool enabled, const QString& programPath);

private:
    const SpecialFolders& m_folders;
};

} // namespace platform
