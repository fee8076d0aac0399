/*
 * Tests the tab strip, keyboard handling and right-click menu of the preferences window. Each test
 * writes a settings file, starts the program and opens the window, then drives it with clicks,
 * QTest key and mouse events, or accessibility actions. shownFrames lists the keys of the tabs
 * whose frames are visible, so a single key in its result means exactly one page shows, and
 * fileKey then checks that lastSelectedTab was written at once. Other tests check where the focus
 * goes, the single Tab stop on the strip, the pressed pictures, the fixed width, and the menu's
 * entries and where it opens.
 */
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QtTest/QTest>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

// Tab keys in the order the arrow keys step through them, general first and about last.
const char* const kTabKeys[] = { "general", "config", "fonts", "sounds", "position", "development", "window", "about" };

class PrefsTabs : public ProgramFixture {
protected:
    void startWith(const QByteArray& keyLines)
    {
        writeSettings("firstTimeRun=false\n" + keyLines);
        start();
        prefs = showPrefs();
    }
    // Comma-joined keys of the visible frames in tabs() order, e.g. "sounds" when only that page
    // shows, "general,about" if two did.
    QString shownFrames()
    {
        QStringList shown;
        for (const tovinPrefs::Tab& t : prefs->tabs())
            if (t.frame->isVisible())
                shown.append(QString::fromLatin1(t.key));
        return shown.join(QLatin1Char(','));
    }
    // Makes the window the active one, as it is on a desktop once it opens; its keyboard
    // shortcuts work only there.
    void activate(QWidget* window)
    {
        window->activateWindow();
        processEvents();
        // An ASSERT inside a helper ends only the helper; the calling test goes on.
        ASSERT_EQ(QApplication::activeWindow(), window);
    }
    void closeMenu()
    {
        // Hides the popup and processes events, so the next case starts with no popup open.
        prefs->prefsMnuPopmenu()->hide();
        processEvents();
    }

    tovinPrefs* prefs = nullptr;
};

TEST_F(PrefsTabs, ClickedTabShowsOnlyItsFrameAndIsStoredAtOnce)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    for (const char* key : kTabKeys) {
        SCOPED_TRACE(key);
        // The click presses and releases the tab, so the pictures are checked as they are after
        // the release.
        clickPrefsTab(key);
        EXPECT_EQ(shownFrames(), key);
        EXPECT_EQ(settings().lastSelectedTab, key);
        EXPECT_EQ(fileKey("lastSelectedTab"), key);
        // The plain picture is back after the release.
        EXPECT_TRUE(prefs->tab(key)->picture->isVisible());
        EXPECT_FALSE(prefs->tab(key)->pressed->isVisible());

        // On the about tab alone the resizing box shows and lblAsterix is hidden; on the other
        // seven it is the reverse.
        const bool about = QLatin1String(key) == QLatin1String("about");
        EXPECT_EQ(control<QCheckBox>(prefs, "chkEnableResizing")->isVisible(), about);
        EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->isVisible(), !about);

        // The buttons lie under the frame and inside the window, whose width is fixed.
        const QGroupBox* frame = prefs->tab(key)->frame;
        for (const QPushButton* button : { control<QPushButton>(prefs, "btnHelp"),
                 control<QPushButton>(prefs, "btnSave"), control<QPushButton>(prefs, "btnCancel") }) {
            EXPECT_TRUE(button->isVisible());
            EXPECT_GT(button->y(), frame->geometry().bottom());
            EXPECT_LE(button->geometry().bottom(), prefs->window()->height());
        }
        // The width is 9090 on every tab; only the height changes.
        EXPECT_DOUBLE_EQ(prefs->Width(), 9090);
    }
}

TEST_F(PrefsTabs, WindowHeightFollowsTheTab)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    clickPrefsTab("sounds");
    const double sounds = prefs->Height();
    clickPrefsTab("position");
    const double position = prefs->Height();
    // The position page is 5475 Height() units taller than sounds, and going back gives exactly
    // the sounds height again.
    EXPECT_DOUBLE_EQ(position - sounds, 5475);
    clickPrefsTab("sounds");
    EXPECT_DOUBLE_EQ(prefs->Height(), sounds);
}

