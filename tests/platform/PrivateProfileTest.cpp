/*
 * Tests PrivateProfile, which reads and edits sectioned key=value settings files. The read tests
 * cover the lookup rules: names matched without regard to case, the first match winning, quotes
 * and blanks, line endings, byte-order marks with UTF-16 and UTF-32, and a length cut. The write
 * tests cover the smallest byte edits made by write, writeMany and writeIfUnchanged, and the
 * refusal of files and names the code must not touch. Cases that need a separate process, a
 * blocking reader, a crash, another user or a file-size limit run a helper executable through
 * QProcess, by way of startWriter, finish and runWriter. snapshot records a folder tree so a
 * failed write can be shown to change nothing, and WarningCatcher collects the qWarning text a
 * failed write emits.
 */
#include "platform/settings/PrivateProfile.h"

#include "Churn.h"
#include "fixtures/TempSettingsFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringConverter>
#include <QStringList>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sys/mount.h>
#include <sys/stat.h>
#include <vector>

using platform::PrivateProfile;
using testsupport::TempSettingsFolder;

namespace platform {

// Lives in namespace platform so gtest finds it by argument-dependent lookup and prints
// WriteResult by name in failures. A value outside the three enumerators prints nothing.
void PrintTo(PrivateProfile::WriteResult result, std::ostream* out)
{
    switch (result) {
    case PrivateProfile::WriteResult::Written:
        *out << "Written";
        return;
    case PrivateProfile::WriteResult::Skipped:
        *out << "Skipped";
        return;
    case PrivateProfile::WriteResult::Failed:
        *out << "Failed";
        return;
    }
}

} // namespace platform

namespace {

// The literal holds one backslash, as do the section headers in the cases' byte strings.
const QString Section = QStringLiteral("Software\\Ambrel");
const QString FileName = QStringLiteral("settings.ini");
// The UTF-8 byte-order mark.
const QByteArray Bom("\xEF\xBB\xBF");

// Compared as std::string so that gtest shows the bytes of a mismatch as text.
std::string printable(const QByteArray& bytes)
{
    return bytes.toStdString();
}

// The text in a Unicode encoding, with its byte-order mark, as an editor saves it.
QByteArray encoded(QStringConverter::Encoding encoding, const QString& text)
{
    // WriteBom makes the encoder put that encoding's own byte-order mark first, so the reader has
    // to detect the encoding from it.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

QByteArray utf16le(const QString& text)
{
    return encoded(QStringConverter::Utf16LE, text);
}

QByteArray utf16be(const QString& text)
{
    return encoded(QStringConverter::Utf16BE, text);
}

// Every file and folder below root, with the bytes of the regular files and the targets of
// links: what a failed write must leave exactly as it was. Nothing but regular files is
// opened, so a named pipe or a link to a device can be in the tree.
std::map<std::string, std::string> snapshot(const QString& root)
{
    // Keyed by the path relative to root, so two snapshots of the same folder compare equal entry
    // by entry with std::map's operator==.
    std::map<std::string, std::string> tree;
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const std::string name = QDir(root).relativeFilePath(path).toStdString();
        struct stat st { };
        // lstat, not stat, so a link is recorded as a link and never followed to a pipe or device.
        // "<gone>" covers an entry removed between the listing and the lstat.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            tree[name] = "<gone>";
        } else if (S_ISLNK(st.st_mode)) {
            tree[name] = "<link to " + QFile::symLinkTarget(path).toStdString() + ">";
        } else if (S_ISDIR(st.st_mode)) {
            tree[name] = "<folder>";
        } else if (!S_ISREG(st.st_mode)) {
            // A pipe, device or socket is recorded only by its raw mode number and is never
            // opened.
            tree[name] = "<special " + std::to_string(st.st_mode) + ">";
        } else {
            QFile f(path);
            // An unreadable file is recorded as such rather than failing, so the comparison still
            // reports everything else.
            if (!f.open(QIODevice::ReadOnly)) {
                tree[name] = "<unreadable>";
                continue;
            }
            const QByteArray bytes = f.readAll();
            // A large file by its size and digest, so that a failure stays readable.
            tree[name] = bytes.size() <= 4096 ? bytes.toStdString()
                                              : std::to_string(bytes.size()) + " bytes, SHA-256 "
                    + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
        }
    }
    return tree;
}

// Sorted by name and including hidden and system entries, so a leftover lock, temporary file or
// pipe shows up in the comparisons.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The defaults describe a process that did not end normally.
struct WriterRun {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString errors;
};

// Standard output is forwarded to the test's own output, while standard error stays in the process
// for finish to read. The caller must hand the process to finish, which deletes it.
QProcess* startWriter(const QStringList& args, QObject* parent = nullptr)
{
    auto* process = new QProcess(parent);
    process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process->start(QStringLiteral(AMBREL_PROFILE_WRITER), args);
    return process;
}

WriterRun finish(QProcess* process)
{
    // Two minutes is only an upper bound; a caller that needs a shorter one waits and kills first,
    // as ReadsAsAbsentSaysWhyAndIsNeverWritten does.
    process->waitForFinished(120000);
    WriterRun run { process->exitStatus(), process->exitCode(),
        QString::fromLocal8Bit(process->readAllStandardError()) };
    // Deleted here, so the pointer must not be used after finish.
    delete process;
    return run;
}

WriterRun runWriter(const QStringList& args)
{
    return finish(startWriter(args));
}

// Collects the warnings printed while it lives.
class WarningCatcher {
public:
    // Clears warnings left by an earlier catcher and installs the handler. The destructor restores
    // the previous handler, so a catcher should live within one test's scope.
    WarningCatcher()
    {
        s_warnings.clear();
        s_previous = qInstallMessageHandler(&WarningCatcher::handle);
    }
    ~WarningCatcher() { qInstallMessageHandler(s_previous); }
    const QStringList& warnings() const { return s_warnings; }

private:
    // Static because a Qt message handler is a plain function pointer with no object, so only one
    // catcher should exist at a time.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Only warnings are kept; every other message type is dropped and not passed on to the
        // previous handler.
        if (type == QtWarningMsg)
            s_warnings << text;
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_warnings;
};

// ---------------------------------------------------------------------------------------
// Reading

struct ReadCase {
    const char* name;
    std::optional<QByteArray> file; // nullopt: no file at all
    QString section;
    QString key;
    // Empty both when the key is absent and when its value is empty.
    QString expected;
};

