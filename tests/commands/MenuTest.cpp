/*
 * Checks the widget's menu built by MenuForm: the order, captions, visibility and check marks of
 * its entries and of the online submenu, keyboard travel past blank rows, and what each entry
 * does. A test writes settings, calls start(), then triggers entries and looks at the settings
 * file, the fake message boxes, shell and sound player, and the widget face. The link entries
 * share one parameterised test that answers No and then Yes. restart() drops the program and
 * clears the fakes' records, so a loop can start again with new settings.
 */
#include "commands/MenuForm.h"
#include "fixtures/DataFolderCopy.h"
#include "fixtures/ProgramFixture.h"
#include "platform/settings/PrivateProfile.h"
#include "support/WebAddresses.h"
#include "widget/cwTovin.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QtTest/QTest>

using namespace testsupport;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

class Menu : public ProgramFixture {
protected:
    // The path is built at call time, so it follows a dataFolder that a test pointed at a copied
    // data folder.
    QString sound(const char* file) const { return dataFolder + "/resources/sounds/" + file; }
    // restart() leaves the settings file alone; each loop writes its own before the next start().
    void restart()
    {
        program.reset();
        // Pending deletions are run before the records are cleared, so nothing from the old
        // program lands in the next case's records.
        processEvents();
        boxes.shown.clear();
        shell.opened.clear();
        sounds.played.clear();
    }
};

using Member = QAction* ambrel::MenuForm::*;

TEST_F(Menu, TopLevelEntriesComeInOrderWithTheirCaptions)
{
    enum Kind { Entry, Blank, Separator, Submenu };
    struct Row {
        Kind kind;
        QString caption;
        Member member; // the named entry at this place, if any
    };
    using M = ambrel::MenuForm;
    // There are 19 rows. Separators, blank rows and the submenu have no named member, which is
    // marked with a null pointer to member.
    const Row rows[] = {
        { Entry, "About Ambrel Cairo widget", &M::mnuAbout },
        { Separator, "", nullptr },
        { Entry, "Widget Preferences", &M::mnuProgramPreferences },
        { Separator, "", nullptr },
        { Entry, "Donate a coffee with KoFi", &M::mnuCoffee },
        { Blank, "", nullptr },
        { Entry, "Ambrel One-Page Help", &M::mnuHelpSplash },
        { Submenu, "Online Help and other options", nullptr },
        { Blank, "", nullptr },
        { Entry, "Reveal Widget in File Manager", &M::mnuAppFolder },
        { Blank, "", nullptr },
        { Entry, "Reload Widget (F5)", &M::menuRestart },
        { Entry, "Edit Widget using...", &M::mnuEditWidget },
        { Entry, "Switch off my functions", &M::mnuSwitchOff },
        { Entry, "Turn all functions ON", &M::mnuTurnFunctionsOn },
        { Separator, "", nullptr },
        { Entry, "Lock Widget", &M::mnuLockWidget },
        // The hiding time of the defaults (one minute) shows in the caption.
        { Entry, "Hide Widget for 1 min.", &M::mnuHideWidget },
        { Entry, "Close Widget", &M::mnuQuit },
    };
    start();
    const QList<QAction*> actions = menu().mnuMainMenu()->actions();
    // This stops the test before the loop indexes past the end of a shorter list.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        QAction* action = actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(testing::Message() << "entry " << i << " " << row.caption.toStdString());
        EXPECT_EQ(action->isSeparator(), row.kind == Separator);
        EXPECT_EQ(action->text(), row.caption);
        EXPECT_EQ(action->menu() != nullptr, row.kind == Submenu);
        if (row.kind == Submenu) {
            EXPECT_EQ(action->menu(), menu().mnuOnline);
        }
        if (row.member) {
            // The pointer to member picks the MenuForm field that must be the very action at this
            // position.
            EXPECT_EQ(action, menu().*row.member);
        }
        // Only the editor entry is hidden without debugging on.
        EXPECT_EQ(action->isVisible(), row.member != &M::mnuEditWidget);
        // Only the two function switches and the lock carry a check mark.
        const bool checkable
            = row.member == &M::mnuSwitchOff || row.member == &M::mnuTurnFunctionsOn || row.member == &M::mnuLockWidget;
        // checkable is true for just those three members; every other row must not be checkable.
        EXPECT_EQ(action->isCheckable(), checkable);
    }
}

