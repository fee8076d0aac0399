/*
 * Turns a double-click command into the words of a program to start. fCommandWords expands the
 * markers and first tests whether the whole trimmed result names an executable file. Only if it
 * does not is the unexpanded command passed to splitShellWords, a character-by-character walk
 * through three quote states, and the markers are then expanded inside each word, so a folder with
 * blanks stays within one word.
 */
#include "support/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace support {

QString expandCommandMarkers(const QString& command)
{
    QString result = command;
    if (result.contains(QLatin1String("%userprofile%"))) {
        // An unset or empty USERPROFILE falls back to the home folder, so this marker never turns
        // into empty text.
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
    std::optional<QStringList> words = splitShellWords(command);
    if (!words)
        return {};
    for (QString& word : *words)
        word = expandCommandMarkers(word);
    return *words;
}

std::optional<QStringList> splitShellWords(const QString& command)
{
    enum class Quote { None, Single, Double };
    QStringList words;
    QString word;
    bool inWord = false; // a quote pair makes a word, even an empty one
    Quote quote = Quote::None;
    // Example: a 'b c'"d" gives [a, b cd], because the quotes keep the blank and join with the
    // text beside them.
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        switch (quote) {
        case Quote::Single:
            if (c == u'\'')
                quote = Quote::None;
            else
                word += c;
            break;
        case Quote::Double:
            if (c == u'"') {
                quote = Quote::None;
            } else if (c == u'\\' && i + 1 < command.size() && QStringView(u"$`\"\\\n").contains(command[i + 1])) {
                // A backslash before a line break joins the lines.
                if (command[++i] != u'\n')
                    word += command[i];
            } else {
                word += c;
            }
            break;
        case Quote::None:
            if (c == u' ' || c == u'\t' || c == u'\n') {
                // Because of inWord, a run of blanks, or a leading one, never adds an empty word.
                if (inWord)
                    words.append(std::exchange(word, {}));
                inWord = false;
            } else if (c == u'\\') {
                // A backslash at the very end stays itself, as in sh.
                if (i + 1 == command.size()) {
                    word += c;
                    inWord = true;
                } else if (command[++i] != u'\n') {
                    word += command[i];
                    inWord = true;
                }
            } else {
                if (c == u'\'')
                    quote = Quote::Single;
                else if (c == u'"')
                    quote = Quote::Double;
                else
                    word += c;
                // An opening quote sets inWord, which is how '' becomes an empty word.
                inWord = true;
            }
            break;
        }
    }
    if (quote != Quote::None)
        return std::nullopt;
    if (inWord)
        words.append(word);
    return words;
}

} // namespace support
