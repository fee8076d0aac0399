#include "support/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace support {

QString expandCommandMarkers(const QString& command)
{
    QString result = command;
    if (result.contains(QLatin1String("%userprofile%"))) {
        QString profile = qEnvironmentVariable("USERPROFILE");
        if (profile.isEmpty())
            profile = QDir::homePath();
        result.replace(QLatin1String("%userprofile%"), profile);
    }
    if (result.contains(QLatin1String("%systemroot%")))
        result.replace(QLatin1String("%systemroot%"), qEnvironmentVariable("SYSTEMROOT"));
    return result;
}

QStringList fCommandWords(const QString& command)
{
    const QString whole = expandCommandMarkers(command).trimmed();
    if (whole.isEmpty())
        return {};
    const QFileInfo program(whole);
    if (program.isAbsolute() && program.isFile() && program.isExecutable())
        return { whole };
    QStringList words = QProcess::splitCommand(command);
    for (QString& word : words)
        word = expandCommandMarkers(word);
    return words;
}

} // namespace support