std::vector<ReadCase> readCases()
{
    // The cases fix these lookup rules. Section and key names match without regard to case, beyond
    // ASCII too. Only the first section of a name is searched, and within it the first key wins.
    // Blanks around names and values go, blanks inside stay, and one matching pair of quotes
    // around the whole value is removed.
    const QByteArray head = "[Software\\Ambrel]\n";
    // Lines may end in LF, CRLF or a lone CR, mixed in one file. A value over 499 characters is
    // cut to 499, so 600 x's give 499. A cut never splits a character: 498 z's followed by a
    // four-byte UTF-8 character, which takes two UTF-16 units and would make 500, give just the
    // 498 z's.
    return {
        { "Plain", head + "Left=412\n", Section, "Left", "412" },
        { "NamesIgnoreCase", "[SOFTWARE\\ambrel]\nlEfT=412\n", "software\\AMBREL", "LEFT", "412" },
        { "NonAsciiNamesIgnoreCase", head + "\xC3\x84pfel=s\xC3\xBC\xC3\x9F\n", Section, "\xC3\xA4PFEL",
            "s\xC3\xBC\xC3\x9F" },
        { "BlanksAroundNamesAndValue", " \t[ \tSoftware\\Ambrel\t ] \n \t Left \t=\t 412 \t\n", Section, "Left",
            "412" },
        { "BlanksInsideValueKept", head + "Title = my \t widget \n", Section, "Title", "my \t widget" },
        { "DoubleQuotesRemoved", head + "Title=\" padded \"\n", Section, "Title", " padded " },
        { "SingleQuotesRemoved", head + "Title= 'x' \n", Section, "Title", "x" },
        { "MismatchedQuotesKept", head + "Title=\"x'\n", Section, "Title", "\"x'" },
        { "LoneQuoteKept", head + "Title=\"\n", Section, "Title", "\"" },
        { "QuotesNotAroundWholeValueKept", head + "Title=\"a\" b\n", Section, "Title", "\"a\" b" },
        { "ValueMayHoldEquals", head + "Expr=a=b\n", Section, "Expr", "a=b" },
        { "FirstKeyWins", head + "Left=1\nLEFT=2\n", Section, "left", "1" },
        { "FirstSectionWins", head + "Left=1\n[software\\ambrel]\nLeft=2\n", Section, "Left", "1" },
        { "LaterSameSectionNotConsulted", head + "Top=1\n[Software\\Ambrel]\nLeft=2\n", Section, "Left", "" },
        { "LineWithoutEqualsIsNoKey", head + "Left\nLeft=7\n", Section, "Left", "7" },
        { "KeyOfAnotherSection", "[Other]\nLeft=1\n" + head + "Top=2\n", Section, "Left", "" },
        { "KeyBeforeAnySection", "Left=1\n" + head + "Top=2\n", Section, "Left", "" },
        { "AbsentSection", "[Other]\nLeft=1\n", Section, "Left", "" },
        { "AbsentKey", head + "Top=1\n", Section, "Left", "" },
        { "AbsentFile", std::nullopt, Section, "Left", "" },
        { "TextAfterSectionHeader", "[Software\\Ambrel] ; window\nLeft=3\n", Section, "Left", "3" },
        { "ByteOrderMark", Bom + head + "Left=5\n", Section, "Left", "5" },
        { "CrLfFile", "[Software\\Ambrel]\r\nLeft=1\r\nTop= 2 \r\n", Section, "Top", "2" },
        { "LastLineWithoutBreak", head + "Left=9", Section, "Left", "9" },
        { "CrOnlyFile", "[Software\\Ambrel]\rLeft=1\rTop= 2 \r", Section, "Top", "2" },
        { "LoneCrEndsALine", head + "Left=1\rTop=2\n", Section, "Top", "2" },
        { "LoneCrAtTheEndIsNoPartOfTheValue", "[Software\\Ambrel]\r\nLeft=1\r\npreventDragging=0\r", Section,
            "preventDragging", "0" },
        { "LongValueCut", head + "Text=" + QByteArray(600, 'x') + "\n", Section, "Text", QString(499, u'x') },
        { "ValueOfMaximumLengthKept", head + "Text=" + QByteArray(499, 'y') + "\n", Section, "Text",
            QString(499, u'y') },
        { "Utf16LittleEndian", utf16le(u"[Software\\Ambrel]\r\nTitle=Gr\u00FC\u00DFe \u2600\U0001F600\r\n"_qs), Section,
            "Title", u"Gr\u00FC\u00DFe \u2600\U0001F600"_qs },
        { "Utf16BigEndian", utf16be(u"[Software\\Ambrel]\n\u00C4pfel = 3\n"_qs), Section, u"\u00E4PFEL"_qs, "3" },
        { "Utf32LittleEndian", encoded(QStringConverter::Utf32LE, "[Software\\Ambrel]\nLeft=7\n"), Section, "Left",
            "7" },
        { "Utf32BigEndian", encoded(QStringConverter::Utf32BE, "[Software\\Ambrel]\nLeft=8\n"), Section, "Left", "8" },
        // U+FEFF inside a line is a character like any other, not a byte-order mark.
        { "ValueBeginningWithZeroWidthNoBreakSpace", head + "Title=\xEF\xBB\xBFx\n", Section, "Title", u"\uFEFFx"_qs },
        { "NameBeginningWithZeroWidthNoBreakSpaceIsAnotherName", head + "\xEF\xBB\xBFLeft=1\nLeft=2\n", Section, "Left",
            "2" },
        { "CutNeverSplitsACharacter", head + "Text=" + QByteArray(498, 'z') + "\xF0\x9F\x98\x80zz\n", Section, "Text",
            QString(498, u'z') },
    };
}

// Test parameters print as their names.
template <typename Case>
concept NamedCase = requires(const Case& c)
{
    // Satisfied by every case struct here, since each has a name member.
    c.name;
};

// Lets gtest print a parameter by its name in failure messages instead of the raw bytes of the
// struct.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ProfileRead : public ::testing::TestWithParam<ReadCase> { };

// readMany is given the key twice with an absent key between. It must answer in the same order,
// with an empty string for the absent key, all from one read of the file.
TEST_P(ProfileRead, FindsTheValue)
{
    const ReadCase& c = GetParam();
    TempSettingsFolder folder;
    if (c.file)
        folder.writeFile(FileName, *c.file);

    EXPECT_EQ(PrivateProfile::read(c.section, c.key, folder.filePath(FileName)), c.expected);
    // Many keys from one read of the file find what one key does, each in its place.
    EXPECT_EQ(
        PrivateProfile::readMany(c.section, { c.key, QStringLiteral("NoSuchKey"), c.key }, folder.filePath(FileName)),
        QStringList({ c.expected, QString(), c.expected }));
}

// Test names come from the name fields, which must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileRead, ::testing::ValuesIn(readCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileReadFailure, FolderInPlaceOfTheFileReadsEmpty)
{
    TempSettingsFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(FileName));

    // A folder at the path reads as if no file were there: an empty value and no failure.
    EXPECT_EQ(PrivateProfile::read(Section, "Left", folder.filePath(FileName)), "");
}

// ---------------------------------------------------------------------------------------
// Files that are no settings file: a named pipe would block the start before any window
// shows, a link to /dev/zero would be read until memory runs out. They read as absent, say
// what is wrong with them, and are never written. Reading happens in the helper process,
// so that a reader that blocks or runs away fails the test instead of stalling it.

const QByteArray SmallFile = "[Software\\Ambrel]\nLeft=1\n";

// A well-formed file of the given size, Left=1 on its second line.
QByteArray fileOfSize(qsizetype size)
{
    // Worked size: SmallFile is 25 bytes and "Padding=" adds 8, so fileOfSize(40) holds those 33
    // bytes, 6 'p's and a newline. Sizes below 34 would ask for a negative padding count.
    QByteArray bytes = SmallFile + "Padding=";
    bytes += QByteArray(size - bytes.size() - 1, 'p');
    return bytes + "\n";
}

struct UnusualFile {
    const char* name;
    // Creates the entry at the settings file's path.
    std::function<void(const QString& file)> make;
    const char* problem; // part of the sentence that says what is wrong
};

class ProfileUnusualFile : public ::testing::TestWithParam<UnusualFile> { };

struct Inspection {
    // false when the helper timed out, crashed, exited with a nonzero code or printed fewer than
    // two lines; value and problem are then empty.
    bool finished = false;
    QString value;
    QString problem;
};

