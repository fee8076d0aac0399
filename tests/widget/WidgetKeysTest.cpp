#include "fixtures/ProgramFixture.h"
#include "widget/cfMain.h"
#include "widget/cwTovin.h"

#include <QKeySequence>

using namespace testsupport;

namespace {

// The widget's own keys while its window is the active one: Enter as a double-click, the
// arrows moving it, Ctrl with Up, Down, plus or minus resizing it.
class WidgetKeys : public ProgramFixture {
protected:
    void SetUp() override
    {
        writeSettings("firstTimeRun=false\nmaximiseFormX= 300\nmaximiseFormY= 200\n");
        start();
    }
    // Puts the window back at (300, 200), stored there.
    void placeAtStart()
    {
        form().Move(300, 200);
        host().storePosition();
    }
    QPoint place() { return QPoint(qRound(form().Left()), qRound(form().Top())); }
    QPoint stored() { return QPoint(fileKey("maximiseFormX").toInt(), fileKey("maximiseFormY").toInt()); }
};

constexpr int step = ambrel::cfMain::kArrowStep;
constexpr int longStep = ambrel::cfMain::kShiftArrowStep;

TEST_F(WidgetKeys, ArrowsMoveTheWindowAndStoreItsPlaceShiftFarther)
{
    ASSERT_GT(longStep, step);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint by; // none: the key is not the widget's
    };
    const Case cases[] = {
        { Qt::Key_Left, Qt::NoModifier, QPoint(-step, 0) },
        { Qt::Key_Right, Qt::NoModifier, QPoint(step, 0) },
        { Qt::Key_Up, Qt::NoModifier, QPoint(0, -step) },
        { Qt::Key_Down, Qt::NoModifier, QPoint(0, step) },
        { Qt::Key_Left, Qt::ShiftModifier, QPoint(-longStep, 0) },
        { Qt::Key_Right, Qt::ShiftModifier, QPoint(longStep, 0) },
        { Qt::Key_Up, Qt::ShiftModifier, QPoint(0, -longStep) },
        { Qt::Key_Down, Qt::ShiftModifier, QPoint(0, longStep) },
        // Ctrl with Left and Right, and Alt with any arrow, are not the widget's keys.
        { Qt::Key_Left, Qt::ControlModifier, QPoint() },
        { Qt::Key_Right, Qt::AltModifier, QPoint() },
        { Qt::Key_Up, Qt::AltModifier, QPoint() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        placeAtStart();
        keyPress(c.key, c.modifiers);
        EXPECT_EQ(place(), QPoint(300, 200) + c.by);
        EXPECT_EQ(stored(), QPoint(300, 200) + c.by);
        EXPECT_EQ(settings().maximiseFormX, QString::number(300 + c.by.x()).prepend(QLatin1Char(' ')));
    }
    // Left of the screen's edge the stored place is negative, without the leading blank.
    form().Move(5, 200);
    keyPress(Qt::Key_Left);
    EXPECT_EQ(fileKey("maximiseFormX"), QString::number(5 - step));
    EXPECT_TRUE(settingsBytes().contains("maximiseFormX=" + QByteArray::number(5 - step) + "\n"));
}

TEST_F(WidgetKeys, ArrowsLeaveALockedWidgetAndStoreNothingWhileThePreferencesShow)
{
    placeAtStart();
    face().setLocked(true);
    keyPress(Qt::Key_Right);
    keyPress(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(place(), QPoint(300, 200));
    EXPECT_EQ(stored(), QPoint(300, 200));

    // As with a drag: the window moves, but its place is stored only once the preferences
    // window is closed and the widget moves again.
    face().setLocked(false);
    FakePrefsWindow& prefs = installPrefsWindow();
    prefs.visible = true;
    keyPress(Qt::Key_Right);
    EXPECT_EQ(place(), QPoint(300 + step, 200));
    EXPECT_EQ(stored(), QPoint(300, 200));
    prefs.visible = false;
    keyPress(Qt::Key_Right);
    EXPECT_EQ(stored(), QPoint(300 + 2 * step, 200));
}

TEST_F(WidgetKeys, EnterRunsTheDoubleClickCommandAndWithAModifierOpensTheFile)
{
    struct Case {
        const char* name;
        const char* command;
        const char* openFile;
        Qt::Key before; // pressed alone, and let go, before Enter
        Qt::KeyboardModifiers modifiers;
        QList<QStringList> ran;
        QStringList opened;
    };
    const Case cases[] = {
        { "Enter", "gedit notes.txt", "/home/amber/a.txt", Qt::Key_unknown, Qt::NoModifier,
            { { "gedit", "notes.txt" } }, {} },
        { "Shift+Enter", "gedit", "/home/amber/a.txt", Qt::Key_unknown, Qt::ShiftModifier, {},
            { "/home/amber/a.txt" } },
        { "Ctrl+Enter", "gedit", "/home/amber/a.txt", Qt::Key_unknown, Qt::ControlModifier, {},
            { "/home/amber/a.txt" } },
        // The file does not depend on a command, and a blank command runs nothing.
        { "Shift+Enter without a command", "", "/home/amber/a.txt", Qt::Key_unknown, Qt::ShiftModifier, {},
            { "/home/amber/a.txt" } },
        { "Enter with a blank command", "   ", "/home/amber/a.txt", Qt::Key_unknown, Qt::NoModifier, {}, {} },
        { "Shift+Enter without a file", "gedit", " ", Qt::Key_unknown, Qt::ShiftModifier, {}, {} },
        // What Enter does is said by the keys held with it, not by a Shift let go before.
        { "Shift, then Enter", "gedit", "/home/amber/a.txt", Qt::Key_Shift, Qt::NoModifier, { { "gedit" } }, {} },
        // The keypad's Enter is Enter too.
        { "keypad Enter", "gedit", "", Qt::Key_unknown, Qt::KeypadModifier, { { "gedit" } }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.ran.clear();
        shell.opened.clear();
        settings().dblClickCommand = QString::fromLatin1(c.command);
        settings().openFile = QString::fromLatin1(c.openFile);
        if (c.before != Qt::Key_unknown)
            keyPress(c.before);
        keyPress(c.modifiers & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, c.modifiers);
        EXPECT_EQ(shell.ran, c.ran);
        EXPECT_EQ(shell.opened, c.opened);
        EXPECT_FALSE(ctx().g.gblShiftPressed);
    }
    EXPECT_EQ(shell.lastWorkingFolder, dataFolder);
}

// Shift, Ctrl or Alt pressed alone asks the next double-click for the file; held for one of
// the widget's own keys it does not, and the next double-click runs the command.
TEST_F(WidgetKeys, AModifierHeldForTheWidgetsKeysLeavesTheNextDoubleClickAsItWas)
{
    settings().dblClickCommand = QStringLiteral("gedit");
    settings().openFile = QStringLiteral("/tmp/plan.txt");
    struct Case {
        const char* name;
        Qt::Key modifierKey;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key; // none: the modifier alone
        bool opensTheFile;
    };
    const Case cases[] = {
        { "Shift alone", Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_unknown, true },
        { "Ctrl alone", Qt::Key_Control, Qt::ControlModifier, Qt::Key_unknown, true },
        { "Shift+Right", Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Right, false },
        { "Shift+Up", Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Up, false },
        { "Ctrl+Up", Qt::Key_Control, Qt::ControlModifier, Qt::Key_Up, false },
        { "Ctrl+Down", Qt::Key_Control, Qt::ControlModifier, Qt::Key_Down, false },
        { "Ctrl+plus", Qt::Key_Control, Qt::ControlModifier, Qt::Key_Plus, false },
        { "Ctrl+minus", Qt::Key_Control, Qt::ControlModifier, Qt::Key_Minus, false },
        // Shift+Enter opens the file itself, and leaves the next double-click to the command.
        { "Shift+Enter", Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Return, false },
        // A key that is not the widget's keeps the modifier's meaning.
        { "Ctrl+A", Qt::Key_Control, Qt::ControlModifier, Qt::Key_A, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx().g.gblShiftPressed = false;
        placeAtStart();
        // The modifier goes down alone (as it does on a keyboard, whose event reports the
        // modifier it makes), then the key with it held.
        keyPress(c.modifierKey);
        if (c.key != Qt::Key_unknown)
            keyPress(c.key, c.modifiers);
        shell.ran.clear();
        shell.opened.clear();
        doubleClick(QPoint(40, 40));
        EXPECT_EQ(shell.opened, c.opensTheFile ? QStringList { "/tmp/plan.txt" } : QStringList {});
        EXPECT_EQ(shell.ran, c.opensTheFile ? QList<QStringList> {} : QList<QStringList> { { "gedit" } });
    }
}

TEST_F(WidgetKeys, CtrlUpDownPlusAndMinusResizeAsOneNotchOfTheWheel)
{
    struct Case {
        const char* direction; // which turn of the wheel grows the face
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
        const char* gaugeSize;
    };
    const Case cases[] = {
        // Up is the wheel turned away from the user, Down towards them.
        { "down", Qt::Key_Down, Qt::ControlModifier, 0.27, "27" },
        { "down", Qt::Key_Up, Qt::ControlModifier, 0.23, "23" },
        { "up", Qt::Key_Up, Qt::ControlModifier, 0.27, "27" },
        { "up", Qt::Key_Down, Qt::ControlModifier, 0.23, "23" },
        // Plus grows and minus shrinks, whichever way the wheel does.
        { "down", Qt::Key_Plus, Qt::ControlModifier, 0.27, "27" },
        { "up", Qt::Key_Plus, Qt::ControlModifier, 0.27, "27" },
        { "down", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 0.27, "27" },
        { "up", Qt::Key_Equal, Qt::ControlModifier, 0.27, "27" },
        { "down", Qt::Key_Minus, Qt::ControlModifier, 0.23, "23" },
        { "up", Qt::Key_Minus, Qt::ControlModifier, 0.23, "23" },
        // Without Ctrl, or with Alt too, they do not resize.
        { "down", Qt::Key_Plus, Qt::NoModifier, 0.25, "25" },
        { "down", Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier, 0.25, "25" },
        { "down", Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, 0.25, "25" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.direction << " " << QKeySequence(c.key | c.modifiers).toString().toStdString());
        face().setZoom(0.25);
        face().setZoomDirection(QString::fromLatin1(c.direction));
        settings().gaugeSize = QStringLiteral("25");
        ctx().writeKey(QStringLiteral("gaugeSize"), QStringLiteral("25"));
        placeAtStart();
        keyPress(c.key, c.modifiers);
        EXPECT_NEAR(face().Zoom(), c.zoom, 1e-12);
        EXPECT_EQ(settings().gaugeSize, QString::fromLatin1(c.gaugeSize));
        EXPECT_EQ(fileKey("gaugeSize"), QString::fromLatin1(c.gaugeSize));
        EXPECT_EQ(place(), QPoint(300, 200)); // resized about its corner, never moved
    }
}

TEST_F(WidgetKeys, TheKeysFollowTheWheelsDirectionFromTheSettingsAndKeepToItsLimits)
{
    // scrollWheelDirection 0 is "up": Ctrl+Up grows, as the wheel turned up does.
    program.reset();
    processEvents();
    writeSettings("firstTimeRun=false\nscrollWheelDirection=0\ngaugeSize=119\n");
    start();
    ASSERT_EQ(face().ZoomDirection(), "up");
    keyPress(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(face().Zoom(), 1.2);
    keyPress(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(face().Zoom(), 1.2);
    EXPECT_EQ(fileKey("gaugeSize"), "120");
    // The keys are not the mouse: a widget that ignores the mouse still takes them.
    settings().ignoreMouse = QStringLiteral("1");
    keyPress(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(face().Zoom(), 1.18, 1e-12);
}

} // namespace
