/*
 * Wraps a QTemporaryDir, throwing at construction if it could not be made, with helpers to read
 * and write named files inside it.
 */
#include "support/TempSettingsFolder.h"

#include <QFile>
#include <stdexcept>

namespace testsupport {

TempSettingsFolder::TempSettingsFolder()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QByteArray TempSettingsFolder::readFile(const QString& name) const
{
    QFile f(filePath(name));
    // A missing or unreadable file reads as empty bytes rather than failing.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TempSettingsFolder::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write a fixture file");
    f.write(bytes);
}

} // namespace testsupport