TEST_F(PrefsTabs, StoredTabOpensAndAnUnknownOneLeavesGeneralWithoutWritingIt)
{
    struct Case {
        QByteArray stored;
        const char* shown;
        const char* fileAfter;
    };
    // Known keys open their tab; "General" with a capital and "nowhere" both open general, yet the
    // file keeps the stored text, so matching is case-sensitive and an unmatched value is not
    // overwritten.
    const Case cases[] = {
        { "lastSelectedTab=about\n", "about", "about" },
        { "lastSelectedTab=sounds\n", "sounds", "sounds" },
        { "lastSelectedTab=General\n", "general", "General" },
        { "lastSelectedTab=nowhere\n", "general", "nowhere" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        startWith(c.stored);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(shownFrames(), c.shown);
        EXPECT_EQ(fileKey("lastSelectedTab"), c.fileAfter);
        EXPECT_EQ(control<QCheckBox>(prefs, "chkEnableResizing")->isVisible(),
            QLatin1String(c.shown) == QLatin1String("about"));
        EXPECT_DOUBLE_EQ(prefs->Width(), 9090);
        // Reset between passes, so each case loads from its own file.
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsTabs, ArrowsHomeAndEndChooseTheTabTheyReachAndTakeTheFocusThere)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    struct Step {
        Qt::Key key;
        const char* shown;
    };
    // From General: Right, Right, Left, Left (round to the last), Right (round to the
    // first), End, Home.
    const Step steps[] = {
        { Qt::Key_Right, "config" },
        { Qt::Key_Right, "fonts" },
        { Qt::Key_Left, "config" },
        { Qt::Key_Left, "general" },
        { Qt::Key_Left, "about" },
        { Qt::Key_Right, "general" },
        { Qt::Key_End, "about" },
        { Qt::Key_Home, "general" },
    };
    // Keys go to whichever widget has the focus, starting at the general tab.
    prefs->tab("general")->selector->setFocus(Qt::TabFocusReason);
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString() + " to " + step.shown);
        // Each key goes to the current focus, which after the previous step is the tab that step
        // reached.
        QTest::keyClick(prefs->window()->focusWidget(), step.key);
        tovinPrefs::Tab& shown = *prefs->tab(QString::fromLatin1(step.shown));
        // Shown as a click shows it, and remembered at once.
        EXPECT_EQ(shownFrames(), step.shown);
        EXPECT_EQ(fileKey("lastSelectedTab"), step.shown);
        EXPECT_EQ(prefs->window()->focusWidget(), shown.selector);
        // The focused tab is the one selected tab, and the strip's Tab stop, for a screen
        // reader too.
        for (const tovinPrefs::Tab& t : prefs->tabs()) {
            QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(t.selector);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            // &t == &shown compares addresses, which relies on tab() pointing into the same
            // storage that tabs() walks.
            EXPECT_EQ(tab->state().selected, &t == &shown) << t.key;
            EXPECT_EQ(bool(t.selector->focusPolicy() & Qt::TabFocus), &t == &shown) << t.key;
        }
    }
    // Space and Enter still choose the focused tab.
    QToolButton* sounds = prefs->tab("sounds")->selector;
    sounds->setFocus(Qt::TabFocusReason);
    // Space on the sounds tab and Return on the window tab each choose the tab that has the focus.
    QTest::keyClick(sounds, Qt::Key_Space);
    EXPECT_EQ(shownFrames(), "sounds");
    QToolButton* window = prefs->tab("window")->selector;
    window->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(shownFrames(), "window");
    EXPECT_EQ(fileKey("lastSelectedTab"), "window");
}