Inspection inspect(const QString& file)
{
    // Runs in a separate process under a 512 MiB memory limit (512 shifted left by 20 bits). A
    // reader that blocks on a pipe can then be killed, and one that reads /dev/zero without end
    // fails there, instead of stalling or exhausting the test process.
    QProcess process;
    process.start(QStringLiteral(AMBREL_PROFILE_WRITER),
        { "--memory-limit", QString::number(512ll << 20), "inspect", file, Section, "Left" });
    // Generous: a correct reader answers at once; one that blocks never does.
    if (!process.waitForFinished(30000)) {
        // Killed and then waited on, so the process has ended before the QProcess object is
        // destroyed.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // The helper prints the value on the first line and the problem text on the second.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || lines.size() < 2)
        return {};
    return { true, lines[0], lines[1] };
}

TEST_P(ProfileUnusualFile, ReadsAsAbsentSaysWhyAndIsNeverWritten)
{
    const UnusualFile& c = GetParam();
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    c.make(file);
    const auto before = snapshot(folder.path());

    const Inspection seen = inspect(file);
    ASSERT_TRUE(seen.finished) << "reading did not return";
    EXPECT_EQ(seen.value, "");
    // The problem sentence begins with the file's full path followed by a blank.
    EXPECT_TRUE(seen.problem.startsWith("The settings file " + file + " ")) << seen.problem.toStdString();
    EXPECT_TRUE(seen.problem.contains(c.problem)) << seen.problem.toStdString();

    // The helper's "set" command must fail with exit code 1 and print the file and the problem on
    // standard error.
    QProcess* writer = startWriter({ "set", file, Section, "Left", "2" });
    // Killed after 30 s so that a blocking write ends as a CrashExit and fails the check below,
    // instead of keeping finish waiting for two minutes.
    if (!writer->waitForFinished(30000))
        writer->kill();
    const WriterRun run = finish(writer);
    EXPECT_EQ(run.status, QProcess::NormalExit) << "writing did not return";
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.errors.contains(file)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(c.problem)) << run.errors.toStdString();
    // The tree must be byte for byte as before: no new lock, no temporary copy, nothing written
    // through the link.
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileUnusualFile,
    ::testing::Values(
        UnusualFile { "NamedPipe",
            [](const QString& file) { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
            "is not a regular file" },
        UnusualFile { "LinkToDevZero", [](const QString& file) { ASSERT_TRUE(QFile::link("/dev/zero", file)); },
            "is not a regular file" },
        UnusualFile { "Folder", [](const QString& file) { ASSERT_TRUE(QDir().mkdir(file)); }, "is not a regular file" },
        UnusualFile { "LargerThanOneMiB",
            [](const QString& file) {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                // One byte over PrivateProfile::MaxFileSize, written in full.
                ASSERT_EQ(out.write(fileOfSize(PrivateProfile::MaxFileSize + 1)), PrivateProfile::MaxFileSize + 1);
            },
            "is larger than 1 MiB" },
        UnusualFile { "LinkToNothing", [](const QString& file) { ASSERT_TRUE(QFile::link(file + ".gone", file)); },
            "does not exist" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileProblem, NoneForAnOrdinaryOrAbsentFile)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    EXPECT_EQ(PrivateProfile::problem(file), std::nullopt) << "absent: the defaults apply, nothing is wrong";
    folder.writeFile(FileName, SmallFile);
    EXPECT_EQ(PrivateProfile::problem(file), std::nullopt);
}

TEST(ProfileSize, AFileOfExactlyOneMiBIsReadAndMayNotGrowPastIt)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    const QByteArray full = fileOfSize(PrivateProfile::MaxFileSize);
    folder.writeFile(FileName, full);

    EXPECT_EQ(PrivateProfile::problem(file), std::nullopt);
    EXPECT_EQ(PrivateProfile::read(Section, "Left", file), "1");
    // Changing "1" to "2" keeps the file at exactly MaxFileSize, which is still accepted.
    ASSERT_TRUE(PrivateProfile::write(Section, "Left", "2", file)) << "the same size";
    EXPECT_EQ(PrivateProfile::read(Section, "Left", file), "2");

    const auto kept = snapshot(folder.path());
    // "22" would make the new contents one byte larger than the limit. The write is refused and
    // the tree stays as it was, so the limit applies to what would be written, not only to what is
    // read.
    EXPECT_FALSE(PrivateProfile::write(Section, "Left", "22", file)) << "one byte more than 1 MiB";
    EXPECT_EQ(snapshot(folder.path()), kept);
    EXPECT_EQ(PrivateProfile::read(Section, "Left", file), "2");
}

// Bytes that are not UTF-16 behind a UTF-16 byte-order mark cannot be written back as they
// were: the file is read as far as it goes, never written, and problem() says so.
TEST(ProfileEncoding, BrokenUtf16IsReadAsFarAsPossibleAndNeverWritten)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    // A lone high surrogate, then an odd last byte.
    const QByteArray broken = utf16le("[Software\\Ambrel]\nLeft=1\n") + QByteArray("\x00\xD8x", 3);
    folder.writeFile(FileName, broken);
    const auto before = snapshot(folder.path());

    // Reading stops short of the broken bytes but still finds the key before them.
    EXPECT_EQ(PrivateProfile::read(Section, "Left", file), "1");
    const auto problem = PrivateProfile::problem(file);
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->startsWith("The settings file " + file + " is UTF-16 encoded but")) << problem->toStdString();

    // Installed only now, so the single expected warning comes from the refused write and not from
    // read or problem.
    WarningCatcher catcher;
    EXPECT_FALSE(PrivateProfile::write(Section, "Left", "2", file));
    EXPECT_EQ(snapshot(folder.path()), before);
    ASSERT_EQ(catcher.warnings().size(), 1);
    EXPECT_TRUE(catcher.warnings().front().contains("is UTF-16 encoded but"))
        << catcher.warnings().front().toStdString();
}

// A settings file kept elsewhere (say, with other dotfiles) and linked in: read and written
// through the link, which stays a link.
TEST(ProfileLink, LinkToARegularFileIsReadAndWrittenThrough)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    const QString target = folder.filePath("elsewhere.ini");
    folder.writeFile("elsewhere.ini", SmallFile);
    ASSERT_TRUE(QFile::link(target, file));

    EXPECT_EQ(PrivateProfile::problem(file), std::nullopt);
    EXPECT_EQ(PrivateProfile::read(Section, "Left", file), "1");
    ASSERT_TRUE(PrivateProfile::write(Section, "Left", "2", file));

    // The write replaced the target's contents and left the link in place. entries shows just the
    // two names, with elsewhere.ini sorting first.
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), target);
    EXPECT_EQ(printable(folder.readFile("elsewhere.ini")), "[Software\\Ambrel]\nLeft=2\n");
    EXPECT_EQ(entries(folder.path()), (QStringList { "elsewhere.ini", FileName }));
}

// ---------------------------------------------------------------------------------------
// Writing

struct WriteCase {
    const char* name;
    std::optional<QByteArray> before; // nullopt: no file
    QString section;
    QString key;
    std::optional<QString> value; // nullopt: remove the key
    std::optional<QByteArray> after; // nullopt: still no file
    // What read returns for the key afterwards, so each edit is checked from both sides.
    QString readBack;
};

