/*
 * Drives the preferences window through its life: loaded hidden at start, shown from the menu,
 * minimised, re-shown and closed. The fixture starts the program with a stored window place, and
 * each test checks visibility two ways, through the window's IsVisible and through the host's
 * prefsVisible callback, which must agree. Further tests cover the title-bar buttons the window
 * offers, that minimising keeps typed text and the Save button's state, that each of three ways of
 * closing destroys it, and that dragging stores the place only while the window is not visible.
 */
#include "commands/MenuForm.h"
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <functional>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

class PrefsVisibility : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The stored maximiseFormX gives the drag test a known value to compare against when a
        // step must leave it untouched.
        writeSettings("firstTimeRun=false\nmaximiseFormX= 300\nmaximiseFormY= 200\n");
        start();
    }

    // Hovers at `from`, presses, drags by `by` and releases there, as a hand would.
    void drag(QPoint from, QPoint by)
    {
        // The form's corner before the drag, so the release point can be shifted by however far
        // the window moved.
        const QPoint before(qRound(form().Left()), qRound(form().Top()));
        mouseMove(from);
        mousePress(from);
        mouseMove(from + by, Qt::LeftButton);
        // After the window moved, the same screen point lies nearer its corner.
        mouseRelease(from + by - (QPoint(qRound(form().Left()), qRound(form().Top())) - before));
    }

    // The callback may be unset, which counts as not visible rather than being called empty.
    bool askedVisible() { return host().prefsVisible && host().prefsVisible(); }
};

TEST_F(PrefsVisibility, LoadedHiddenThenShownThenMinimised)
{
    tovinPrefs* prefs = prefsWindow();
    ASSERT_NE(prefs, nullptr);
    EXPECT_FALSE(prefs->IsVisible());
    EXPECT_FALSE(askedVisible());

    menu().mnuProgramPreferences->trigger();
    EXPECT_EQ(prefsWindow(), prefs); // the window loaded at start, not a new one
    EXPECT_TRUE(prefs->IsVisible());
    EXPECT_TRUE(askedVisible());

    // Minimised counts as not visible both to the window and to the host.
    prefs->setWindowState(tovinPrefs::Minimized);
    EXPECT_EQ(prefs->WindowState(), tovinPrefs::Minimized);
    EXPECT_FALSE(prefs->IsVisible());
    EXPECT_FALSE(askedVisible());

    // Asked for again, the minimised window comes back.
    program->lifecycle().makeProgramPreferencesAvailable();
    // Asking again restores the Normal state, not only the visibility.
    EXPECT_EQ(prefs->WindowState(), tovinPrefs::Normal);
    EXPECT_TRUE(prefs->IsVisible());
}

TEST_F(PrefsVisibility, OffersToMinimiseAndCloseButNotToMaximise)
{
    menu().mnuProgramPreferences->trigger();
    tovinPrefs* prefs = prefsWindow();
    ASSERT_NE(prefs, nullptr);
    ASSERT_NE(prefs->window()->windowHandle(), nullptr);
    // What the window manager is told, on the native window as on the widget.
    for (const Qt::WindowFlags flags : { prefs->window()->windowFlags(), prefs->window()->windowHandle()->flags() }) {
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    }
}

TEST_F(PrefsVisibility, MinimisedWindowComesBackWithWhatTheUserTyped)
{
    // Restarts with a hiding time the load rejects, so the one message box it raises shows whether
    // re-showing loads the window again.
    program.reset();
    processEvents();
    writeSettings("firstTimeRun=false\nhidingTime=7\n");
    start();
    tovinPrefs* prefs = showPrefs();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(boxes.shown.size(), 1u); // the rejected hiding time, at the start's load
    control<QLineEdit>(prefs, "txtDblClickCommand")->setText(QStringLiteral("gedit notes.txt"));
    // Enabled as if edits were pending; the re-shown window must keep this rather than reset it.
    control<QPushButton>(prefs, "btnSave")->setEnabled(true);

    prefs->setWindowState(tovinPrefs::Minimized);
    menu().mnuProgramPreferences->trigger();
    EXPECT_EQ(prefsWindow(), prefs);
    EXPECT_TRUE(prefs->IsVisible());
    EXPECT_EQ(control<QLineEdit>(prefs, "txtDblClickCommand")->text(), "gedit notes.txt");
    EXPECT_TRUE(control<QPushButton>(prefs, "btnSave")->isEnabled());
    EXPECT_EQ(boxes.shown.size(), 1u); // no second report of the same value
}

TEST_F(PrefsVisibility, ClosedWindowIsGoneAndAskingDoesNotLoadItAgain)
{
    struct Case {
        const char* name;
        void (*close)(tovinPrefs&);
    };
    const Case cases[] = {
        { "Close button", [](tovinPrefs& p) { control<QPushButton>(&p, "btnCancel")->click(); } },
        { "window's own close", [](tovinPrefs& p) { p.window()->close(); } },
        { "menu entry", [](tovinPrefs& p) { p.mnuClosePreferences->trigger(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tovinPrefs* prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
        c.close(*prefs);
        processEvents();
        // Checked before and after asking the host, so asking must not load a new window.
        EXPECT_EQ(program->windows().tovinPrefs, nullptr);
        EXPECT_FALSE(askedVisible());
        EXPECT_EQ(program->windows().tovinPrefs, nullptr);
    }
}

TEST_F(PrefsVisibility, WidgetStoresItsPlaceOnReleaseOnlyWhileTheWindowIsNotVisible)
{
    struct Step {
        const char* name;
        std::function<void()> before;
        bool stores;
    };
    const Step steps[] = {
        { "loaded hidden", [] {}, true },
        { "shown", [this] { showPrefs(); }, false },
        { "minimised", [this] { prefsWindow()->setWindowState(tovinPrefs::Minimized); }, true },
        { "shown again", [this] { showPrefs(); }, false },
        { "closed",
            [this] {
                prefsWindow()->btnCancel_Click();
                processEvents();
            },
            true },
    };
    // Each step runs its action and then drags by 10 pixels. Where stores is true the key must
    // read the form's new Left, for instance 310 if it was 300, and otherwise the value it held
    // before the drag.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.before();
        const QString stored = fileKey("maximiseFormX");
        drag(QPoint(60, 70), QPoint(10, 0));
        const QString placed = QString::number(qRound(form().Left()));
        EXPECT_EQ(fileKey("maximiseFormX"), step.stores ? placed : stored);
    }
    // After the closed step the window stays gone, so the drag on the closed step did not load it
    // again.
    EXPECT_EQ(program->windows().tovinPrefs, nullptr);
}

} // namespace