TEST_F(PrefsTabs, CtrlTabAndCtrlPageKeysSwitchTabsFromAnywhereInTheWindow)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    activate(prefs->window());
    struct Step {
        const char* from; // the control that has the focus: a tab's control, or a button
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
        const char* focusAfter; // empty: the shown tab
    };
    const Step steps[] = {
        { "chkGaugeFunctions", Qt::Key_Tab, Qt::ControlModifier, "config", "" },
        { "sliGaugeSize", Qt::Key_PageDown, Qt::ControlModifier, "fonts", "" },
        { "tabFonts", Qt::Key_PageUp, Qt::ControlModifier, "config", "" },
        { "chkShowTaskbar", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "general", "" },
        // Round from the first to the last and back.
        { "tabGeneral", Qt::Key_PageUp, Qt::ControlModifier, "about", "" },
        { "tabAbout", Qt::Key_Tab, Qt::ControlModifier, "general", "" },
        // On the button row the focus stays where it is.
        { "btnHelp", Qt::Key_Tab, Qt::ControlModifier, "config", "btnHelp" },
        { "btnCancel", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "general", "btnCancel" },
        // Without Ctrl, Tab only moves the focus on.
        { "chkGenStartup", Qt::Key_Tab, Qt::NoModifier, "general", "chkGaugeFunctions" },
        // Shift with Tab is Backtab on most keyboards, but not on every one.
        { "chkGaugeFunctions", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "about", "" },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(
            testing::Message() << step.from << " " << QKeySequence(step.key | step.modifiers).toString().toStdString());
        QWidget* from = control<QWidget>(prefs, step.from);
        from->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), from);
        QTest::keyClick(from, step.key, step.modifiers);
        EXPECT_EQ(shownFrames(), step.shown);
        EXPECT_EQ(fileKey("lastSelectedTab"), step.shown);
        // *step.focusAfter is the first character; for an empty string the shown tab's selector is
        // expected instead.
        QWidget* focusAfter = *step.focusAfter ? control<QWidget>(prefs, step.focusAfter)
                                               : prefs->tab(QString::fromLatin1(step.shown))->selector;
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), focusAfter->objectName());
    }
}

TEST_F(PrefsTabs, ShiftF10AndTheMenuKeyOpenTheWindowsMenuAtTheFocusedControl)
{
    startWith("lastSelectedTab=development\n");
    ASSERT_NE(prefs, nullptr);
    activate(prefs->window());
    QMenu* menu = prefs->prefsMnuPopmenu();
    struct Case {
        const char* focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {
        // A text box has a menu of its own for the mouse; the keys open the window's.
        { "txtDblClickCommand", Qt::Key_F10, Qt::ShiftModifier, true },
        { "txtDblClickCommand", Qt::Key_Menu, Qt::NoModifier, true },
        { "cmbDebug", Qt::Key_Menu, Qt::NoModifier, true },
        { "tabDevelopment", Qt::Key_F10, Qt::ShiftModifier, true },
        { "btnSave", Qt::Key_Menu, Qt::NoModifier, true },
        { "btnCancel", Qt::Key_F10, Qt::ShiftModifier, true },
        { "txtDblClickCommand", Qt::Key_F10, Qt::NoModifier, false },
        { "txtDblClickCommand", Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier, false },
    };
    // Enabled so the Save button can take the focus; a disabled widget cannot.
    control<QWidget>(prefs, "btnSave")->setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.focused << " " << QKeySequence(c.key | c.modifiers).toString().toStdString());
        QWidget* focused = control<QWidget>(prefs, c.focused);
        // Where the menu stands when opened at the middle of the control (kept on the screen).
        menu->popup(focused->mapToGlobal(focused->rect().center()));
        const QPoint atTheControl = menu->pos();
        closeMenu();
        // Opening the popup moved activation, so the window is made active again before the key is
        // sent.
        activate(prefs->window());
        focused->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), focused);
        QTest::keyClick(focused, c.key, c.modifiers);
        // Shift+F10 and the Menu key open the menu on every control listed; plain F10 and
        // Ctrl+Shift+F10 do not.
        EXPECT_EQ(menu->isVisible(), c.opens);
        if (menu->isVisible()) {
            // At the control, wherever the mouse is, and its first entry chosen.
            EXPECT_EQ(menu->pos(), atTheControl);
            // The first entry, About, is highlighted, and the menu is the active popup.
            EXPECT_EQ(menu->activeAction(), prefs->mnuAbout);
            EXPECT_EQ(QApplication::activePopupWidget(), menu);
        }
        closeMenu();
    }
}

