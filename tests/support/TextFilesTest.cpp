/*
 * Tests the text file helpers: fGetDirectory's split at the last slash, and selectFileTarget's
 * starting folder and answer through a scripted file dialog. It also tests LoadFileToTB's replace,
 * its append and its refusal of files it must not read. The dialog fake records what each call
 * asked and returns its queued answers in order. NamedPipe guards the reads, so a blocking open
 * fails instead of hanging.
 */
#include "support/TextFiles.h"

#include "fixtures/Fakes.h"
#include "fixtures/NamedPipe.h"
#include "fixtures/QtPrinters.h"
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using testsupport::ScriptedFileDialogs;

TEST(TextFiles, DirectoryIsTheTextBeforeTheLastSlash)
{
    // A trailing slash is dropped, the root stays itself, and a bare name or an empty path gives
    // an empty folder.
    const std::pair<QString, QString> cases[] = {
        { "/home/a/b.txt", "/home/a" },
        { "b.txt", "" },
        { "/", "/" },
        { "/b.txt", "/" },
        { "/home/a/", "/home/a" },
        { "", "" },
        { "/home/my files/b c.txt", "/home/my files" },
    };
    for (const auto& [path, folder] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(support::fGetDirectory(path), folder);
    }
}

class SelectFileTarget : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The folder name has a blank, so paths with spaces are covered.
        folder = dir.filePath("my folder");
        ASSERT_TRUE(QDir().mkpath(folder));
        file = folder + "/notes.txt";
        QFile f(file);
        // Opening for writing creates notes.txt empty; the QFile closes it when SetUp returns.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    QString folder;
    QString file;
    ScriptedFileDialogs dialogs;
    const QString programFolder = QStringLiteral("/opt/my apps");
};

TEST_F(SelectFileTarget, DialogStartsWhereTheCurrentPathPoints)
{
    struct Case {
        const char* name;
        QString current;
        QString startFolder;
    };
    // Only an empty current path leaves the folder to the dialog. A path that does not exist falls
    // back to the program folder, even when its own folder exists.
    const Case cases[] = {
        { "empty: the dialog's own choice", "", "" },
        { "existing file: its folder", file, folder },
        { "existing folder: itself", folder, folder },
        { "missing file in an existing folder: the program folder", folder + "/gone.txt", programFolder },
        { "missing file in a missing folder: the program folder", dir.filePath("nowhere/gone.txt"), programFolder },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.asked.clear();
        support::selectFileTarget(dialogs, c.current, programFolder);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        const ScriptedFileDialogs::Asked& asked = dialogs.asked[0];
        EXPECT_EQ(asked.folder, c.startFolder);
        EXPECT_EQ(asked.title, "Select a File Target");
        EXPECT_EQ(asked.filters, QStringList({ "Text Files (*.txt)", "All Files (*)" }));
        EXPECT_EQ(asked.selectedFilter, 1);
    }
}

TEST_F(SelectFileTarget, ReturnsTheChosenPathOrNothingWhenCancelled)
{
    const QString missing = folder + "/new file.txt";
    // Answers are used one per call: the file, then a cancel, then a path not yet made.
    dialogs.answers = { file, std::nullopt, missing };
    EXPECT_EQ(support::selectFileTarget(dialogs, "", programFolder), file);
    // A cancelled dialog gives an empty string, not the current path.
    EXPECT_EQ(support::selectFileTarget(dialogs, file, programFolder), "");
    // A file that does not exist yet may be chosen; creating it is the caller's business.
    EXPECT_EQ(support::selectFileTarget(dialogs, file, programFolder), missing);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(dialogs.asked.size(), 3u);
}

TEST(TextFiles, LoadFileToTextBoxReplacesOrAppendsAndLeavesTheBoxForAMissingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("about.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written as raw UTF-8 bytes; the expected text below decodes the same bytes.
    file.write("Ambrel \xc3\xa9t\xc3\xa9\nsecond line\n");
    file.close();
    const QString text = QString::fromUtf8("Ambrel \xc3\xa9t\xc3\xa9\nsecond line\n");

    struct Case {
        const char* name;
        QString fileName;
        bool append;
        QString after;
    };
    // Appending adds the file right after the box's text, without a separator. A missing file or a
    // folder leaves the box as it was.
    const Case cases[] = {
        { "replace", path, false, text },
        { "append", path, true, "before\n" + text },
        { "missing file", dir.filePath("gone.txt"), false, "before\n" },
        { "missing file, appending", dir.filePath("gone.txt"), true, "before\n" },
        { "a folder", dir.path(), false, "before\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit box;
        box.setPlainText("before\n");
        support::LoadFileToTB(box, c.fileName, c.append);
        EXPECT_EQ(box.toPlainText(), c.after);
    }
}

// The about text is read at every start: no file in its place may stall the program or
// fill its memory. Each leaves the box as it was.
TEST(TextFiles, LoadFileToTextBoxTakesOnlyARegularFileOfAtMostOneMiB)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The pipe is declared after the folder, so its destructor removes it before the folder goes.
    const testsupport::NamedPipe pipe(dir.filePath("pipe.txt"));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.txt")));
    const auto writeFile = [&](const QString& name, qint64 size) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(size, 'a')), size);
    };
    // One file is exactly at the limit and one is a byte past it.
    writeFile("limit.txt", support::MaxTextFileSize);
    writeFile("over.txt", support::MaxTextFileSize + 1);

    struct Case {
        const char* name;
        QString fileName;
        qsizetype after; // the box's length afterwards
    };
    // 7 is the length of the box's starting text, so the box is untouched.
    const Case cases[] = {
        { "a named pipe", pipe.path(), 7 },
        { "a link to /dev/zero", dir.filePath("zero.txt"), 7 },
        { "one byte over 1 MiB", dir.filePath("over.txt"), 7 },
        { "exactly 1 MiB", dir.filePath("limit.txt"), support::MaxTextFileSize },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit box;
        box.setPlainText("before\n");
        // Each load runs under the pipe's watchdog; only a reader left waiting on the pipe makes
        // it return false.
        EXPECT_TRUE(pipe.returnsWithoutBlocking([&] { support::LoadFileToTB(box, c.fileName, false); }));
        EXPECT_EQ(box.toPlainText().size(), c.after);
    }
}

} // namespace
