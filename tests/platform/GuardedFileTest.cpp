/*
 * Checks platform's guarded file helpers. readGuarded and checkGuarded must read only a regular
 * file within a size limit and must describe every other kind of entry. replaceFile must put new
 * contents in an old file's place or leave everything exactly as it was. Each parameterized case
 * builds one entry at a path and runs the calls under a NamedPipe watchdog, so a blocking open
 * fails the test instead of hanging it; then it compares the state, the bytes and the problem
 * text. The replacement cases also inspect the mode, the inode, the device numbers and the folder
 * listing, which must hold no temporary file afterwards.
 */
#include "platform/GuardedFile.h"

#include "fixtures/NamedPipe.h"
#include "fixtures/QtPrinters.h"
#include "fixtures/TempSettingsFolder.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using platform::GuardedRead;
using testsupport::NamedPipe;
using testsupport::TempSettingsFolder;

namespace {

// Kept tiny so the limit cases need few bytes: "ExactlyTheLimit" writes 16 bytes and
// "OneByteOverTheLimit" writes 17. The expected text "is larger than 16 bytes" is tied to this
// value.
constexpr qint64 Limit = 16;

// What stands at "<folder>/file" in each case, and what reading it gives.
struct KindCase {
    // Becomes the suffix of the test name through the name generator below, so it may hold only
    // letters, digits and underscores.
    const char* name;
    // Builds the entry at the given path; it may create nothing at all, as the Absent case does.
    std::function<void(const TempSettingsFolder&, const QString& path)> make;
    GuardedRead::State state;
    // Only a substring is checked; for the readable cases it stays empty and is never consulted.
    QString problem; // a part of it
};

// ASSERT_* inside this void helper ends only the helper, but the fatal failure is still recorded
// against the running test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Empty fixture: all state comes from the KindCase parameter.
class GuardedFileKinds : public ::testing::TestWithParam<KindCase> { };

TEST_P(GuardedFileKinds, OnlyARegularFileWithinTheLimitIsRead)
{
    const KindCase& c = GetParam();
    TempSettingsFolder folder;
    const QString path = folder.filePath("file");
    c.make(folder, path);
    // The pipe at "unused" is never read or written; the object is there only for
    // returnsWithoutBlocking, which fails when the lambda does not return in time.
    NamedPipe watch(folder.filePath("unused")); // only for its watchdog
    GuardedRead read;
    // After the call, nullopt means checkGuarded found nothing wrong with the path.
    std::optional<QString> checked;
    // A named pipe put in the file's place must never hold a reader up.
    ASSERT_TRUE(watch.returnsWithoutBlocking([&] {
        // Both calls go in the one watched lambda, so a blocking open in either of them fails the
        // test.
        read = platform::readGuarded(path, Limit);
        checked = platform::checkGuarded(path, Limit);
    }));
    // The enum is compared as int so that a mismatch prints as a plain number.
    EXPECT_EQ(int(read.state), int(c.state));
    if (c.state == GuardedRead::State::Read) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(read.bytes, file.readAll());
        // A readable file gets no problem text from checkGuarded, and its bytes must match a plain
        // QFile read, through a link too.
        EXPECT_EQ(checked, std::nullopt);
    } else {
        // Absent and Refused both leave the bytes empty. read.problem is checked only for Refused,
        // whereas checkGuarded must explain Absent as well ("does not exist").
        EXPECT_TRUE(read.bytes.isEmpty());
        if (c.state == GuardedRead::State::Refused) {
            EXPECT_TRUE(read.problem.contains(c.problem)) << read.problem.toStdString();
        }
        ASSERT_TRUE(checked.has_value());
        EXPECT_TRUE(checked->contains(c.problem)) << checked->toStdString();
    }
}

