/*
 * Checks the program's lifecycle actions: unloading the main form, reloading with F5, arming the
 * Shift double-click from key presses, and placing or storing the preferences window. Each test
 * starts the program through ProgramFixture with settings that mark the first run as done. It then
 * calls a lifecycle method or sends a key, and checks the settings file, the framework's form
 * count and end request, and the fields of the fake preferences window. The first-start test
 * rebuilds the program itself from an empty settings file, so it can see what a first run opens.
 */
#include "fixtures/ProgramFixture.h"
#include "widget/cwTovin.h"

using namespace testsupport;

namespace {

class LifecycleActions : public ProgramFixture {
protected:
    void SetUp() override
    {
        // Marking the first run as done keeps start() from opening the preferences window, which
        // the first-start test shows an empty file does.
        writeSettings("firstTimeRun=false\n");
        start();
    }
};

TEST_F(LifecycleActions, FormUnloadStoresThePlaceAndEndsTheProgram)
{
    // A left of 412 is stored with a leading blank and a top of -5 without one, so both spellings
    // are checked below.
    form().Move(412, -5);
    ManualTimer& settings = settingsTimer(); // goes with its window once events run
    // The timer was looked up before the unload because afterwards there is no window left to find
    // it through.
    program->lifecycle().Form_Unload();
    EXPECT_TRUE(settingsBytes().contains("maximiseFormX= 412\n"));
    EXPECT_TRUE(settingsBytes().contains("maximiseFormY=-5\n"));
    EXPECT_TRUE(framework->endRequested());
    EXPECT_EQ(framework->FormCount(), 0);
    EXPECT_EQ(program->windows().widgetHost, nullptr);
    EXPECT_FALSE(settings.enabled());
}

TEST_F(LifecycleActions, FailedPositionWriteStillUnloadsAndEnds)
{
    QFile::remove(settingsFile());
    // The position cannot be written into a folder, yet the unload must still close every form and
    // ask the program to end.
    QDir().mkdir(settingsFile()); // a folder where the file should be
    program->lifecycle().Form_Unload();
    EXPECT_TRUE(framework->endRequested());
    EXPECT_EQ(framework->FormCount(), 0);
}

TEST_F(LifecycleActions, ReloadRebuildsEverythingWithoutStoringThePlace)
{
    form().Move(500, 400);
    ambrel::cfMain* before = program->windows().widgetHost.get();
    // The form was moved before the reload, but a reload stores nothing, so no maximiseFormX key
    // appears and the rebuilt form returns to a left of 0.
    keyPress(Qt::Key_F5);
    processEvents();
    EXPECT_NE(program->windows().widgetHost.get(), before);
    EXPECT_TRUE(fileKey("maximiseFormX").isEmpty());
    EXPECT_EQ(form().Left(), 0); // back at the stored place, which is none
    EXPECT_TRUE(form().IsVisible());
    EXPECT_EQ(framework->FormCount(), 2);
    EXPECT_FALSE(framework->endRequested());
    // A count of one shows that the reload did not leave the old 6000 ms timer running beside the
    // new one.
    EXPECT_EQ(timers.withInterval(6000).size(), 1u); // the old timers went with the old windows
}

TEST_F(LifecycleActions, KeysArmTheShiftDoubleClick)
{
    struct Case {
        int keyCode;
        int shift;
        bool armed;
    };
    // Shift values 0, 2 and 4 arm only together with their own key codes 16, 17 and 18; code 65
    // arms only when a modifier bit is set.
    const Case cases[] = {
        { 16, 0, true }, // Shift itself
        { 17, 2, true }, // Ctrl alone
        { 18, 4, true }, // Alt alone
        { 65, 0, false }, // any other key without modifiers
        { 65, 1, true }, // with one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyCode);
        // The flag is preset to the opposite of the expected result, so each check proves that
        // getkeypress itself set or cleared it.
        ctx().g.gblShiftPressed = !c.armed;
        program->lifecycle().getkeypress(c.keyCode, c.shift);
        EXPECT_EQ(ctx().g.gblShiftPressed, c.armed);
    }
}

TEST_F(LifecycleActions, PreferencesOpenAtTheirPlaceOrBesideTheWidget)
{
    struct Case {
        QByteArray stored;
        double widgetLeft;
        int state;
        bool visible;
        bool shows;
        double left;
        double top;
    };
    // 1920 x 1080 at 15 twips per pixel: 28800 x 16200 twips; the window is 9000 x 8000.
    const Case cases[] = {
        { "", 100, 0, false, true, 28800 / 2 - 4500, 16200 / 2 - 4000 },
        { "formXPos=1500\nformYPos=-300\n", 100, 0, false, true, 1500, 0 },
        { "formXPos=0\nformYPos=600\n", 100, 0, false, true, 0, 600 },
        // Beside a widget near the right edge: 200 twips to its left.
        { "formXPos=0\nformYPos=600\n", 1500, 0, false, true, 1500 * 15 - 9200, 600 },
        { "formXPos=1500\n", 100, 1, false, true, 1500, 16200 / 2 - 4000 }, // minimised: restored
        { "formXPos=1500\n", 100, 2, false, false, 0, 0 }, // maximised: left alone
        { "formXPos=1500\n", 100, 0, true, false, 0, 0 }, // already shown
    };
    // Worked case: with nothing stored, the window is centred at 14400 - 4500 = 9900 and 8100 -
    // 4000 = 4100 twips. A stored top of -300 comes back as 0. A widget at 1500 px, which is 22500
    // twips, puts the window's left at 22500 - 9000 - 200 = 13300.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        // The settings are rewritten for each case, and firstTimeRun=false is kept so start-up
        // behaviour plays no part.
        writeSettings("firstTimeRun=false\n" + c.stored);
        form().Move(c.widgetLeft, 100);
        FakePrefsWindow& prefs = installPrefsWindow();
        prefs.state = c.state;
        prefs.visible = c.visible;
        // Only a window that is not visible and not maximised is shown, and a minimised one (state
        // 1) is restored to state 0.
        program->lifecycle().makeProgramPreferencesAvailable();
        EXPECT_EQ(prefs.shown, c.shows ? 1 : 0);
        if (c.shows) {
            EXPECT_DOUBLE_EQ(prefs.left, c.left);
            EXPECT_DOUBLE_EQ(prefs.top, c.top);
            EXPECT_EQ(prefs.state, 0);
            EXPECT_TRUE(prefs.focused);
        }
    }
}

