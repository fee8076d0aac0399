#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh folder standing in for the user's configuration folder, removed afterwards.
class TempSettingsFolder {
public:
    TempSettingsFolder();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    QByteArray readFile(const QString& name) const;
    void writeFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