TEST_F(Menu, TheArrowsPassOverTheBlankRows)
{
    start();
    QMenu* popup = menu().mnuMainMenu();
    const QList<QAction*> actions = popup->actions();
    int blanks = 0;
    for (QAction* action : actions)
        if (!action->isSeparator() && action->text().isEmpty() && !action->menu()) {
            ++blanks;
            // Disabled, which looks the same on an empty row.
            EXPECT_FALSE(action->isEnabled());
            EXPECT_TRUE(action->icon().isNull());
        }
    EXPECT_EQ(blanks, 3);

    // Down from the first entry to the last and one more, round to the first again; Up
    // back the same way.
    popup->popup(QPoint(100, 100));
    QStringList down;
    QList<QAction*> visited;
    popup->setActiveAction(actions.first());
    // The 20-step bound ends the loop if Down never wraps round; otherwise it stops when the first
    // entry comes up again. Twelve of the 19 rows are visited, because blank rows, separators and
    // the hidden editor entry are skipped.
    for (int i = 0; i < 20 && (visited.isEmpty() || popup->activeAction() != actions.first()); ++i) {
        visited.append(popup->activeAction());
        down.append(popup->activeAction()->text());
        QTest::keyClick(popup, Qt::Key_Down);
    }
    EXPECT_EQ(down,
        QStringList({ "About Ambrel Cairo widget", "Widget Preferences", "Donate a coffee with KoFi",
            "Ambrel One-Page Help", "Online Help and other options", "Reveal Widget in File Manager",
            "Reload Widget (F5)", "Switch off my functions", "Turn all functions ON", "Lock Widget",
            "Hide Widget for 1 min.", "Close Widget" }));
    QStringList up;
    // Up is pressed as many times as Down was. The first press wraps to Close Widget and the
    // twelfth lands on the first entry again. Prepending turns that reverse walk back into
    // top-to-bottom order.
    for (qsizetype i = 0; i < visited.size(); ++i) {
        QTest::keyClick(popup, Qt::Key_Up);
        up.prepend(popup->activeAction()->text());
    }
    EXPECT_EQ(up, down);
    popup->hide();
}

TEST_F(Menu, OnlineSubmenuHoldsTheLinkEntries)
{
    using M = ambrel::MenuForm;
    const std::pair<QString, Member> rows[] = {
        { "See the other widgets", &M::mnuWidgets },
        { "Download Latest Version from Github", &M::mnuLatest },
        { "Contact Support", &M::mnuSupport },
        { "Chat about the widget on Facebook", &M::mnuFacebook },
        { "Open Help Page", &M::mnuHelpHTM },
    };
    start();
    const QList<QAction*> actions = menu().mnuOnline->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].first.toStdString());
        EXPECT_EQ(actions[static_cast<qsizetype>(i)]->text(), rows[i].first);
        EXPECT_EQ(actions[static_cast<qsizetype>(i)], menu().*rows[i].second);
    }
}

// These are the check marks under the settings that start() finds when the test writes none.
TEST_F(Menu, CheckMarksFollowTheStoredSettings)
{
    start();
    EXPECT_TRUE(menu().mnuTurnFunctionsOn->isChecked());
    EXPECT_FALSE(menu().mnuSwitchOff->isChecked());
    EXPECT_FALSE(menu().mnuLockWidget->isChecked());
}

// name becomes the suffix of each instantiated test's name; question and address are the exact box
// text and the opened address expected for entry.
struct LinkCase {
    const char* name;
    Member entry;
    QString question;
    const char* address;
};

