/*
 * Tests the writer of the autostart desktop entry against a configuration home inside a temporary
 * folder, handed over through a fake special-folders object. Each test calls setLaunchAtStartup
 * and reads the written file back. valueOf takes a key's raw text, and programOfExec undoes the
 * Exec quoting as a desktop environment would, so paths with spaces, quotes, dollar signs,
 * backticks, percent signs and backslashes must come back unchanged. Other tests check that
 * switching off hides the entry, that nothing is written without a folder or for a path with
 * control characters, that the entry passes the external validator, and that a write stopped by a
 * file-size limit leaves the old entry.
 */
#include "platform/linux/XdgAutostart.h"

#include "fixtures/Fakes.h"
#include "fixtures/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>

using testsupport::FakeSpecialFolders;

namespace {

const QString kValidator = QStringLiteral("/usr/bin/desktop-file-validate");

// The value of a key of the entry's group, as the file holds it.
QString valueOf(const QByteArray& entry, const QString& key)
{
    // Only the first line that starts with "KEY=" counts, so "Hidden=false" gives "false". A
    // missing key and an empty value both give an empty string.
    for (const QByteArray& line : entry.split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

// The program an Exec value names, read back as a desktop environment reads it: first the
// string escapes of the file (only "\\" may occur here), then one quoted argument whose
// backslash escapes \" \` \$ \\ stand for the character, and "%%" for a "%".
std::optional<QString> programOfExec(const QString& exec)
{
    QString unescaped;
    // The first pass turns each "\\" into one backslash. Any other backslash fails, so for a path
    // with one backslash the file holds four, the quoted argument holds two, and the program gets
    // one.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == u'\\') {
            if (i + 1 >= exec.size() || exec[i + 1] != u'\\')
                return std::nullopt; // another string escape; none is expected
            ++i;
        }
        unescaped += exec[i];
    }
    // The whole value must be a single quoted argument, so a field code or argument after the
    // closing quote fails.
    if (unescaped.size() < 2 || !unescaped.startsWith(u'"') || !unescaped.endsWith(u'"'))
        return std::nullopt;
    const QString quoted = unescaped.mid(1, unescaped.size() - 2);
    QString program;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        const QChar c = quoted[i];
        if (c == u'\\') {
            // Only ", `, $ and a backslash may follow a backslash inside the quotes.
            if (i + 1 >= quoted.size() || !QStringLiteral("\"`$\\").contains(quoted[i + 1]))
                return std::nullopt;
            program += quoted[++i];
        } else if (c == u'%') {
            // "100%% done" reads as "100% done". A lone percent sign would be a field code.
            if (i + 1 >= quoted.size() || quoted[i + 1] != u'%')
                return std::nullopt; // a field code inside the quotes
            program += quoted[++i];
        } else if (c == u'"' || c == u'`' || c == u'$') {
            return std::nullopt; // must have been escaped
        } else {
            program += c;
        }
    }
    return program;
}

class XdgAutostart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        // The folder is not created here and its name has a space in it. The tests that expect
        // success therefore rely on the writer making the autostart folder below it.
        folders.folder = config.filePath("config home");
    }
    QString entryFile() const { return folders.folder + "/autostart/AmbrelWidget.desktop"; }
    QByteArray entry() const
    {
        QFile file(entryFile());
        // A missing file reads as an empty array, so a before-and-after comparison also covers an
        // entry that never existed.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir config;
    FakeSpecialFolders folders;
};

// The first path has a space. The second mixes $, quotes and a percent sign. The third has
// backticks and a backslash.
const QString kPaths[] = {
    "/opt/my apps/ambrel",
    "/home/amber/$HOME \"quoted\" 100% done/ambrel",
    "/home/amber/back`tick`/and\\slash/ambrel",
};

TEST_F(XdgAutostart, EntryStartsTheProgramByItsQuotedFullPath)
{
    platform::XdgAutostart autostart(folders);
    EXPECT_EQ(autostart.entryPath(), entryFile());
    for (const QString& path : kPaths) {
        SCOPED_TRACE(path.toStdString());
        // The same object rewrites the one entry for each path in turn.
        ASSERT_TRUE(autostart.setLaunchAtStartup(true, path));
        const QByteArray text = entry();
        EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
        EXPECT_EQ(valueOf(text, "Type"), "Application");
        EXPECT_EQ(valueOf(text, "Hidden"), "false");
        const QString exec = valueOf(text, "Exec");
        EXPECT_TRUE(exec.startsWith(u'"')) << exec.toStdString();
        EXPECT_EQ(programOfExec(exec), std::optional<QString>(path)) << exec.toStdString();
        // TryExec names the same program, as a plain string whose only escape is "\\".
        EXPECT_EQ(valueOf(text, "TryExec").replace(QLatin1String("\\\\"), QLatin1String("\\")), path);
    }
}