TEST_F(PrefsTabs, StripIsOneTabStopAtTheSelectedTab)
{
    startWith("lastSelectedTab=sounds\n");
    ASSERT_NE(prefs, nullptr);
    QStringList checked, tabStops;
    for (const tovinPrefs::Tab& t : prefs->tabs()) {
        if (t.selector->isChecked())
            checked.append(QString::fromLatin1(t.key));
        if (t.selector->focusPolicy() & Qt::TabFocus)
            tabStops.append(QString::fromLatin1(t.key));
    }
    // Only the stored tab is checked and only it is a Tab stop, so Tab reaches the strip once.
    EXPECT_EQ(checked, QStringList { "sounds" });
    EXPECT_EQ(tabStops, QStringList { "sounds" });

    // Tab goes from the tab to the first control of its page and Shift+Tab back.
    QToolButton* sounds = prefs->tab("sounds")->selector;
    sounds->setFocus(Qt::TabFocusReason);
    // Tab from the selected tab goes to the first control of its page, chkEnableSounds, and
    // Backtab returns to the tab.
    QTest::keyClick(sounds, Qt::Key_Tab);
    EXPECT_EQ(prefs->window()->focusWidget(), control<QCheckBox>(prefs, "chkEnableSounds"));
    QTest::keyClick(prefs->window()->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(prefs->window()->focusWidget(), sounds);

    // A click elsewhere moves the selection and the Tab stop with it.
    clickPrefsTab("position");
    EXPECT_TRUE(prefs->tab("position")->selector->isChecked());
    EXPECT_FALSE(sounds->isChecked());
    EXPECT_TRUE(prefs->tab("position")->selector->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(sounds->focusPolicy() & Qt::TabFocus);
}

TEST_F(PrefsTabs, AssistiveToolsSeePageTabsThatSwitchWhenPressed)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    for (const tovinPrefs::Tab& t : prefs->tabs()) {
        SCOPED_TRACE(t.key);
        // Every tab reports the page-tab role, a name, a description starting "Opens the" and a
        // press action; at start only general is selected and checked.
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(t.selector);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_FALSE(tab->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(tab->text(QAccessible::Description).startsWith("Opens the"));
        EXPECT_EQ(tab->state().selected, QLatin1String(t.key) == QLatin1String("general"));
        EXPECT_EQ(tab->state().checked, QLatin1String(t.key) == QLatin1String("general"));
        ASSERT_NE(tab->actionInterface(), nullptr);
        EXPECT_TRUE(tab->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(prefs->tab("fonts")->selector)->text(QAccessible::Name), "Fonts");
    // Pressing through the accessibility action works like a click: the page shows, the tab is
    // stored and the selection moves.
    QAccessible::queryAccessibleInterface(prefs->tab("fonts")->selector)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shownFrames(), "fonts");
    EXPECT_EQ(fileKey("lastSelectedTab"), "fonts");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(prefs->tab("fonts")->selector)->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(prefs->tab("general")->selector)->state().selected);
}

TEST_F(PrefsTabs, HeldTabShowsItsPressedPictureAndLooksAsItsPictureOtherwise)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    tovinPrefs::Tab& t = *prefs->tab("window");
    // The button covers the picture and the caption, so the mouse meets it there.
    EXPECT_TRUE(t.selector->geometry().contains(t.picture->geometry()));
    EXPECT_TRUE(t.selector->geometry().contains(t.caption->geometry()));
    const QImage plain = t.button->grab().toImage();

    // While held, the pressed picture replaces the plain one, and the page changes only on
    // release.
    QTest::mousePress(t.selector, Qt::LeftButton);
    EXPECT_TRUE(t.pressed->isVisible());
    EXPECT_FALSE(t.picture->isVisible());
    EXPECT_EQ(shownFrames(), "general");
    QTest::mouseRelease(t.selector, Qt::LeftButton);
    EXPECT_EQ(shownFrames(), "window");
    EXPECT_TRUE(t.picture->isVisible());
    EXPECT_FALSE(t.pressed->isVisible());

    // Focused by the mouse, the tab draws nothing of its own; focused from the keyboard, it
    // draws a focus ring.
    tovinPrefs::Tab& sounds = *prefs->tab("sounds");
    QWidget* window = prefs->window();
    // The focus checks below need an active window; qWaitForWindowActive fails the test if it
    // never becomes active.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QImage soundsPlain = sounds.button->grab().toImage();
    sounds.selector->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(sounds.selector->hasFocus());
    // Focus from the mouse leaves the grabbed image unchanged.
    EXPECT_EQ(sounds.button->grab().toImage(), soundsPlain);
    // Moving the focus away first makes the Tab-reason focus below a real change of focus.
    control<QPushButton>(prefs, "btnHelp")->setFocus(Qt::MouseFocusReason);
    sounds.selector->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(sounds.selector->hasFocus());
    EXPECT_NE(sounds.button->grab().toImage(), soundsPlain);
    // The first grab must be a real image.
    EXPECT_FALSE(plain.isNull());
}