class MenuLinks : public Menu, public testing::WithParamInterface<LinkCase> { };

TEST_P(MenuLinks, OpenTheAddressOnlyAfterYes)
{
    const LinkCase& c = GetParam();
    start();
    // The answers are used in order: No for the first trigger, Yes for the second.
    boxes.answers = { MessageAnswer::No, MessageAnswer::Yes };

    (menu().*c.entry)->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, c.question);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    // After No nothing has been opened, so the question comes before any call to the shell.
    EXPECT_TRUE(shell.opened.isEmpty());

    (menu().*c.entry)->trigger();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, c.question);
    // Yes opens exactly one address, with the same question asked again first.
    EXPECT_EQ(shell.opened, QStringList { QString::fromLatin1(c.address) });
}

INSTANTIATE_TEST_SUITE_P(AllLinks, MenuLinks,
    testing::Values(
        LinkCase { "OtherWidgets", &ambrel::MenuForm::mnuWidgets,
            " This button opens a browser window and connects to the Steampunk widgets page on my site. Do you "
            "wish to proceed?",
            support::web::OtherWidgets },
        LinkCase { "Latest", &ambrel::MenuForm::mnuLatest,
            "Download latest version of the program from github - this button opens a browser window and "
            "connects to the widget download page where you can check and download the latest package). "
            "Proceed?",
            support::web::LatestRelease },
        LinkCase { "Facebook", &ambrel::MenuForm::mnuFacebook,
            "Visiting the Facebook chat page - this button opens a browser window and connects to our Facebook "
            "chat page. Proceed?",
            support::web::ChatPage },
        LinkCase { "Support", &ambrel::MenuForm::mnuSupport,
            "Visiting the support page - this button opens a browser window and connects to our Github issues "
            "page where you can send us a support query. Proceed?",
            support::web::SupportIssues },
        LinkCase { "Coffee", &ambrel::MenuForm::mnuCoffee,
            " Help support the creation of more widgets like this, DO send us a coffee! This button opens a "
            "browser window and connects to the Kofi donate page for this widget). Will you be kind and "
            "proceed?",
            support::web::Donate }),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(Menu, LockClickedTwiceLocksThenUnlocks)
{
    start();
    QAction* lock = menu().mnuLockWidget;
    struct Step {
        const char* stored;
        bool locked;
    };
    // Each step triggers the lock once: 0 to "1" (locked), then back to "0".
    for (const Step& step : { Step { "1", true }, Step { "0", false } }) {
        SCOPED_TRACE(step.stored);
        // The records are cleared per step, so each click must play lock.wav exactly once.
        sounds.played.clear();
        lock->trigger();
        EXPECT_EQ(fileKey("preventDragging"), step.stored);
        EXPECT_EQ(settings().preventDragging, step.stored);
        EXPECT_EQ(lock->isChecked(), step.locked);
        EXPECT_EQ(face().Locked(), step.locked);
        EXPECT_EQ(sounds.played, QStringList { sound("lock.wav") });
    }
}

TEST_F(Menu, LockedWidgetIsNotDragged)
{
    writeSettings("maximiseFormX=400\nmaximiseFormY=300\n");
    start();
    menu().mnuLockWidget->trigger();
    // The move without a button sets the start point, and the move with the left button drags by
    // (50, 70).
    mouseMove(QPoint(10, 10));
    mouseMove(QPoint(60, 80), Qt::LeftButton);
    EXPECT_EQ(form().Left(), 400);
    EXPECT_EQ(form().Top(), 300);

    menu().mnuLockWidget->trigger();
    mouseMove(QPoint(10, 10));
    mouseMove(QPoint(60, 80), Qt::LeftButton);
    // Unlocked, the same drag moves the form from 400,300 to 400 + 50 and 300 + 70.
    EXPECT_EQ(form().Left(), 450);
    EXPECT_EQ(form().Top(), 370);
}

TEST_F(Menu, AnyStoredLockValueButZeroStartsLockedAndTheNextClickStoresOne)
{
    writeSettings("preventDragging=7\n");
    start();
    EXPECT_TRUE(menu().mnuLockWidget->isChecked());
    EXPECT_TRUE(face().Locked());

    // This click stores "1" and leaves the lock on, because 7 counted as locked but was not the
    // stored "1".
    menu().mnuLockWidget->trigger();
    EXPECT_TRUE(menu().mnuLockWidget->isChecked());
    EXPECT_TRUE(face().Locked());
    EXPECT_EQ(fileKey("preventDragging"), "1");

    menu().mnuLockWidget->trigger();
    EXPECT_FALSE(menu().mnuLockWidget->isChecked());
    EXPECT_FALSE(face().Locked());
    EXPECT_EQ(fileKey("preventDragging"), "0");
}

// The two function entries keep opposite check marks, and only switching on plays a sound.
TEST_F(Menu, FunctionsSwitchOffSilentlyAndOnWithASound)
{
    start();
    menu().mnuSwitchOff->trigger();
    EXPECT_EQ(fileKey("gaugeFunctions"), "0");
    EXPECT_TRUE(menu().mnuSwitchOff->isChecked());
    EXPECT_FALSE(menu().mnuTurnFunctionsOn->isChecked());
    EXPECT_TRUE(sounds.played.isEmpty());

    menu().mnuTurnFunctionsOn->trigger();
    EXPECT_EQ(fileKey("gaugeFunctions"), "1");
    EXPECT_FALSE(menu().mnuSwitchOff->isChecked());
    EXPECT_TRUE(menu().mnuTurnFunctionsOn->isChecked());
    EXPECT_EQ(sounds.played, QStringList { sound("ting.wav") });
}

TEST_F(Menu, WithoutSoundsTheWorkIsStillDone)
{
    struct Case {
        const char* name;
        QByteArray stored;
        QStringList leaveOut;
    };
    // Sounds stay silent for "0", for any value other than exactly "1", and when the sound files
    // are missing from the data folder.
    const Case cases[] = {
        { "sounds off", "enableSounds=0\n", {} },
        { "sounds not exactly 1", "enableSounds=yes\n", {} },
        { "sound file missing", "enableSounds=1\n", { "resources/sounds/lock.wav", "resources/sounds/ting.wav" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data is copied with the listed files left out, and dataFolder points at the copy
        // before start() so the program looks there.
        DataFolderCopy data(QStringLiteral(AMBREL_DATA_DIR), c.leaveOut);
        dataFolder = data.path();
        writeSettings(c.stored);
        start();
        menu().mnuLockWidget->trigger();
        menu().mnuSwitchOff->trigger();
        menu().mnuTurnFunctionsOn->trigger();
        EXPECT_TRUE(sounds.played.isEmpty()) << sounds.played.join(", ").toStdString();
        // One lock click, then off and on again, must still leave the widget locked and the
        // functions on, with both stored.
        EXPECT_TRUE(face().Locked());
        EXPECT_EQ(fileKey("preventDragging"), "1");
        EXPECT_EQ(fileKey("gaugeFunctions"), "1");
        EXPECT_TRUE(boxes.shown.empty());
        // restart() runs while the copy is still in scope, so the program is dropped before the
        // copy goes.
        restart();
    }
}

TEST_F(Menu, EditEntryShowsOnlyWithDebuggingAndAnEditor)
{
    struct Case {
        QByteArray stored;
        bool visible;
        QString caption;
    };
    // The entry shows only with debug=1 and a non-empty editor, and only then does its caption
    // name the editor's path.
    const Case cases[] = {
        { "debug=1\ndefaultEditor=\n", false, "Edit Widget using..." },
        { "debug=0\ndefaultEditor=/src/ambrel.pro\n", false, "Edit Widget using..." },
        { "debug=1\ndefaultEditor=/src/ambrel.pro\n", true, "Edit Widget using /src/ambrel.pro" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        writeSettings(c.stored);
        start();
        EXPECT_EQ(menu().mnuEditWidget->isVisible(), c.visible);
        EXPECT_EQ(menu().mnuEditWidget->text(), c.caption);
        restart();
    }
}

TEST_F(Menu, EditEntryOpensAnExistingProject)
{
    // The project file is really written, so the entry finds it and hands its path to the shell
    // without a message.
    config.writeFile(QStringLiteral("ambrel.pro"), "TEMPLATE = app\n");
    const QString project = config.filePath(QStringLiteral("ambrel.pro"));
    writeSettings("debug=1\ndefaultEditor=" + project.toUtf8() + "\n");
    start();
    menu().mnuEditWidget->trigger();
    EXPECT_EQ(shell.opened, QStringList { project });
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Menu, EditEntryWithAMissingProjectExplainsAndOpensNothing)
{
    // Nothing is written under "gone", so the path does not exist.
    const QString project = config.filePath(QStringLiteral("gone/ambrel.pro"));
    writeSettings("debug=1\ndefaultEditor=" + project.toUtf8() + "\n");
    start();
    menu().mnuEditWidget->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(project)) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[0].title, "tovin Widget Confirmation Message");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    // When the file is missing, only the message is shown and the shell is never called.
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(Menu, HelpPageOpensWhenPresent)
{
    start();
    menu().mnuHelpHTM->trigger();
    EXPECT_EQ(shell.opened, QStringList { dataFolder + "/help/help.html" });
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Menu, HelpPageThatCannotBeOpenedIsNamedInAMessage)
{
    // No xdg-open: the desktop's handler reports failure and would say nothing to the user.
    shell.result = false;
    start();
    menu().mnuHelpHTM->trigger();
    // The open is still attempted, and the message that follows names both the page and xdg-utils.
    EXPECT_EQ(shell.opened, QStringList { dataFolder + "/help/help.html" });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(dataFolder + "/help/help.html")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains("xdg-utils")) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
}

TEST_F(Menu, MissingHelpPageIsExplainedWithAPlainMessage)
{
    // With the help folder left out of the copy, the program finds no page and never calls the
    // shell.
    DataFolderCopy data(QStringLiteral(AMBREL_DATA_DIR), { QStringLiteral("help") });
    dataFolder = data.path();
    start();
    menu().mnuHelpHTM->trigger();
    EXPECT_TRUE(shell.opened.isEmpty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The help file help.html is missing from the help folder.");
    // The message for a missing page has no icon, unlike the one for a page that failed to open.
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
}

TEST_F(Menu, RevealFolderOpensTheProgramFolderAndReportsAFailure)
{
    start();
    menu().mnuAppFolder->trigger();
    EXPECT_EQ(shell.opened, QStringList { dataFolder });
    EXPECT_TRUE(boxes.shown.empty());

    // Refused at once, or by the desktop's handler later: one message either way.
    for (const bool later : { false, true }) {
        SCOPED_TRACE(later);
        boxes.shown.clear();
        // With later false the shell refuses at once; with later true it first reports success and
        // then fails.
        shell.result = later;
        shell.failLater = later;
        menu().mnuAppFolder->trigger();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Attempt to open folder failed.");
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::None);
    }
}

TEST_F(Menu, PreferencesEntryShowsThePreferencesWindow)
{
    start();
    FakePrefsWindow& prefs = installPrefsWindow();
    menu().mnuProgramPreferences->trigger();
    EXPECT_TRUE(prefs.visible);
    EXPECT_TRUE(prefs.focused);
    EXPECT_EQ(prefs.shown, 1);
}

TEST_F(Menu, HideEntryHidesAndHidingAgainKeepsTheCount)
{
    writeSettings("hidingTime=0\n"); // one minute: twelve ticks
    start();
    ManualTimer& reveal = revealWidgetTimer();
    // Hiding is stored at once as widgetHidden=1 and starts the reveal timer.
    menu().mnuHideWidget->trigger();
    EXPECT_TRUE(face().Hidden());
    EXPECT_TRUE(reveal.enabled());
    EXPECT_EQ(fileKey("widgetHidden"), "1");

    for (int i = 0; i < 6; ++i)
        reveal.fire();
    // After 6 of 12 ticks, hiding again does not restart the count: 5 more ticks make 11 and the
    // face stays hidden, and the 12th reveals it.
    menu().mnuHideWidget->trigger();
    for (int i = 0; i < 5; ++i)
        reveal.fire();
    EXPECT_TRUE(face().Hidden());
    reveal.fire();
    EXPECT_FALSE(face().Hidden());
    EXPECT_FALSE(reveal.enabled());
    EXPECT_EQ(fileKey("widgetHidden"), "0");
}

TEST_F(Menu, ReloadEntryReadsTheSettingsAgain)
{
    start();
    ASSERT_DOUBLE_EQ(face().Zoom(), 0.25);
    // gaugeSize is written straight to the file behind the running program, so only a reload can
    // pick it up.
    platform::PrivateProfile::write(
        QStringLiteral("Software\\Ambrel"), QStringLiteral("gaugeSize"), QStringLiteral("40"), settingsFile());
    menu().menuRestart->trigger();
    // The rebuild is seen only after events run; a size of 40 gives a zoom of 0.4.
    processEvents();
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.4);
    EXPECT_TRUE(form().IsVisible());
    EXPECT_FALSE(framework->endRequested());
}

TEST_F(Menu, CloseStoresThePositionAndEndsTheProgram)
{
    // The stored position has no blanks, while the position written on close below has them.
    writeSettings("maximiseFormX=412\nmaximiseFormY=300\n");
    start();
    // The form is moved away from the stored place so the check proves that close writes the
    // current position.
    form().Move(500, 250);
    menu().mnuQuit->trigger();
    // Stored with the blank that positions of 0 and above carry.
    EXPECT_TRUE(settingsBytes().contains("maximiseFormX= 500\n")) << settingsBytes().constData();
    EXPECT_TRUE(settingsBytes().contains("maximiseFormY= 250\n")) << settingsBytes().constData();
    EXPECT_TRUE(framework->endRequested());
    EXPECT_EQ(framework->FormCount(), 0);
}

TEST_F(Menu, MenuKeyAndShiftF10OnTheWidgetOpenTheMenuOverTheFaceWithItsFirstEntryChosen)
{
    // The positions are stored with the blank, and the form starts at 300,200, which the popup
    // check below subtracts.
    writeSettings("maximiseFormX= 300\nmaximiseFormY= 200\n");
    start();
    // The keys reach the active window; at this first start the preferences window opened
    // last, and it has keys of its own for its menu.
    form().window()->activateWindow();
    processEvents();
    QMenu* popup = menu().mnuMainMenu();
    // Only the Menu key and plain Shift+F10 open the menu; F10 alone, Ctrl+Shift+F10 and M must
    // not.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } rows[] = {
        { Qt::Key_Menu, Qt::NoModifier, true },
        { Qt::Key_F10, Qt::ShiftModifier, true },
        { Qt::Key_F10, Qt::NoModifier, false },
        { Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false },
        { Qt::Key_M, Qt::NoModifier, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QKeySequence(row.key | row.modifiers).toString().toStdString());
        keyPress(row.key, row.modifiers);
        processEvents();
        EXPECT_EQ(popup->isVisible(), row.opens);
        if (popup->isVisible()) {
            // Its corner lies on the drawn face, wherever the mouse is.
            const QPoint onForm = popup->pos() - QPoint(300, 200);
            EXPECT_TRUE(form().inputRegion().contains(onForm)) << onForm.x() << "," << onForm.y();
            EXPECT_EQ(popup->activeAction(), popup->actions().first());
        }
        // The menu is hidden after each row so the next row starts with it closed.
        popup->hide();
    }
}

} // namespace
