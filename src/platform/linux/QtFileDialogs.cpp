#include "platform/linux/QtFileDialogs.h"

#include <QFileDialog>

namespace platform {

std::optional<QString> QtFileDialogs::openFileName(
    const QString& title, const QString& folder, const QStringList& filters, int selectedFilter)
{
    QFileDialog dialog(nullptr, title, folder);
    // A file that does not exist yet may be named: the caller offers to create it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    if (selectedFilter >= 0 && selectedFilter < filters.size())
        dialog.selectNameFilter(filters.at(selectedFilter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace platform