std::vector<WriteCase> writeCases()
{
    // A replaced line keeps its leading blanks and the key's spelling from the file but loses the
    // blanks around "=" and the value: "  Left = 10 " with key "left" becomes "  Left=42". A new
    // key goes after the last non-blank line of the first section of that name.
    const QByteArray head = "[Software\\Ambrel]\n";
    // A new section is appended at the end, after a line break added if the last line had none.
    // New lines end the way the file's lines do (LF, CRLF or lone CR), and UTF-16 and UTF-32 files
    // stay in their encoding with their mark. Each CR or LF inside a value becomes one blank, so
    // "two\r\nlines\nhere" is written as "two  lines here".
    const QByteArray crlfHead = "[Software\\Ambrel]\r\n";
    // Removing a key drops its whole line with its line break. Removing from an absent section or
    // file changes nothing and creates nothing. A value that, once trimmed, lies wholly inside one
    // matching pair of quotes is written inside one more pair of double quotes.
    return {
        { "ReplaceInPlaceKeepingOtherBytes",
            "; Ambrel settings\n" + head + "  Left = 10 \nodd line\nTop=20\n\n[Other]\nLeft=1\n", Section, "left", "42",
            "; Ambrel settings\n" + head + "  Left=42\nodd line\nTop=20\n\n[Other]\nLeft=1\n", "42" },
        { "ReplaceFirstOfTwoSpellings", head + "Left=1\nLEFT=2\n", Section, "LeFt", "5", head + "Left=5\nLEFT=2\n",
            "5" },
        { "OddBytesSurvive", "junk \xFF\xFE\n" + head + "=no name\n\xC3(\n[broken\nLeft=1\n", "broken", "Left", "2",
            "junk \xFF\xFE\n" + head + "=no name\n\xC3(\n[broken\nLeft=2\n", "2" },
        { "NewKeyAfterLastNonBlankLine", head + "Left=10\n; end of window\n\n \n[Other]\nx=1\n", Section, "Top", "20",
            head + "Left=10\n; end of window\nTop=20\n\n \n[Other]\nx=1\n", "20" },
        { "NewKeyInSectionWithOnlyItsHeader", head + "\n[Other]\n", Section, "Top", "20", head + "Top=20\n\n[Other]\n",
            "20" },
        { "NewKeyInLastSectionWithoutFinalBreak", head + "Left=10", Section, "Top", "20", head + "Left=10\nTop=20\n",
            "20" },
        { "NewKeyGoesToFirstOfTwoSameSections", head + "a=1\n[software\\ambrel]\nTop=9\n", Section, "Top", "20",
            head + "a=1\nTop=20\n[software\\ambrel]\nTop=9\n", "20" },
        { "NewSectionAtEnd", "[Other]\nx=1\n", Section, "Top", "20", "[Other]\nx=1\n" + head + "Top=20\n", "20" },
        { "NewSectionAfterMissingFinalBreak", "[Other]\nx=1", Section, "Top", "20",
            "[Other]\nx=1\n" + head + "Top=20\n", "20" },
        { "AbsentFileCreated", std::nullopt, Section, "Top", "20", head + "Top=20\n", "20" },
        { "EmptyFile", "", Section, "Top", "20", head + "Top=20\n", "20" },
        { "ByteOrderMarkKept", Bom + head + "Left=1\n", Section, "Left", "2", Bom + head + "Left=2\n", "2" },
        { "ByteOrderMarkOnly", Bom, Section, "Top", "20", Bom + head + "Top=20\n", "20" },
        { "CrLfReplace", crlfHead + "Left=1\r\nTop=2\r\n", Section, "Left", "5", crlfHead + "Left=5\r\nTop=2\r\n",
            "5" },
        { "CrLfNewKey", crlfHead + "Left=1\r\n\r\n[Other]\r\n", Section, "Top", "20",
            crlfHead + "Left=1\r\nTop=20\r\n\r\n[Other]\r\n", "20" },
        { "CrLfNewSectionAfterMissingFinalBreak", "[Other]\r\nx=1", Section, "Top", "20",
            "[Other]\r\nx=1\r\n" + crlfHead + "Top=20\r\n", "20" },
        { "CrOnlyReplace", "[Software\\Ambrel]\rLeft=1\rTop=2\r", Section, "Left", "5",
            "[Software\\Ambrel]\rLeft=5\rTop=2\r", "5" },
        { "CrOnlyNewKey", "[Software\\Ambrel]\rLeft=1\r\r[Other]\r", Section, "Top", "20",
            "[Software\\Ambrel]\rLeft=1\rTop=20\r\r[Other]\r", "20" },
        { "CrOnlyNewSection", "[Other]\rx=1\r", Section, "Top", "20", "[Other]\rx=1\r[Software\\Ambrel]\rTop=20\r",
            "20" },
        { "CrOnlyNewSectionAfterMissingFinalBreak", "[Other]\rx=1", Section, "Top", "20",
            "[Other]\rx=1\r[Software\\Ambrel]\rTop=20\r", "20" },
        { "CrOnlyDelete", "[Software\\Ambrel]\rTop=2\rLeft=1\r", Section, "Top", std::nullopt,
            "[Software\\Ambrel]\rLeft=1\r", "" },
        { "NewKeyAfterLastLineEndingInLoneCr", crlfHead + "Left=1\r\npreventDragging=0\r", Section, "Top", "20",
            crlfHead + "Left=1\r\npreventDragging=0\rTop=20\r\n", "20" },
        // A lone CR written right before an LF would join it into one CRLF and swallow the
        // blank line that follows.
        { "NewLineNeverJoinsTheBlankLineAfterIt", "[Software\\Ambrel]\rLeft=1\n\n[Other]\r", Section, "Top", "20",
            "[Software\\Ambrel]\rLeft=1\nTop=20\r\n\n[Other]\r", "20" },
        // A file in UTF-16 (or UTF-32) is written back in its own encoding, byte-order mark
        // and all: never with UTF-8 lines in it.
        { "Utf16Replace", utf16le("[Software\\Ambrel]\r\nLeft=1\r\n; note\r\n"), Section, "Left", u"Gr\u00FC\u00DFe"_qs,
            utf16le(u"[Software\\Ambrel]\r\nLeft=Gr\u00FC\u00DFe\r\n; note\r\n"_qs), u"Gr\u00FC\u00DFe"_qs },
        { "Utf16BigEndianNewKey", utf16be("[Software\\Ambrel]\nLeft=1\n"), Section, "Top", u"\U0001F600"_qs,
            utf16be(u"[Software\\Ambrel]\nLeft=1\nTop=\U0001F600\n"_qs), u"\U0001F600"_qs },
        { "Utf16NewSection", utf16le("[Other]\r\nx=1"), Section, "Top", "20",
            utf16le("[Other]\r\nx=1\r\n[Software\\Ambrel]\r\nTop=20\r\n"), "20" },
        { "Utf16Delete", utf16be("[Software\\Ambrel]\nTop=2\nLeft=1\n"), Section, "Top", std::nullopt,
            utf16be("[Software\\Ambrel]\nLeft=1\n"), "" },
        { "Utf16ByteOrderMarkOnly", utf16le(""), Section, "Top", "20", utf16le("[Software\\Ambrel]\nTop=20\n"), "20" },
        { "Utf16TextBeginningWithZeroWidthNoBreakSpace", utf16le(u"\uFEFF[Software\\Ambrel]\nLeft=1\n"_qs), Section,
            "Left", "2", utf16le(u"\uFEFF[Software\\Ambrel]\nLeft=2\n"_qs), "2" },
        { "Utf32Replace", encoded(QStringConverter::Utf32LE, "[Software\\Ambrel]\nLeft=1\n"), Section, "Left", "2",
            encoded(QStringConverter::Utf32LE, "[Software\\Ambrel]\nLeft=2\n"), "2" },
        { "Delete", head + "Left=1\nTop=2\n[Other]\nTop=3\n", Section, "top", std::nullopt,
            head + "Left=1\n[Other]\nTop=3\n", "" },
        { "DeleteLastLineWithoutBreak", head + "Left=1\nTop=2", Section, "Top", std::nullopt, head + "Left=1\n", "" },
        { "DeleteCrLf", crlfHead + "Top=2\r\nLeft=1\r\n", Section, "Top", std::nullopt, crlfHead + "Left=1\r\n", "" },
        { "DeleteMissingKey", head + "Left=1\n", Section, "Top", std::nullopt, head + "Left=1\n", "" },
        { "DeleteFromMissingSection", "[Other]\nTop=3\n", Section, "Top", std::nullopt, "[Other]\nTop=3\n", "" },
        { "DeleteFromAbsentFile", std::nullopt, Section, "Top", std::nullopt, std::nullopt, "" },
        { "EmptyText", head + "Left=1\n", Section, "Left", "", head + "Left=\n", "" },
        { "LineBreaksInValueBecomeBlanks", head, Section, "Title", "two\r\nlines\nhere",
            head + "Title=two  lines here\n", "two  lines here" },
        { "NonAsciiValue", head, Section, "Title", "Gr\u00FC\u00DFe \u2600",
            head
                + "Title=Gr\xC3\xBC\xC3\x9F"
                  "e \xE2\x98\x80\n",
            "Gr\u00FC\u00DFe \u2600" },
        // The reader takes one pair of quotes off a value wholly inside them, so such a
        // value is written inside one more pair; every other value is written as it is.
        { "ValueWhollyInDoubleQuotes", head, Section, "dblClickCommand", "\"/usr/bin/touch\" \"/tmp/a b\"",
            head + "dblClickCommand=\"\"/usr/bin/touch\" \"/tmp/a b\"\"\n", "\"/usr/bin/touch\" \"/tmp/a b\"" },
        { "ValueWhollyInSingleQuotes", head, Section, "Title", "'x'", head + "Title=\"'x'\"\n", "'x'" },
        { "EmptyPairOfQuotes", head, Section, "Title", "\"\"", head + "Title=\"\"\"\"\n", "\"\"" },
        { "QuotedValueReplacedInPlace", head + "Title=plain\n", Section, "Title", "'a' 'b'",
            head + "Title=\"'a' 'b'\"\n", "'a' 'b'" },
        { "QuotedValueWithBlanksAround", head, Section, "Title", " \"a\" ", head + "Title=\"\"a\"\"\n", "\"a\"" },
        { "LoneQuoteWrittenAsItIs", head, Section, "Title", "\"", head + "Title=\"\n", "\"" },
        { "QuoteAtOneEndWrittenAsItIs", head, Section, "Title", "\"a b", head + "Title=\"a b\n", "\"a b" },
        { "MismatchedQuotesWrittenAsTheyAre", head, Section, "Title", "\"a'", head + "Title=\"a'\n", "\"a'" },
        { "QuotesInsideWrittenAsTheyAre", head, Section, "Title", "a \"b\" c", head + "Title=a \"b\" c\n",
            "a \"b\" c" },
        { "ValueBeginningWithZeroWidthNoBreakSpace", head, Section, "Title", u"\uFEFFx"_qs,
            head + "Title=\xEF\xBB\xBFx\n", u"\uFEFFx"_qs },
        { "NamesGivenWithBlanks", head, " Software\\Ambrel\t", " Top ", "20", head + "Top=20\n", "20" },
    };
}

class ProfileWrite : public ::testing::TestWithParam<WriteCase> { };

