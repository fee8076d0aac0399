#include "fixtures/QtPrinters.h"
#include "support/CommandLine.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The words sh makes of a command, quotes and backslashes taken as it takes them; nullopt
// where it refuses the command. No case holds $ or `, so nothing is expanded.
std::optional<QStringList> shWords(const QString& command)
{
    QProcess sh;
    sh.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("eval \"set -- $1\" || exit 3; printf '%s\\0' \"$#\" \"$@\""),
            QStringLiteral("sh"), command });
    if (!sh.waitForFinished(5000) || sh.exitCode() != 0)
        return std::nullopt;
    QStringList words;
    const QByteArray out = sh.readAllStandardOutput();
    for (const QByteArray& word : out.split('\0'))
        words.append(QString::fromUtf8(word));
    words.removeLast(); // after the last NUL
    // The count comes first, so that no word at all differs from one empty word.
    if (words.isEmpty() || words.takeFirst().toLongLong() != words.size())
        return std::nullopt;
    return words;
}

TEST(CommandWords, SplitAsAShellSplitsWords)
{
    struct Case {
        const char* command;
        std::optional<QStringList> words;
    };
    const Case cases[] = {
        { "touch 'my notes'", QStringList { "touch", "my notes" } },
        { "sh -c 'touch \"a b\"'", QStringList { "sh", "-c", "touch \"a b\"" } },
        { "gedit \"my notes.txt\"", QStringList { "gedit", "my notes.txt" } },
        { "a\"b\"'c'd", QStringList { "abcd" } },
        { "  spaced \t out  ", QStringList { "spaced", "out" } },
        { "x\\ y z", QStringList { "x y", "z" } },
        { "'it''s'", QStringList { "its" } },
        { "don\\'t", QStringList { "don't" } },
        { "\"a\\\"b\\\\c\\d\"", QStringList { "a\"b\\c\\d" } },
        { "'a\\b'", QStringList { "a\\b" } },
        { "a '' b \"\"", QStringList { "a", "", "b", "" } },
        { "one\\\ntwo", QStringList { "onetwo" } },
        { "ends\\", QStringList { "ends\\" } },
        { "", QStringList {} },
        { "   ", QStringList {} },
        { "touch 'unclosed", std::nullopt },
        { "say \"unclosed", std::nullopt },
    };
    for (const Case& c : cases) {
        const QString command = QString::fromUtf8(c.command);
        SCOPED_TRACE(c.command);
        EXPECT_EQ(support::splitShellWords(command), c.words);
        // The table says what sh says.
        EXPECT_EQ(shWords(command), c.words);
    }
}

TEST(CommandWords, MarkersAreReplacedInsideTheWordsAfterSplitting)
{
    qputenv("USERPROFILE", "/home/my name");
    EXPECT_EQ(
        support::fCommandWords(QStringLiteral("ls '%userprofile%/a b'")), (QStringList { "ls", "/home/my name/a b" }));
    EXPECT_EQ(support::fCommandWords(QStringLiteral("ls %userprofile%")), (QStringList { "ls", "/home/my name" }));
    EXPECT_EQ(support::fCommandWords(QStringLiteral("touch 'unclosed")), QStringList {});
    qunsetenv("USERPROFILE");
}

} // namespace