// LinkToARegularFile writes "through the link", exactly 16 bytes, so it is read at the very limit
// and through a link. LinkToNothing comes out Refused, not Absent: its text "which does not exist"
// is about the link's target.
INSTANTIATE_TEST_SUITE_P(Kinds, GuardedFileKinds,
    ::testing::Values(
        KindCase { "Empty", [](auto&, const QString& p) { writeBytes(p, {}); }, GuardedRead::State::Read, {} },
        KindCase { "ExactlyTheLimit", [](auto&, const QString& p) { writeBytes(p, QByteArray(Limit, 'x')); },
            GuardedRead::State::Read, {} },
        KindCase { "OneByteOverTheLimit", [](auto&, const QString& p) { writeBytes(p, QByteArray(Limit + 1, 'x')); },
            GuardedRead::State::Refused, "is larger than 16 bytes" },
        KindCase { "Absent", [](auto&, const QString&) {}, GuardedRead::State::Absent, "does not exist" },
        KindCase { "Folder", [](auto&, const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, GuardedRead::State::Refused,
            "is not a regular file but a folder" },
        KindCase { "NamedPipe",
            [](auto&, const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
            GuardedRead::State::Refused, "is not a regular file but a named pipe" },
        KindCase { "LinkToDevZero", [](auto&, const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); },
            GuardedRead::State::Refused, "is not a regular file but a device" },
        KindCase { "LinkToNothing", [](auto&, const QString& p) { ASSERT_TRUE(QFile::link(p + ".gone", p)); },
            GuardedRead::State::Refused, "which does not exist" },
        KindCase { "LinkToARegularFile",
            [](auto&, const QString& p) {
                writeBytes(p + ".real", "through the link");
                ASSERT_TRUE(QFile::link(p + ".real", p));
            },
            GuardedRead::State::Read, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// A plain file where a folder of the path should be names that file, not "Not a directory"
// or "Permission denied".
TEST(GuardedFile, AFileInPlaceOfAFolderIsNamed)
{
    TempSettingsFolder folder;
    writeBytes(folder.filePath("Ambrel"), "a file");
    const QString path = folder.filePath("Ambrel/settings.ini");
    // The first component of the path that is not a folder is named by its own full path, so the
    // whole text can be compared exactly.
    const GuardedRead read = platform::readGuarded(path, Limit);
    EXPECT_EQ(int(read.state), int(GuardedRead::State::Refused));
    EXPECT_EQ(read.problem,
        QStringLiteral("lies in %1, which is not a folder but a regular file").arg(folder.filePath("Ambrel")))
        << read.problem.toStdString();
    // replaceFile gives nullopt on success and a reason on failure; here it meets the same plain
    // file and its reason mentions it as well.
    const std::optional<QString> written = platform::replaceFile(path, "new");
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->contains("which is not a folder")) << written->toStdString();
}

TEST(GuardedFile, SizesInWords)
{
    // Exact multiples of a mebibyte are given in MiB, while 1000 is shown in bytes.
    EXPECT_EQ(platform::sizeInWords(1024 * 1024), "1 MiB");
    EXPECT_EQ(platform::sizeInWords(32 * 1024 * 1024), "32 MiB");
    EXPECT_EQ(platform::sizeInWords(1000), "1000 bytes");
}

// ---------------------------------------------------------------------------------------
// Replacing

TEST(GuardedFileReplace, NewContentsTakeTheOldFilesPlaceAndItsPermissions)
{
    TempSettingsFolder folder;
    const QString path = folder.filePath("entry");
    writeBytes(path, "old");
    // Mode 0600 is set first so the check below shows that the old file's mode is carried over to
    // its replacement.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(platform::replaceFile(path, "new contents"), std::nullopt);
    EXPECT_EQ(folder.readFile("entry"), "new contents");
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Masking with 07777 drops the file-type bits of st_mode and keeps the permission, setuid,
    // setgid and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Only "entry" remains, so the replacement leaves no temporary file in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "entry" });
}

// Root passes every access check; the mode bits of a file marked read-only still count.
TEST(GuardedFileReplace, AFileMarkedReadOnlyIsLeftAloneEvenForRoot)
{
    TempSettingsFolder folder;
    const QString path = folder.filePath("entry");
    writeBytes(path, "old");
    // 0444 leaves no write bit at all. Even a root process, which access checks would let through,
    // must be refused because of the mode.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const std::optional<QString> failure = platform::replaceFile(path, "new");
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->startsWith("it cannot be written to")) << failure->toStdString();
    EXPECT_EQ(folder.readFile("entry"), "old");
}

// A write stopped part way (here by a limit on the file size, as a full disk stops it)
// never puts a shortened file in the old one's place.
TEST(GuardedFileReplace, AShortWriteKeepsTheOldFile)
{
    TempSettingsFolder folder;
    const QString path = folder.filePath("entry");
    writeBytes(path, "the old contents");
    // The old limit is saved so it can be put back right after the one call below.
    struct rlimit before { };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Ignoring SIGXFSZ turns an over-limit write into a failing write() with EFBIG, reported as
    // "File too large". Otherwise the process would get a signal that ends the test run.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // 64 bytes is enough for the old 16-byte contents but far too small for the 4096 new bytes to
    // be written whole.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds only for this call: the limit and the handler are restored by the next two
    // statements, before any ASSERT could return early.
    const std::optional<QString> failure = platform::replaceFile(path, QByteArray(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains("cannot be written (File too large)")) << failure->toStdString();
    EXPECT_EQ(folder.readFile("entry"), "the old contents");
    // The shortened temporary file is not left behind either.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "entry" });
}

// Whatever a link at the path points to that is not a regular file stays exactly what it was:
// /dev/null as a mask, a pipe, a socket, a folder. The device is a node made in the test's
// own folder with the numbers of /dev/null, never the system's; only root may make one.
struct TargetCase {
    const char* name;
    // Runs before the link exists and creates the entry the link will point to.
    std::function<bool(const QString& target)> make; // false: this user cannot make it
    // The words that follow "it is not a regular file but" in the expected reason.
    const char* kind;
};

class GuardedFileReplaceTargets : public ::testing::TestWithParam<TargetCase> { };

TEST_P(GuardedFileReplaceTargets, ALinkToAnythingButARegularFileIsRefusedAndTheTargetStays)
{
    const TargetCase& c = GetParam();
    TempSettingsFolder folder;
    const QString target = folder.filePath("target");
    // Only the device case can return false, when the process is not root.
    if (!c.make(target))
        GTEST_SKIP() << "only root can make a device node";
    const QString path = folder.filePath("entry");
    ASSERT_TRUE(QFile::link(target, path));
    struct stat before { };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &before), 0);

    // The same refusal is expected whether the path given is the link or the target itself.
    for (const QString& at : { path, target }) {
        const std::optional<QString> failure = platform::replaceFile(at, "new contents");
        ASSERT_TRUE(failure.has_value()) << at.toStdString();
        EXPECT_EQ(*failure, QStringLiteral("it is not a regular file but %1").arg(c.kind));
    }
    struct stat after { };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &after), 0);
    // Equal inode, mode and device numbers show the target was not replaced, not recreated and not
    // changed in kind.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(QFile::symLinkTarget(path), target);
    // QDir::System is needed for the pipe and the device to be listed, and sorting makes the
    // comparison independent of directory order. Exactly two names means no temporary file was
    // left.
    QStringList left = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList { "entry", "target" }));
}