TEST_P(ProfileWrite, MakesTheSmallestEdit)
{
    const WriteCase& c = GetParam();
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    if (c.before)
        folder.writeFile(FileName, *c.before);

    // write reports success even when nothing has to change, for example when removing from an
    // absent file.
    ASSERT_TRUE(PrivateProfile::write(c.section, c.key, c.value, file));

    if (c.after) {
        EXPECT_EQ(printable(folder.readFile(FileName)), printable(*c.after));
        // No lock or temporary file may remain beside the settings file.
        EXPECT_EQ(entries(folder.path()), QStringList { FileName }) << "only the settings file is left";
    } else {
        EXPECT_EQ(entries(folder.path()), QStringList {}) << "nothing is created";
    }
    EXPECT_EQ(PrivateProfile::read(c.section, c.key, file), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWrite, ::testing::ValuesIn(writeCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileWriteSequence, WritesAndDeletesAddUpToExactBytes)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    struct Step {
        QString section;
        QString key;
        std::optional<QString> value;
    };
    // Traced: Left and Top open a new section, and Mode=on adds [Other]. LEFT replaces Left in
    // place, still spelled "Left=11", and Top's line is dropped. "Title=" goes after Left.
    // Removing Mode leaves the [Other] header, because an emptied section is kept. Width's line
    // break becomes a blank, and removing Mode a second time changes nothing.
    const Step steps[] = {
        { Section, "Left", "10" },
        { Section, "Top", "20" },
        { "Other", "Mode", "on" },
        { Section, "LEFT", "11" },
        { Section, "Top", std::nullopt },
        { Section, "Title", "" },
        { "Other", "Mode", std::nullopt },
        { Section, "Width", "3\n4" },
        { "Other", "Mode", std::nullopt },
    };
    for (const Step& step : steps)
        ASSERT_TRUE(PrivateProfile::write(step.section, step.key, step.value, file));

    EXPECT_EQ(printable(folder.readFile(FileName)), "[Software\\Ambrel]\nLeft=11\nTitle=\nWidth=3 4\n[Other]\n");
    EXPECT_EQ(entries(folder.path()), QStringList { FileName });
}

// A file saved by an editor that ends its last line with a lone CR: writing another key
// must not change how the last key reads.
TEST(ProfileWriteSequence, LoneCrAtTheEndSurvivesWritesOfOtherKeys)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    // Lines end in CRLF except the last, which ends in a lone CR.
    folder.writeFile(FileName, "[Software\\Ambrel]\r\nLeft=1\r\npreventDragging=0\r");

    ASSERT_TRUE(PrivateProfile::write(Section, "Top", "20", file));
    ASSERT_TRUE(PrivateProfile::write(Section, "Left", "2", file));

    EXPECT_EQ(PrivateProfile::read(Section, "preventDragging", file), "0");
    EXPECT_EQ(PrivateProfile::read(Section, "Top", file), "20");
    // Top goes after the lone CR with a CRLF of its own, and the lone CR stays, so preventDragging
    // still reads "0".
    EXPECT_EQ(printable(folder.readFile(FileName)), "[Software\\Ambrel]\r\nLeft=2\r\npreventDragging=0\rTop=20\r\n");
}

TEST(ProfileWriteSequence, UnchangedFileIsNotRewritten)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "[Software\\Ambrel]\nLeft=10\n");
    // 0 stands for a failed stat, which is why the original inode is first required to be nonzero.
    const auto inode = [&] {
        struct stat st { };
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
    };
    const auto original = inode();
    ASSERT_NE(original, 0u);

    // Writing the value the key already has, under another spelling of its name, and removing an
    // absent key change no byte, so the file is not replaced and keeps its inode.
    ASSERT_TRUE(PrivateProfile::write(Section, "left", "10", file));
    ASSERT_TRUE(PrivateProfile::write(Section, "Top", std::nullopt, file));
    EXPECT_EQ(inode(), original);

    ASSERT_TRUE(PrivateProfile::write(Section, "Left", "11", file));
    // A real change writes a new file and renames it over the old one, which gives the path a new
    // inode.
    EXPECT_NE(inode(), original) << "a real change replaces the file";
}

// ---------------------------------------------------------------------------------------
// Several keys in one pass

TEST(ProfileWriteMany, WritesEveryKeyInOrderKeepingOtherLines)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "; mine\n[Software\\Ambrel]\nLeft=1\nTop=2\n[Other]\nx=1\n");

    // The changes apply in order to one copy. Width is set to "\"a\"" and then to 30, so only the
    // last value survives. Top's line goes, and the new keys follow Left in the order they were
    // first given.
    ASSERT_TRUE(PrivateProfile::writeMany(Section,
        { { "left", "10" }, { "Top", std::nullopt }, { "Width", "\"a\"" }, { "Width", "30" }, { "Height", "40" } },
        file));

    EXPECT_EQ(printable(folder.readFile(FileName)),
        "; mine\n[Software\\Ambrel]\nLeft=10\nWidth=30\nHeight=40\n[Other]\nx=1\n");
    EXPECT_EQ(entries(folder.path()), QStringList { FileName });
}

TEST(ProfileWriteMany, ABadNameWritesNothing)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, SmallFile);

    // "a=b" is refused as a key name, and then even the valid change before it is not written.
    EXPECT_FALSE(PrivateProfile::writeMany(Section, { { "Left", "2" }, { "a=b", "3" } }, file));
    EXPECT_EQ(printable(folder.readFile(FileName)), printable(SmallFile));
}

TEST(ProfileWriteMany, RemovingFromAnAbsentFileCreatesNothing)
{
    TempSettingsFolder folder;
    // Removing keys from a file that does not exist succeeds without creating one.
    EXPECT_TRUE(PrivateProfile::writeMany(
        Section, { { "Left", std::nullopt }, { "Top", std::nullopt } }, folder.filePath(FileName)));
    EXPECT_EQ(entries(folder.path()), QStringList {});
}

// ---------------------------------------------------------------------------------------
// Writing only what nobody changed meanwhile

using WriteResult = PrivateProfile::WriteResult;

struct ConditionalCase {
    const char* name;
    std::optional<QByteArray> before; // nullopt: no file
    // Each change gives a key, the value it must have now (nullopt: absent) and its new value
    // (nullopt: remove it).
    QList<PrivateProfile::KeyChange> changes;
    WriteResult result;
    std::optional<QByteArray> after; // nullopt: still no file
};

std::vector<ConditionalCase> conditionalCases()
{
    // Expected values are compared with values as read, so Title="x" matches an expected x because
    // read removes the quotes. Absent and empty differ in both directions, and only the given
    // section counts: Left in [Other] does not make Left present.
    const QByteArray before = "[Software\\Ambrel]\nLeft=10\nTop=20\nTitle=\"x\"\nEmpty=\n[Other]\nLeft=1\n";
    const QByteArray moved = "[Software\\Ambrel]\nLeft=11\nTop=21\nTitle=\"x\"\nEmpty=\n[Other]\nLeft=1\n";
    // One mismatch gives Skipped and a bad name gives Failed, and either leaves the file byte for
    // byte. When every value matches, all changes are written, and changes that alter nothing
    // still count as Written.
    return {
        { "AllAsExpected", before, { { "Left", "10", "11" }, { "top", "20", "21" } }, WriteResult::Written, moved },
        { "OneChangedMeanwhile", before, { { "Left", "10", "11" }, { "Top", "19", "21" } }, WriteResult::Skipped,
            before },
        { "ExpectedAbsentAndAbsent", before, { { "Width", std::nullopt, "5" } }, WriteResult::Written,
            "[Software\\Ambrel]\nLeft=10\nTop=20\nTitle=\"x\"\nEmpty=\nWidth=5\n[Other]\nLeft=1\n" },
        { "ExpectedAbsentButPresent", before, { { "Left", std::nullopt, "11" } }, WriteResult::Skipped, before },
        { "ExpectedEmptyButAbsent", before, { { "Width", "", "5" } }, WriteResult::Skipped, before },
        { "ExpectedEmptyAndEmpty", before, { { "Empty", "", std::nullopt } }, WriteResult::Written,
            "[Software\\Ambrel]\nLeft=10\nTop=20\nTitle=\"x\"\n[Other]\nLeft=1\n" },
        { "ExpectedAsReadWithoutQuotes", before, { { "Title", "x", "y" } }, WriteResult::Written,
            "[Software\\Ambrel]\nLeft=10\nTop=20\nTitle=y\nEmpty=\n[Other]\nLeft=1\n" },
        { "KeyOfAnotherSectionIsNotConsulted", "[Other]\nLeft=1\n", { { "Left", std::nullopt, "2" } },
            WriteResult::Written, "[Other]\nLeft=1\n[Software\\Ambrel]\nLeft=2\n" },
        { "AlreadyTheNewValues", before, { { "Left", "10", "10" } }, WriteResult::Written, before },
        { "AbsentFileAsExpected", std::nullopt, { { "Left", std::nullopt, "1" } }, WriteResult::Written,
            "[Software\\Ambrel]\nLeft=1\n" },
        { "AbsentFileNotAsExpected", std::nullopt, { { "Left", "0", "1" } }, WriteResult::Skipped, std::nullopt },
        { "BadNameFails", before, { { "Left", "10", "11" }, { "[Top", "20", "21" } }, WriteResult::Failed, before },
    };
}

