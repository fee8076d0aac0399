#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The file-open dialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Asks for a file, starting in the folder (the dialog's own choice when empty), with
    // name filters of which the one at selectedFilter is chosen. A file that does not exist
    // may be named. std::nullopt when the user cancels.
    virtual std::optional<QString> openFileName(
        const QString& title, const QString& folder, const QStringList& filters, int selectedFilter)
        = 0;
};

} // namespace platform