TEST_F(LifecycleActions, PreferencesPositionIsStoredOnlyForANormalWindow)
{
    FakePrefsWindow& prefs = installPrefsWindow();
    prefs.left = 1234.5;
    prefs.top = 600;
    prefs.state = FakePrefsWindow::Maximized;
    // In the maximised state nothing is written, so the key stays absent.
    program->lifecycle().writePrefsPosition();
    EXPECT_TRUE(fileKey("formXPos").isEmpty());
    prefs.state = FakePrefsWindow::Normal;
    program->lifecycle().writePrefsPosition();
    // The fractional left is stored as written, with no rounding.
    EXPECT_EQ(fileKey("formXPos"), "1234.5");
    EXPECT_EQ(fileKey("formYPos"), "600");
}

TEST_F(LifecycleActions, FirstStartOpensThePreferencesOnlyOnce)
{
    program.reset();
    // The events are run after the reset so the old program's deferred deletions finish before a
    // new one is built.
    processEvents();
    // An empty settings file makes this start a first run.
    writeSettings("");
    program = std::make_unique<ambrel::Program>(ambrel::Services { *framework, boxes, shell, sounds, display, folders,
                                                    dataFolder, autostart, fileDialogs, fontDialogs, programPath },
        QString());
    FakePrefsWindow& prefs = installPrefsWindow();
    // The start builds its windows anew but keeps a preferences window that exists.
    program->main_routine();
    EXPECT_EQ(prefs.shown, 1);
    // The window is hidden before the second call, so a second show would be visible in the count;
    // the count stays at 1 because only the first run opens it.
    prefs.visible = false;
    program->main_routine();
    EXPECT_EQ(prefs.shown, 1);
}

} // namespace
