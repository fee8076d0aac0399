#pragma once

#include "platform/FileDialogs.h"

namespace platform {

// The file-open dialog of Qt Widgets.
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> openFileName(
        const QString& title, const QString& folder, const QStringList& filters, int selectedFilter) override;
};

} // namespace platform