TEST_F(XdgAutostart, SwitchedOffTheEntryStaysButIsHidden)
{
    platform::XdgAutostart autostart(folders);
    ASSERT_TRUE(autostart.setLaunchAtStartup(true, kPaths[0]));
    ASSERT_TRUE(autostart.setLaunchAtStartup(false, kPaths[0]));
    const QByteArray text = entry();
    EXPECT_EQ(valueOf(text, "Hidden"), "true");
    EXPECT_EQ(programOfExec(valueOf(text, "Exec")), std::optional<QString>(kPaths[0]));

    // Switching on again must set Hidden back to false, and must not add a second Hidden line.
    ASSERT_TRUE(autostart.setLaunchAtStartup(true, kPaths[0]));
    EXPECT_EQ(valueOf(entry(), "Hidden"), "false");
    EXPECT_EQ(entry().count("Hidden="), 1);
}

TEST_F(XdgAutostart, WithoutAConfigurationFolderNothingIsWritten)
{
    folders.folder.clear();
    platform::XdgAutostart autostart(folders);
    EXPECT_TRUE(autostart.entryPath().isEmpty());
    EXPECT_FALSE(autostart.setLaunchAtStartup(true, kPaths[0]));
}

TEST_F(XdgAutostart, EntryPassesTheDesktopFileValidator)
{
    if (!QFileInfo(kValidator).isExecutable())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/deps installs it)";
    platform::XdgAutostart autostart(folders);
    // Both states are validated, since each writes a different Hidden value.
    for (bool enabled : { true, false }) {
        for (const QString& path : kPaths) {
            SCOPED_TRACE(path.toStdString() + (enabled ? " on" : " off"));
            ASSERT_TRUE(autostart.setLaunchAtStartup(enabled, path));
            QProcess validator;
            validator.setProcessChannelMode(QProcess::MergedChannels);
            validator.start(kValidator, { entryFile() });
            ASSERT_TRUE(validator.waitForFinished(-1));
            EXPECT_EQ(validator.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(validator.exitCode(), 0);
            // Any output fails the check, so warnings count as much as errors.
            EXPECT_EQ(validator.readAll(), QByteArray());
        }
    }
}

// A line break in the program's path would end the Exec line and let the path add keys of
// its own; such a path is refused with a message, and the entry stays as it was.
TEST_F(XdgAutostart, APathWithAControlCharacterIsRefusedAndNoEntryWritten)
{
    testsupport::RecordingMessageBoxes boxes;
    platform::XdgAutostart autostart(folders, &boxes);
    const QString paths[] = {
        "/tmp/x\nExec=/bin/evil\n/ambrel",
        "/tmp/x\rExec=/bin/evil/ambrel",
        "/tmp/tab\there/ambrel",
        QString("/tmp/nul") + QChar(0) + "/ambrel",
        "/tmp/del\x7f/ambrel",
    };
    for (const bool earlierEntry : { false, true }) {
        for (const QString& path : paths) {
            SCOPED_TRACE(path.toStdString() + (earlierEntry ? ", over an entry" : ""));
            // Removing the file first makes each case start either without an entry or with a
            // fresh one.
            QFile::remove(entryFile());
            if (earlierEntry) {
                ASSERT_TRUE(autostart.setLaunchAtStartup(true, kPaths[0]));
            }
            const QByteArray before = entry();
            boxes.shown.clear();
            EXPECT_FALSE(autostart.setLaunchAtStartup(true, path));
            EXPECT_EQ(entry(), before);
            EXPECT_EQ(QFileInfo::exists(entryFile()), earlierEntry);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(boxes.shown[0].text.contains("control character")) << boxes.shown[0].text.toStdString();
            // The test checks only that the message has no line feed.
            EXPECT_FALSE(boxes.shown[0].text.contains("\n"));
        }
    }
}

// A write that cannot finish (a limit on the file size stops it as a full disk does) keeps
// the old entry whole and says why.
TEST_F(XdgAutostart, AWriteThatCannotFinishKeepsTheOldEntryAndSaysWhy)
{
    testsupport::RecordingMessageBoxes boxes;
    platform::XdgAutostart autostart(folders, &boxes);
    // The entry is switched off first, so the old entry (Hidden=true) differs from what the
    // stopped write would have produced.
    ASSERT_TRUE(autostart.setLaunchAtStartup(false, kPaths[0]));
    const QByteArray before = entry();
    ASSERT_FALSE(before.isEmpty());

    struct rlimit limit { };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The saved limits are put back right after the write, so the rest of the test process can
    // write files again.
    const struct rlimit unlimited = limit;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. "[Desktop Entry]\n" alone is 16 bytes, so no whole entry fits,
    // and the untouched hard limit lets the old limits be restored.
    limit.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool written = autostart.setLaunchAtStartup(true, kPaths[0]);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(entry(), before);
    // Only the entry may be left in the folder, with no partly written file beside it.
    EXPECT_EQ(QDir(QFileInfo(entryFile()).path()).entryList(QDir::Files), QStringList { "AmbrelWidget.desktop" });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(entryFile())) << boxes.shown[0].text.toStdString();
    // "File too large" is the standard text for EFBIG, so the message must carry the system's
    // reason.
    EXPECT_TRUE(boxes.shown[0].text.contains("File too large")) << boxes.shown[0].text.toStdString();
}

} // namespace