class ProfileWriteIfUnchanged : public ::testing::TestWithParam<ConditionalCase> { };

TEST_P(ProfileWriteIfUnchanged, WritesAllOrNothing)
{
    const ConditionalCase& c = GetParam();
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    if (c.before)
        folder.writeFile(FileName, *c.before);

    EXPECT_EQ(PrivateProfile::writeIfUnchanged(Section, c.changes, file), c.result);

    if (c.after) {
        EXPECT_EQ(printable(folder.readFile(FileName)), printable(*c.after));
        EXPECT_EQ(entries(folder.path()), QStringList { FileName });
    } else {
        EXPECT_EQ(entries(folder.path()), QStringList {});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteIfUnchanged, ::testing::ValuesIn(conditionalCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileWriteIfUnchangedFailure, FileThatIsNoSettingsFile)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    ASSERT_TRUE(QDir(folder.path()).mkdir(FileName));

    // A folder at the file's path gives Failed, not Skipped, and stays a folder.
    EXPECT_EQ(PrivateProfile::writeIfUnchanged(Section, { { "Left", std::nullopt, "1" } }, file), WriteResult::Failed);
    EXPECT_TRUE(QFileInfo(file).isDir());
}

struct BadName {
    const char* name;
    QString section;
    QString key;
};

class ProfileWriteBadName : public ::testing::TestWithParam<BadName> { };

TEST_P(ProfileWriteBadName, IsRefusedAndLeavesTheFile)
{
    const BadName& c = GetParam();
    TempSettingsFolder folder;
    const QByteArray before = "[Software\\Ambrel]\nLeft=1\n";
    folder.writeFile(FileName, before);

    // The refused name must leave the file untouched.
    EXPECT_FALSE(PrivateProfile::write(c.section, c.key, "2", folder.filePath(FileName)));
    EXPECT_EQ(printable(folder.readFile(FileName)), printable(before));
}

// Names are refused when blank after trimming, when they contain "=" or begin with "[" (keys),
// when they contain "]" (sections), or when they hold a line break.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteBadName,
    ::testing::Values(BadName { "EmptyKey", Section, " " }, BadName { "KeyWithEquals", Section, "a=b" },
        BadName { "KeyLikeASection", Section, "[Left" }, BadName { "KeyWithLineBreak", Section, "Le\nft" },
        BadName { "EmptySection", "", "Left" }, BadName { "SectionWithBracket", "Soft]ware", "Left" },
        BadName { "SectionWithLineBreak", "Soft\r\nware", "Left" }),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Several copies of the program at once

TEST(ProfileConcurrency, TwoProcessesWritingAtOnceLoseNothingAndReadersSeeWholeFiles)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "[Software\\Ambrel]\nAnchor=present\nShared=none\n\n[Other]\nTail=end\n");
    // Each helper writes Count keys of its own, such as A0 with value "A-0", and sets Shared as it
    // goes, as the checks below expect.
    constexpr int Count = 200;

    QProcess* a = startWriter({ "storm", file, Section, "A", QString::number(Count) });
    QProcess* b = startWriter({ "storm", file, Section, "B", QString::number(Count) });
    int reads = 0;
    int torn = 0;
    do {
        ++reads;
        // A torn read is one where a key that is never removed goes missing, or Shared reads
        // empty, as a reader of a partly written file would see.
        if (PrivateProfile::read(Section, "Anchor", file) != "present"
            || PrivateProfile::read(Section, "Shared", file).isEmpty()
            || PrivateProfile::read("Other", "Tail", file) != "end")
            ++torn;
        // waitForFinished(0) lets each QProcess notice its child's exit without an event loop, so
        // state() can become NotRunning and the loop can end.
        a->waitForFinished(0);
        b->waitForFinished(0);
    } while (a->state() != QProcess::NotRunning || b->state() != QProcess::NotRunning);
    const WriterRun runA = finish(a);
    const WriterRun runB = finish(b);

    ASSERT_EQ(runA.status, QProcess::NormalExit);
    ASSERT_EQ(runB.status, QProcess::NormalExit);
    EXPECT_EQ(runA.code, 0);
    EXPECT_EQ(runB.code, 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads during the writes";
    for (int i = 0; i < Count; ++i) {
        const QString n = QString::number(i);
        EXPECT_EQ(PrivateProfile::read(Section, "A" + n, file), "A-" + n);
        EXPECT_EQ(PrivateProfile::read(Section, "B" + n, file), "B-" + n);
    }
    // Shared ends with the last value of whichever helper wrote last.
    const QString last = PrivateProfile::read(Section, "Shared", file);
    EXPECT_TRUE(last == "A" + QString::number(Count - 1) || last == "B" + QString::number(Count - 1))
        << last.toStdString();

    // No key was written twice, and the other section is untouched.
    const QList<QByteArray> lines = folder.readFile(FileName).split('\n');
    std::set<QByteArray> names;
    int keyLines = 0;
    for (const QByteArray& line : lines) {
        if (line.contains('=')) {
            ++keyLines;
            // The key name is the text before the first "=". Every line with "=" is counted, so a
            // name repeated in either section makes the set smaller than the count.
            names.insert(line.left(line.indexOf('=')));
        }
    }
    EXPECT_EQ(names.size(), size_t(keyLines));
    // New keys land before the blank line that ends the first section, and the rest of the file
    // stays as it was.
    EXPECT_TRUE(folder.readFile(FileName).endsWith("\n\n[Other]\nTail=end\n"));
    EXPECT_EQ(entries(folder.path()), QStringList { FileName });
}

// ---------------------------------------------------------------------------------------
// Durability: after a power loss the file is the old one or the new one, never empty or
// lost. The new file's bytes reach the disk before it takes the old one's name, and the
// folder, which holds the name, reaches it after.

TEST(ProfileDurability, NewFileIsSyncedBeforeTheRenameAndTheFolderAfter)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    const QString log = folder.filePath("sync.log");
    folder.writeFile(FileName, "[Software\\Ambrel]\nLeft=1\n");

    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The preloaded library logs the helper's sync and rename calls, with inode numbers, to the
    // file named by AMBREL_SYNC_LOG.
    environment.insert("LD_PRELOAD", AMBREL_SYNC_LOG_LIBRARY);
    environment.insert("AMBREL_SYNC_LOG", log);
    // A preloaded library comes before the sanitizer runtime of a sanitized build.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    writer.setProcessEnvironment(environment);
    writer.start(QStringLiteral(AMBREL_PROFILE_WRITER), { "set", file, Section, "Left", "2" });
    ASSERT_TRUE(writer.waitForFinished(60000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    ASSERT_EQ(PrivateProfile::read(Section, "Left", file), "2");

    // A failed stat gives "?", which matches no logged call.
    const auto inode = [](const QString& path) {
        struct stat st { };
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? QByteArray::number(quint64(st.st_ino)) : "?";
    };
    const QList<QByteArray> calls = QByteArray(folder.readFile("sync.log")).trimmed().split('\n');
    // After the write the name belongs to the new file, so its inode is the one the rename
    // carried. The calls before that entry must include the file's sync, and the calls after it
    // the folder's sync.
    const qsizetype renamed = calls.indexOf("rename " + inode(file));
    ASSERT_GE(renamed, 0) << "the new file takes the name by a rename; calls: " << calls.join(", ").toStdString();
    EXPECT_TRUE(calls.first(renamed).contains("sync file " + inode(file)))
        << "the new file is synced before the rename; calls: " << calls.join(", ").toStdString();
    EXPECT_TRUE(calls.sliced(renamed + 1).contains("sync folder " + inode(folder.path())))
        << "the folder is synced after the rename; calls: " << calls.join(", ").toStdString();
}

TEST(ProfileDurability, PermissionsOfTheOldFileAreKept)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "[Software\\Ambrel]\nLeft=1\n");
    // On Unix QFile reports the owner's rights under the User flags too, so both belong in the
    // expected value.
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(file, ownerOnly | QFile::ReadGroup));

    ASSERT_TRUE(PrivateProfile::write(Section, "Left", "2", file));

    EXPECT_EQ(QFile::permissions(file), ownerOnly | QFile::ReadGroup);
}

