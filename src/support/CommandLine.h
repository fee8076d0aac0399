#pragma once

#include <QString>
#include <QStringList>

namespace support {

// The command with its markers replaced: "%userprofile%" by USERPROFILE (the home folder
// when that is unset), then "%systemroot%" by SYSTEMROOT. Markers in other letter cases
// stay as they are.
QString expandCommandMarkers(const QString& command);

// The words to start for a double-click command: the whole command, when it names an
// existing program file (so a path with blanks needs no quotes, which the settings file
// would strip anyway); otherwise the command split into words as a shell splits them, with
// the markers replaced inside each word afterwards, so a home folder with blanks never
// splits a word. Empty for a command of only blanks.
QStringList fCommandWords(const QString& command);

} // namespace support
