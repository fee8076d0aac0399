/*
 * Checks the Development tab's two "..." file buttons. Each opens a file dialog in the folder of
 * the path in its box, fills the box with the chosen file, asks before creating a missing file and
 * reports a file it cannot create. SetUp makes a temporary folder holding a five-byte notes.txt,
 * stores debug=1 and opens the preferences window. pick then primes the scripted file dialog and
 * message boxes and clicks a button. Each test reads back what the fakes recorded in
 * fileDialogs.asked and boxes.shown, and what is on disk.
 */
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace testsupport;
using ambrel::tovinPrefs;
using platform::MessageAnswer;
using platform::MessageButtons;

namespace {

// The question is compared exactly, spacing included, so any change to its wording or spaces fails
// these tests.
const QString kCreateQuestion
    = "The file doesn't currently exist, do you want me to create the chosen file,    -  are you sure?";

// The two "..." buttons of the Development tab and the boxes they fill.
struct Picker {
    const char* name;
    const char* button;
    const char* box;
};
// Every test runs both rows through the same checks.
const Picker kPickers[] = {
    { "open file", "btnOpenFile", "txtOpenFile" },
    { "project file", "btnDefaultEditor", "txtDefaultEditor" },
};

class PrefsFilePick : public ProgramFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.isValid());
        // The file holds the five bytes "kept\n", and its size is checked later to show that
        // picking never rewrites an existing file.
        existing = files.filePath("notes.txt");
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
        file.close();
        // Debugging on, so the project-file box and its button are enabled.
        writeSettings("firstTimeRun=false\ndebug=1\n");
        start();
        prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
    }

    // Puts a path in the box, answers the dialog and clicks the button.
    void pick(const Picker& picker, const QString& inBox, std::optional<QString> chosen)
    {
        // The box's path decides the folder the dialog opens in.
        control<QLineEdit>(prefs, picker.box)->setText(inBox);
        // Clearing the records first makes the counts checked afterwards cover this click only.
        // The single queued answer is the dialog's result, and nullopt stands for Cancel.
        fileDialogs.asked.clear();
        fileDialogs.answers = { chosen };
        boxes.shown.clear();
        control<QPushButton>(prefs, picker.button)->click();
    }

    QTemporaryDir files;
    QString existing;
    tovinPrefs* prefs = nullptr;
};

TEST_F(PrefsFilePick, CancelLeavesTheBoxAndTheDialogStartsAtTheBoxsFolder)
{
    for (const Picker& picker : kPickers) {
        SCOPED_TRACE(picker.name);
        pick(picker, existing, std::nullopt);
        ASSERT_EQ(fileDialogs.asked.size(), 1u);
        EXPECT_EQ(fileDialogs.asked[0].title, "Select a File Target");
        // With notes.txt in the box, the dialog starts in the temporary folder that holds it.
        EXPECT_EQ(fileDialogs.asked[0].folder, files.path());
        EXPECT_EQ(control<QLineEdit>(prefs, picker.box)->text(), existing);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(PrefsFilePick, ChosenFileFillsTheBoxAndAMissingOneIsCreatedOnlyOnYes)
{
    struct Case {
        const char* name;
        QString chosen;
        std::optional<MessageAnswer> answer; // none: no question is asked
        bool existsAfter;
    };
    for (const Picker& picker : kPickers) {
        // The file names carry the picker's name, so a file made for the first picker never exists
        // already for the second.
        const QString missingYes = files.filePath(QString::fromLatin1(picker.name) + " yes.txt");
        const QString missingNo = files.filePath(QString::fromLatin1(picker.name) + " no.txt");
        const Case cases[] = {
            { "existing file", existing, std::nullopt, true },
            { "missing file, yes", missingYes, MessageAnswer::Yes, true },
            { "missing file, no", missingNo, MessageAnswer::No, false },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(picker.name) + ": " + c.name);
            boxes.answers.clear();
            // Only missing files expect the question, so only they get an answer queued.
            if (c.answer)
                boxes.answers.push_back(*c.answer);
            pick(picker, "", c.chosen);
            EXPECT_EQ(control<QLineEdit>(prefs, picker.box)->text(), c.chosen);
            if (c.answer) {
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].text, kCreateQuestion);
                EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
            } else {
                EXPECT_TRUE(boxes.shown.empty());
            }
            const QFileInfo after(c.chosen);
            EXPECT_EQ(after.exists(), c.existsAfter);
            if (c.chosen != existing && c.existsAfter) {
                // A file made on Yes is created empty.
                EXPECT_EQ(after.size(), 0);
            }
        }
        EXPECT_EQ(QFileInfo(existing).size(), 5); // an existing file is never touched
    }
}

TEST_F(PrefsFilePick, FileThatCannotBeCreatedIsReportedAndStaysInTheBox)
{
    // The folder is never made, so creating the file fails even after Yes.
    const QString unreachable = files.filePath("no such folder/new.txt");
    boxes.answers = { MessageAnswer::Yes };
    pick(kPickers[0], "", unreachable);
    EXPECT_EQ(control<QLineEdit>(prefs, "txtOpenFile")->text(), unreachable);
    // The first box is the question and the second reports the failure, naming the path and the
    // button's click handler.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, kCreateQuestion);
    EXPECT_EQ(boxes.shown[1].text,
        "Error 75 (Path/File access error: " + unreachable + ") in procedure btnOpenFile_Click of Form tovinPrefs");
    EXPECT_FALSE(QFileInfo::exists(unreachable));
}

} // namespace