// A copy killed part way through a write can leave its temporary file; the next write
// clears it and is not hindered by it.
TEST(ProfileDurability, TemporaryFileOfAKilledWriteIsClearedByTheNext)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "[Software\\Ambrel]\nLeft=1\n");
    // ".saving" is the temporary name a write uses next to the settings file; here it holds a
    // cut-off copy.
    folder.writeFile(FileName + ".saving", "[Software\\Ambrel]\nLe");

    ASSERT_TRUE(PrivateProfile::write(Section, "Left", "2", file));

    EXPECT_EQ(printable(folder.readFile(FileName)), "[Software\\Ambrel]\nLeft=2\n");
    // The next write succeeds over it and leaves no ".saving" behind.
    EXPECT_EQ(entries(folder.path()), QStringList { FileName });
}

// The two keys written together are never seen apart, by a reader that takes one copy of
// the file and reads both from it.
TEST(ProfileConcurrency, KeysWrittenTogetherAreNeverSeenApart)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    const QString copy = folder.filePath("copy.ini");
    folder.writeFile(FileName, "[Software\\Ambrel]\nFirst=start\nSecond=start\n");

    // The helper writes First and Second together 300 times, the last time as "299".
    QProcess* writer = startWriter({ "pairs", file, Section, "300" });
    int reads = 0;
    int apart = 0;
    do {
        // The file is read once into a copy, so both keys come from a single version; reading the
        // live file twice could straddle a write.
        folder.writeFile("copy.ini", folder.readFile(FileName));
        ++reads;
        if (PrivateProfile::read(Section, "First", copy) != PrivateProfile::read(Section, "Second", copy))
            ++apart;
        writer->waitForFinished(0);
    } while (writer->state() != QProcess::NotRunning);
    const WriterRun run = finish(writer);

    ASSERT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(apart, 0) << "of " << reads << " reads";
    EXPECT_EQ(PrivateProfile::read(Section, "First", file), "299");
    EXPECT_EQ(PrivateProfile::read(Section, "Second", file), "299");
}

// Two copies each add to one number only if it is still what they read: no addition is
// lost, however they interleave.
TEST(ProfileConcurrency, ConditionalWritesLoseNoUpdate)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "[Software\\Ambrel]\nCounter=0\n");
    constexpr int Count = 150;

    // Both helpers run at once, and finish then waits for each in turn. 150 conditional additions
    // each reach 300 only if none is lost.
    QProcess* a = startWriter({ "increment", file, Section, "Counter", QString::number(Count) });
    QProcess* b = startWriter({ "increment", file, Section, "Counter", QString::number(Count) });
    const WriterRun runA = finish(a);
    const WriterRun runB = finish(b);

    ASSERT_EQ(runA.status, QProcess::NormalExit);
    ASSERT_EQ(runB.status, QProcess::NormalExit);
    EXPECT_EQ(runA.code, 0);
    EXPECT_EQ(runB.code, 0);
    EXPECT_EQ(PrivateProfile::read(Section, "Counter", file), QString::number(2 * Count));
}

// A copy killed at any moment of a write leaves the old file or the new one, whole: never
// a torn one. What else it leaves (its lock, its temporary file) does not hinder the next
// write, which clears it.
TEST(ProfileCrash, AWriterKilledAtRandomMomentsLeavesAWholeFile)
{
    constexpr int Kills = 100;
    // A bound on the whole run, should the machine be very slow; enough kills still count.
    QDeadlineTimer deadline(20000);
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, churn::file(0));
    // The seed is printed with every failure, so a failing run can be repeated by fixing it here.
    const unsigned seed = std::random_device {}();
    std::mt19937 random(seed);
    // The delay before the kill, 0 to 20 ms after the helper's first output.
    std::uniform_int_distribution<int> pauseUs(0, 20000);
    // The only names a killed writer may leave: the file, its lock and its temporary copy.
    const QStringList allowed { FileName, FileName + ".lock", FileName + ".saving" };

    int kills = 0;
    int version = 0;
    int versionsSeen = 0;
    int leftovers = 0;
    for (; kills < Kills && !deadline.hasExpired(); ++kills) {
        QProcess writer;
        writer.start(QStringLiteral(AMBREL_PROFILE_WRITER), { "churn", file });
        // The helper's first output marks that it has begun, so the random pause is measured from
        // there.
        ASSERT_TRUE(writer.waitForReadyRead(30000)) << "the writer did not begin; seed " << seed;
        QThread::usleep(pauseUs(random));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(30000));
        // A normal exit would mean the helper ended before the kill, so the kill would have
        // interrupted nothing.
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit)
            << "the writer stopped by itself: " << writer.readAllStandardError().toStdString();

        const QByteArray bytes = folder.readFile(FileName);
        const int now = PrivateProfile::read(Section, "Counter", file).toInt();
        // The file must be exactly churn::file of the counter it holds, which makes it an old or
        // new version, whole.
        ASSERT_EQ(bytes, churn::file(now)) << "after kill " << kills << ", seed " << seed;
        // The counter never goes back.
        ASSERT_GE(now, version) << "an older version came back; seed " << seed;
        // Counts the kills after which a newer version was on disk.
        versionsSeen += now > version;
        version = now;
        const QStringList left = entries(folder.path());
        for (const QString& name : left)
            ASSERT_TRUE(allowed.contains(name)) << name.toStdString();
        leftovers += left.contains(FileName + ".saving");
    }

    std::cout << "[ crash    ] " << kills << " kills of a writer, " << versionsSeen << " new versions seen, "
              << leftovers << " temporary files left for the next write (seed " << seed << ")" << std::endl;
    RecordProperty("kills", kills);
    // At least 20 kills are required, because the deadline may stop the run short of 100.
    EXPECT_GE(kills, 20);
    // Under a sanitizer, or on a busy machine, a write takes longer and fewer kills land
    // after one; a quarter still shows that kills meet writes at every stage.
    EXPECT_GE(versionsSeen, kills / 4) << "too few kills landed after a write";

    // The next write succeeds despite any leftover lock or temporary file and removes both.
    ASSERT_TRUE(PrivateProfile::write(Section, "Counter", QString::number(version + 1), file));
    EXPECT_EQ(entries(folder.path()), QStringList { FileName });
}

struct StaleLock {
    const char* name;
    // Leaves a lock file for the settings file at the given path whose holder is gone.
    std::function<void(const QString& file)> leave;
};

class ProfileStaleLock : public ::testing::TestWithParam<StaleLock> { };

TEST_P(ProfileStaleLock, DoesNotBlockWrites)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "[Software\\Ambrel]\nLeft=1\n");
    GetParam().leave(file);
    // The lock file must really be there, or the test would show nothing.
    ASSERT_TRUE(QFileInfo::exists(file + ".lock"));

    EXPECT_TRUE(PrivateProfile::write(Section, "Left", "2", file));
    EXPECT_EQ(PrivateProfile::read(Section, "Left", file), "2");
    // The stale lock is removed, not merely passed by.
    EXPECT_EQ(entries(folder.path()), QStringList { FileName });
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileStaleLock,
    ::testing::Values(StaleLock { "KilledWhileHoldingIt",
                          [](const QString& file) {
                              // The helper takes the lock and then crashes, leaving the lock file
                              // behind.
                              const WriterRun run = runWriter({ "hold-lock-and-die", file });
                              ASSERT_EQ(run.status, QProcess::CrashExit) << run.errors.toStdString();
                          } },
        StaleLock { "LeftByAProcessThatNoLongerExists",
            [](const QString& file) {
                // Above the largest pid the system hands out, so surely not running.
                QFile maxPid("/proc/sys/kernel/pid_max");
                ASSERT_TRUE(maxPid.open(QIODevice::ReadOnly));
                // pid_max + 1 is a pid no process can have, so the lock's holder is certainly not
                // alive.
                const qint64 deadPid = maxPid.readAll().trimmed().toLongLong() + 1;
                QFile lock(file + ".lock");
                ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
                // The pid goes on the first line.
                lock.write(QByteArray::number(deadPid) + "\nambrel\n\n");
            } }),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Writes that cannot complete

TEST(ProfileWriteFailure, FolderInPlaceOfTheFile)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    ASSERT_TRUE(QDir(folder.path()).mkdir(FileName));
    // The file inside the folder is part of the snapshot, so any change within the folder shows
    // up.
    folder.writeFile(FileName + "/inside", "kept");
    const auto before = snapshot(folder.path());
    WarningCatcher catcher;

    EXPECT_FALSE(PrivateProfile::write(Section, "Left", "1", file));
    // Removal fails too; neither call may touch the folder or what it holds.
    EXPECT_FALSE(PrivateProfile::write(Section, "Left", std::nullopt, file));

    EXPECT_EQ(snapshot(folder.path()), before);
    ASSERT_FALSE(catcher.warnings().isEmpty());
    EXPECT_TRUE(catcher.warnings().front().contains(file)) << catcher.warnings().front().toStdString();
}