INSTANTIATE_TEST_SUITE_P(Targets, GuardedFileReplaceTargets,
    ::testing::Values(TargetCase { "CharacterDevice",
                          [](const QString& t) {
                              // mknod is tried only for euid 0, so any other user gets false and
                              // the test is skipped.
                              return ::geteuid() == 0
                                  && ::mknod(QFile::encodeName(t).constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
                          },
                          "a device" },
        TargetCase { "NamedPipe",
            [](const QString& t) { return ::mkfifo(QFile::encodeName(t).constData(), 0600) == 0; }, "a named pipe" },
        TargetCase { "Folder", [](const QString& t) { return QDir().mkdir(t); }, "a folder" }),
    [](const auto& info) { return std::string(info.param.name); });

// Replacing through a link writes the target's contents and leaves the link pointing where it did.
TEST(GuardedFileReplace, ThroughALinkToARegularFileTheFileIsReplacedAndTheLinkStays)
{
    TempSettingsFolder folder;
    const QString target = folder.filePath("real");
    writeBytes(target, "old");
    const QString path = folder.filePath("entry");
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_EQ(platform::replaceFile(path, "new"), std::nullopt);
    EXPECT_EQ(folder.readFile("real"), "new");
    EXPECT_EQ(QFile::symLinkTarget(path), target);
}

} // namespace
