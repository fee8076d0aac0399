#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace support {

// The command with its markers replaced: "%userprofile%" by USERPROFILE (the home folder
// when that is unset), then "%systemroot%" by SYSTEMROOT. Markers in other letter cases
// stay as they are.
QString expandCommandMarkers(const QString& command);

// The command split into words as a POSIX shell splits them, and nothing more: blanks
// (space, tab, line break) part words; a backslash keeps the next character as it is; single
// quotes keep everything up to the next one; double quotes keep everything up to the next
// unescaped one, in which a backslash escapes only $, `, ", \ and a line break. Quotes join
// with what stands beside them, and '' or "" is an empty word. Nothing is expanded. nullopt
// for an unclosed quote, which a shell refuses.
std::optional<QStringList> splitShellWords(const QString& command);

// The words to start for a double-click command: the whole command, when it names an
// existing program file (so a path with blanks needs no quotes, which the settings file
// would strip anyway); otherwise the command split into words as a shell splits them, with
// the markers replaced inside each word afterwards, so a home folder with blanks never
// splits a word. Empty for a command of only blanks, or one a shell could not split.
QStringList fCommandWords(const QString& command);

} // namespace support