TEST(ProfileWriteFailure, LockHeldByAnotherWriter)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "[Software\\Ambrel]\nLeft=1\n");
    QLockFile held(file + ".lock");
    // tryLock(0) takes the lock at once or fails; this process holds it for the whole test.
    ASSERT_TRUE(held.tryLock(0));
    const auto before = snapshot(folder.path());
    WarningCatcher catcher;
    // The lock wait is global state, so the old value is restored right after the one write,
    // before any check can return early.
    const auto wait = PrivateProfile::lockWait();
    PrivateProfile::setLockWait(std::chrono::milliseconds(200));

    const bool written = PrivateProfile::write(Section, "Left", "2", file);

    PrivateProfile::setLockWait(wait);
    EXPECT_FALSE(written);

    EXPECT_EQ(snapshot(folder.path()), before);
    // The waiting writer does not break the held lock.
    EXPECT_TRUE(held.isLocked());
    ASSERT_FALSE(catcher.warnings().isEmpty());
    EXPECT_TRUE(catcher.warnings().front().contains(file));
    EXPECT_TRUE(catcher.warnings().front().contains("held by another copy"))
        << catcher.warnings().front().toStdString();
}

// A lock that can never be taken fails the write at once, saying why, instead of waiting
// out the time a live holder is given; the reason tells the two apart.
TEST(ProfileWriteFailure, FolderInPlaceOfTheLockFile)
{
    TempSettingsFolder folder;
    const QString file = folder.filePath(FileName);
    folder.writeFile(FileName, "[Software\\Ambrel]\nLeft=1\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir(FileName + ".lock"));
    const auto before = snapshot(folder.path());
    WarningCatcher catcher;

    EXPECT_FALSE(PrivateProfile::write(Section, "Left", "2", file));

    EXPECT_EQ(snapshot(folder.path()), before);
    // Exactly one warning, and it names the folder standing at the lock's path.
    ASSERT_EQ(catcher.warnings().size(), 1);
    EXPECT_TRUE(catcher.warnings().front().contains(file + ".lock is not a regular file but a folder"))
        << catcher.warnings().front().toStdString();
}

// The failures below run in ambrel_profile_writer: as user nobody where file permissions
// matter (the tests run as root, whom permissions do not stop), and under a file-size
// limit standing in for a full disk.
struct FailureCase {
    const char* name;
    // Options for the helper, placed before its "set" command.
    QStringList options;
    std::function<void(const TempSettingsFolder& folder)> prepare;
    // Empty by default; every text contains the empty string, so only cases that set a reason
    // actually check one.
    const char* reason = ""; // part of the warning
};

// A folder everyone may write in, so that the writer may run as nobody.
class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Everyone may read, write and enter the folder (mode 0777).
        const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        ASSERT_TRUE(QFile::setPermissions(m_folder.path(), everyone));
    }

    void TearDown() override
    {
        // Let the temporary folder be removed whoever we are.
        QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The file is reset too, since a case may have made it read-only; if no file exists the
        // call just fails.
        QFile::setPermissions(m_folder.filePath(FileName), QFile::ReadOwner | QFile::WriteOwner);
    }

    TempSettingsFolder m_folder;
};

// The failures below would prove nothing if nobody could not write at all.
TEST_F(SharedFolder, WriterAsNobodyWritesWherePermitted)
{
    const QString file = m_folder.filePath(FileName);
    m_folder.writeFile(FileName, "[Software\\Ambrel]\nLeft=1\n");
    // The file must be writable by others, since the helper then runs as nobody and not as its
    // owner.
    ASSERT_TRUE(
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));

    const WriterRun run = runWriter({ "--as-nobody", "set", file, Section, "Left", "2" });

    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.code, 0) << run.errors.toStdString();
    EXPECT_EQ(PrivateProfile::read(Section, "Left", file), "2");
}

// SharedFolder supplies the folder setup, and WithParamInterface adds GetParam for the
// FailureCase.
class ProfileWriteFailureInWriter : public SharedFolder, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(ProfileWriteFailureInWriter, ReportsFailureAndLeavesTheOldFile)
{
    const FailureCase& c = GetParam();
    const QString file = m_folder.filePath(FileName);
    c.prepare(m_folder);
    const auto before = snapshot(m_folder.path());

    // The options come before the command, as the helper reads them.
    const WriterRun run = runWriter(c.options + QStringList { "set", file, Section, "Left", "2" });

    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.code, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(file)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(c.reason)) << run.errors.toStdString();
    // A failed write changes nothing, and leaves no new file, lock or temporary copy.
    EXPECT_EQ(snapshot(m_folder.path()), before);
}

// Its comment line is part of what must survive byte for byte.
const QByteArray OldFile = "[Software\\Ambrel]\n; kept as it is\nLeft=1\n";

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteFailureInWriter,
    ::testing::Values(FailureCase { "FolderInPlaceOfTheFile", { "--as-nobody" },
                          [](const TempSettingsFolder& folder) { ASSERT_TRUE(QDir(folder.path()).mkdir(FileName)); } },
        FailureCase { "ReadOnlyFile", { "--as-nobody" },
            [](const TempSettingsFolder& folder) {
                folder.writeFile(FileName, OldFile);
                ASSERT_TRUE(QFile::setPermissions(
                    folder.filePath(FileName), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            } },
        FailureCase { "ReadOnlyFolder", { "--as-nobody" },
            [](const TempSettingsFolder& folder) {
                folder.writeFile(FileName, OldFile);
                const auto readWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                    | QFile::ReadOther | QFile::WriteOther;
                // The file itself is writable by anyone; only the folder, made read-only but still
                // enterable below, stops the new file and its rename.
                ASSERT_TRUE(QFile::setPermissions(folder.filePath(FileName), readWrite));
                ASSERT_TRUE(QFile::setPermissions(folder.path(),
                    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                        | QFile::ExeOther));
            } },
        // The lock of a copy that died cannot be cleared from a folder nobody may write in.
        FailureCase { "LeftoverLockInReadOnlyFolder", { "--as-nobody" },
            [](const TempSettingsFolder& folder) {
                folder.writeFile(FileName, OldFile);
                // The stale lock is left before the folder loses its write rights, so nobody
                // cannot remove it.
                const WriterRun run = runWriter({ "hold-lock-and-die", folder.filePath(FileName) });
                ASSERT_EQ(run.status, QProcess::CrashExit);
                ASSERT_TRUE(QFile::setPermissions(folder.path(),
                    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                        | QFile::ExeOther));
            },
            "cannot be written to" },
        FailureCase { "DiskFull", { "--file-size-limit", "4096" },
            [](const TempSettingsFolder& folder) {
                // About 8 KiB, over the helper's 4096-byte file-size limit, so the new copy cannot
                // be written whole while the old file stays.
                folder.writeFile(FileName, OldFile + "Padding=" + QByteArray(8192, 'p') + "\n");
            } }),
    [](const auto& info) { return std::string(info.param.name); });

// A real full disk: a tiny memory file system, where the system allows mounting one.
class ProfileOnFullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A 16 KiB tmpfs mounted inside the test's folder. Mounting needs privileges, so the
        // fixture skips wherever the mount fails.
        m_mountPoint = m_folder.filePath("disk");
        ASSERT_TRUE(QDir(m_folder.path()).mkdir("disk"));
        if (::mount("tmpfs", QFile::encodeName(m_mountPoint).constData(), "tmpfs", 0, "size=16k") != 0)
            GTEST_SKIP() << "cannot mount a small file system here";
        m_mounted = true;
    }

    void TearDown() override
    {
        // MNT_DETACH unmounts even while something still uses the file system. TearDown runs
        // before the members are destroyed, so the mount is gone before its folder is removed.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    }

    TempSettingsFolder m_folder;
    QString m_mountPoint;
    bool m_mounted = false;
};

TEST_F(ProfileOnFullDisk, WriteFailsAndLeavesTheOldFile)
{
    const QString file = m_mountPoint + "/" + FileName;
    {
        QFile big(file);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // More than half of the disk: the new copy cannot fit beside the old one.
        const QByteArray content = OldFile + "Padding=" + QByteArray(10 * 1024, 'p') + "\n";
        ASSERT_EQ(big.write(content), content.size());
    }
    const auto before = snapshot(m_mountPoint);

    // The rewrite needs a second copy beside the old one, and that copy does not fit.
    EXPECT_FALSE(PrivateProfile::write(Section, "Left", "2", file));

    EXPECT_EQ(snapshot(m_mountPoint), before);
}

} // namespace
