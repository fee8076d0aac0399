/*
 * Builds the text of error messages and shows it in an OK message box with no icon. Example: 53,
 * "File not found" and "x of Module y" read "Error 53 (File not found) in procedure x of Module
 * y". Any exception thrown while showing it is swallowed.
 */
#include "support/ErrorReport.h"

#include "platform/MessageBoxes.h"

namespace support {

QString ProcedureTail::operator()(const char* procedure) const
{
    return QString::fromLatin1(procedure) + QStringLiteral(" of ") + QString::fromLatin1(m_module);
}

QString errorMessageText(int number, const QString& description, const QString& tail)
{
    return QStringLiteral("Error %1 (%2) in procedure %3").arg(number).arg(description, tail);
}

void reportError(platform::MessageBoxes& boxes, int number, const QString& description, const QString& tail)
{
    try {
        boxes.show({ errorMessageText(number, description, tail), {}, platform::MessageIcon::None,
            platform::MessageButtons::Ok });
    } catch (...) {
        // A failure to show the failure is not reported again.
    }
}

} // namespace support