TEST_F(PrefsTabs, ResizedWidthSnapsBack)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    clickPrefsTab("config");
    const double height = prefs->Height();
    for (double width : { 9300.0, 8000.0 }) {
        SCOPED_TRACE(width);
        const QSize before = prefs->window()->size();
        // setWidth changes the size, and the resize event is sent by hand with the old size so the
        // window handles it at once; it must restore width 9090 and keep the config height.
        prefs->setWidth(width);
        QResizeEvent resized(prefs->window()->size(), before);
        QApplication::sendEvent(prefs->window(), &resized);
        EXPECT_DOUBLE_EQ(prefs->Width(), 9090);
        EXPECT_DOUBLE_EQ(prefs->Height(), height);
    }
}

TEST_F(PrefsTabs, RightClickMenuHoldsItsEntriesInOrder)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    const QList<QAction*> actions = prefs->prefsMnuPopmenu()->actions();
    // Empty strings mark separators in this list.
    const QStringList expected = { "About Ambrel Widget", "", "Donate a coffee with KoFi", "Contact Support", "",
        "Theme Colours", "Close Preferences" };
    ASSERT_EQ(actions.size(), expected.size());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(expected[i].toStdString());
        EXPECT_EQ(actions[i]->isSeparator(), expected[i].isEmpty());
        EXPECT_EQ(actions[i]->text(), expected[i]);
        // Only the entry at index 5, Theme Colours, has a submenu.
        EXPECT_EQ(actions[i]->menu() != nullptr, i == 5);
    }
    EXPECT_EQ(actions[0], prefs->mnuAbout);
    EXPECT_EQ(actions[5]->menu(), prefs->mnuButton);
    EXPECT_EQ(actions[6], prefs->mnuClosePreferences);
}

TEST_F(PrefsTabs, RightPressOnTheAboutTextOpensTheWindowsMenuNotTheTextsOwn)
{
    startWith("lastSelectedTab=about\n");
    ASSERT_NE(prefs, nullptr);
    QPlainTextEdit* text = control<QPlainTextEdit>(prefs, "txtAboutText");
    // NoContextMenu means the text box offers no menu of its own.
    EXPECT_EQ(text->contextMenuPolicy(), Qt::NoContextMenu);
    ASSERT_TRUE(text->isVisible());

    // A left click opens nothing.
    QTest::mousePress(text->viewport(), Qt::LeftButton);
    QTest::mouseRelease(text->viewport(), Qt::LeftButton);
    EXPECT_FALSE(prefs->prefsMnuPopmenu()->isVisible());

    // The press alone, without a release, opens the window's menu as the active popup.
    QTest::mousePress(text->viewport(), Qt::RightButton);
    EXPECT_TRUE(prefs->prefsMnuPopmenu()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), prefs->prefsMnuPopmenu());
    closeMenu();
}

TEST_F(PrefsTabs, RightPressOnAFrameOpensTheWindowsMenu)
{
    startWith("");
    ASSERT_NE(prefs, nullptr);
    // A right press inside the general frame, and one near the window's corner, each open the
    // window's menu.
    QTest::mousePress(prefs->tab("general")->frame, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(prefs->prefsMnuPopmenu()->isVisible());
    closeMenu();
    QTest::mousePress(prefs->window(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(prefs->prefsMnuPopmenu()->isVisible());
    closeMenu();
}

} // namespace
