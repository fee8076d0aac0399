#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A temporary copy of the program's data (its resources/ and help/ folders) with some
// files or folders left out, for the program's behaviour when they are missing. The
// entries to leave out are paths relative to the data folder ("help", "resources/sounds/ting.wav").
class DataFolderCopy {
public:
    DataFolderCopy(const QString& source, const QStringList& leaveOut);

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
