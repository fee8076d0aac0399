// The preferences window as a screen reader and a keyboard-only user meet it.
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"
#include "support/WebAddresses.h"
#include "widget/cwTovin.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest/QTest>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

// The controls that act without a setting of their own: the font button, which writes its
// keys at once, and the two "..." buttons.
const char* const kActingControls[] = { "btnPrefsFont", "btnOpenFile", "btnDefaultEditor" };

QString spoken(QWidget* control, QAccessible::Text kind)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(kind) : QString();
}

class PrefsAccess : public ProgramFixture {
protected:
    void startWith(const QByteArray& keyLines)
    {
        writeSettings("firstTimeRun=false\n" + keyLines);
        start();
        prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
    }
    QWidget* control(const char* name) const { return prefs->window()->findChild<QWidget*>(QLatin1String(name)); }
    // What a screen reader says of each control of the binding table and of the acting
    // buttons: its name and description.
    QStringList descriptions() const
    {
        QList<QWidget*> controls;
        for (const ambrel::Binding& row : prefs->bindings())
            if (row.control)
                controls.append(row.control);
        for (const char* name : kActingControls) {
            if (QWidget* c = control(name))
                controls.append(c);
            else
                ADD_FAILURE() << "no control named " << name;
        }
        EXPECT_GT(controls.size(), std::size(kActingControls));
        QStringList said;
        for (QWidget* c : controls) {
            const std::string name = c->objectName().toStdString();
            EXPECT_FALSE(spoken(c, QAccessible::Name).isEmpty()) << name;
            EXPECT_FALSE(spoken(c, QAccessible::Description).trimmed().isEmpty()) << name;
            said.append(spoken(c, QAccessible::Description));
        }
        return said;
    }

    // The window's controls that Tab stops at, by name, in the order Tab takes them.
    QStringList tabStops() const
    {
        QStringList stops;
        QWidget* start = prefs->window();
        for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
                stops.append(w->objectName());
        return stops;
    }

    tovinPrefs* prefs = nullptr;
};

TEST_F(PrefsAccess, EveryControlIsDescribedAlikeWithTooltipsOnAndOff)
{
    QStringList said[2];
    for (int on : { 0, 1 }) {
        SCOPED_TRACE(on);
        startWith("enableTooltips=" + QByteArray::number(on) + "\n");
        EXPECT_EQ(testsupport::control<QCheckBox>(prefs, "chkEnableTooltips")->isChecked(), on == 1);
        said[on] = descriptions();
        // The tooltips themselves still follow the setting.
        EXPECT_EQ(testsupport::control<QCheckBox>(prefs, "chkShowTaskbar")->toolTip().isEmpty(), on == 0);
        program.reset();
        processEvents();
    }
    EXPECT_EQ(said[0], said[1]);
}

TEST_F(PrefsAccess, AControlWithANoteIsDescribedByItAndTheOthersByTheirTooltipText)
{
    startWith("enableTooltips=0\n");
    const struct {
        const char* control;
        const char* note; // none: described by its tooltip text
        const char* starts;
    } rows[] = {
        { "chkGenStartup", "lblGenStartupNote", "Starts Ambrel by itself" },
        { "sliGaugeSize", "lblGaugeSizeNote", "Adjust to a percentage" },
        { "cmbAspectHidden", "lblPositionWarning", "Tablets only." },
        { "txtDefaultEditor", "lblDefaultEditorNote", "The widget's own project file" },
        { "cmbHidingTime", "lblHidingTimeNote", "How long the widget stays hidden" },
        { "chkShowTaskbar", nullptr, "Check the box to show the widget in the taskbar" },
        { "cmbWindowLevel", nullptr, "You can determine the window position here." },
        { "btnOpenFile", nullptr, "Click to select a particular file" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        const QString description = spoken(control(row.control), QAccessible::Description);
        EXPECT_TRUE(description.startsWith(QLatin1String(row.starts))) << description.toStdString();
        if (row.note) {
            EXPECT_EQ(description, prefs->window()->findChild<QLabel*>(QLatin1String(row.note))->text());
        }
    }
}

TEST_F(PrefsAccess, TheTwoEllipsisButtonsSayWhatTheyChoose)
{
    startWith("");
    EXPECT_EQ(spoken(testsupport::control<QPushButton>(prefs, "btnOpenFile"), QAccessible::Name),
        QString::fromUtf8("Choose the file to open\u2026"));
    EXPECT_EQ(spoken(testsupport::control<QPushButton>(prefs, "btnDefaultEditor"), QAccessible::Name),
        QString::fromUtf8("Choose the project file\u2026"));
}

// Unticking the tooltips and saving once emptied every description.
TEST_F(PrefsAccess, SavingWithTooltipsSwitchedOffKeepsTheDescriptions)
{
    startWith("enableTooltips=1\n");
    const QStringList before = descriptions();
    testsupport::control<QCheckBox>(prefs, "chkEnableTooltips")->setChecked(false);
    testsupport::control<QPushButton>(prefs, "btnSave")->click();
    processEvents();
    ASSERT_EQ(settings().enableTooltips, "0");
    EXPECT_TRUE(testsupport::control<QCheckBox>(prefs, "chkShowTaskbar")->toolTip().isEmpty());
    EXPECT_EQ(descriptions(), before);
}

TEST_F(PrefsAccess, TheWindowIsADialogAndTheWidgetAFrameThatSaysHowToReachItsMenu)
{
    startWith("");
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(prefs->window());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), "Ambrel Preferences");

    QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(form().window());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->role(), QAccessible::Window);
    EXPECT_EQ(widget->text(QAccessible::Name), "Ambrel widget");
    const QString description = widget->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QLatin1String("Menu key"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QLatin1String("Shift+F10"))) << description.toStdString();
}

TEST_F(PrefsAccess, EscapeClosesAsCloseDoesAndUndoesNothing)
{
    startWith("gaugeSize=25\n");
    testsupport::control<QSlider>(prefs, "sliGaugeSize")->setValue(60); // acts on the widget at once
    testsupport::control<QCheckBox>(prefs, "chkShowTaskbar")
        ->setChecked(!testsupport::control<QCheckBox>(prefs, "chkShowTaskbar")->isChecked()); // waits for Save
    ASSERT_TRUE(testsupport::control<QPushButton>(prefs, "btnSave")->isEnabled());
    // Keys a control does not take reach the window.
    QTest::keyClick(testsupport::control<QLineEdit>(prefs, "txtDblClickCommand"), Qt::Key_Escape);
    // Closing unloads the window, and the program lets it go once back in its event loop.
    EXPECT_FALSE(prefs->IsVisible());
    EXPECT_FALSE(prefs->prefsLoaded());
    processEvents();
    prefs = nullptr;
    EXPECT_EQ(program->windows().tovinPrefs, nullptr);
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.6);
    // Nothing was saved: the window's place is all that closing writes.
    EXPECT_EQ(fileKey("gaugeSize"), "25");
    EXPECT_FALSE(settingsBytes().contains("showTaskbar=")) << settingsBytes().toStdString();
}

TEST_F(PrefsAccess, EscapeWithAModifierLeavesTheWindowOpen)
{
    startWith("");
    QTest::keyClick(testsupport::control<QLineEdit>(prefs, "txtDblClickCommand"), Qt::Key_Escape, Qt::ShiftModifier);
    processEvents();
    EXPECT_TRUE(prefs->IsVisible());
}

// Save gave the focus to the bare window, so the next Tab started again at the first tab.
TEST_F(PrefsAccess, SaveLeavesTheFocusOnTheControlTheUserWasOn)
{
    startWith("");
    for (QWidget* where : std::initializer_list<QWidget*> { testsupport::control<QCheckBox>(prefs, "chkShowTaskbar"),
             testsupport::control<QLineEdit>(prefs, "txtDblClickCommand") }) {
        SCOPED_TRACE(where->objectName().toStdString());
        clickPrefsTab(where == testsupport::control<QCheckBox>(prefs, "chkShowTaskbar") ? "config" : "development");
        where->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(prefs->window()->focusWidget(), where);
        testsupport::control<QCheckBox>(prefs, "chkEnableSounds")
            ->setChecked(!testsupport::control<QCheckBox>(prefs, "chkEnableSounds")->isChecked());
        // As Alt+S does, which leaves the focus where it is.
        testsupport::control<QPushButton>(prefs, "btnSave")->click();
        processEvents();
        ASSERT_FALSE(testsupport::control<QPushButton>(prefs, "btnSave")->isEnabled());
        EXPECT_EQ(prefs->window()->focusWidget(), where);
    }
}

// It was followed on a double-click alone.
TEST_F(PrefsAccess, TheGitHubLineIsFollowedWithEnterAndThroughItsPressActionAsOnADoubleClick)
{
    startWith("");
    clickPrefsTab("development");
    QLabel* link = testsupport::control<QLabel>(prefs, "lblGitHub");
    EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Link);
    EXPECT_EQ(iface->text(QAccessible::Name), link->text());
    ASSERT_NE(iface->actionInterface(), nullptr);
    const std::pair<const char*, std::function<void()>> ways[] = {
        { "Enter", [&] { QTest::keyClick(link, Qt::Key_Enter); } },
        { "Return", [&] { QTest::keyClick(link, Qt::Key_Return); } },
        { "press action", [&] { iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); } },
        { "double-click", [&] { QTest::mouseDClick(link, Qt::LeftButton); } },
    };
    for (const auto& [way, follow] : ways) {
        SCOPED_TRACE(way);
        boxes.shown.clear();
        shell.opened.clear();
        follow();
        processEvents();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown.front().text.contains(QLatin1String("Github")));
        EXPECT_EQ(shell.opened, QStringList { QString::fromLatin1(support::web::SourceCode) });
    }
    // Other keys do nothing.
    boxes.shown.clear();
    QTest::keyClick(link, Qt::Key_Space);
    processEvents();
    EXPECT_TRUE(boxes.shown.empty());
}

// The "..." buttons came before their boxes, and the corner-resize box after Close, though
// it stands between Help and Save.
TEST_F(PrefsAccess, TabTakesEachRowOfControlsInTheOrderTheyStand)
{
    startWith("");
    const QStringList rows[] = {
        { "txtOpenFile", "btnOpenFile" },
        { "txtDefaultEditor", "btnDefaultEditor" },
        { "btnHelp", "chkEnableResizing", "btnSave", "btnCancel" },
    };
    const QStringList stops = tabStops();
    for (const QStringList& row : rows) {
        SCOPED_TRACE(row.join(QLatin1String(", ")).toStdString());
        const qsizetype first = stops.indexOf(row.front());
        ASSERT_GE(first, 0);
        EXPECT_EQ(stops.mid(first, row.size()), row) << stops.join(QLatin1String(", ")).toStdString();
    }
}

// A screen reader read the version line label by label: "Ambrel version 1 0 0 . .".
TEST_F(PrefsAccess, TheVersionIsReadAsOneLine)
{
    startWith("");
    clickPrefsTab("about");
    QWidget* about = prefs->tab("about")->frame;
    const QString version = QStringLiteral("Ambrel version %1.%2.%3")
                                .arg(AMBREL_VERSION_MAJOR)
                                .arg(AMBREL_VERSION_MINOR)
                                .arg(AMBREL_VERSION_REVISION);
    // The labels a reader meets, in the tree's order, before the About text.
    QStringList read;
    for (QLabel* label : about->findChildren<QLabel*>())
        if (label->isVisible())
            read.append(spoken(label, QAccessible::Name));
    ASSERT_FALSE(read.isEmpty());
    EXPECT_EQ(read.front(), version) << read.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(read.count(version), 1);
    for (const QString& said : read)
        EXPECT_FALSE(said == QLatin1String(".") || said == QString::number(AMBREL_VERSION_MAJOR)) << said.toStdString();
    // The numbers stay where the load puts them.
    EXPECT_EQ(testsupport::control<QLabel>(prefs, "lblMinorVersion")->text(), QString::number(AMBREL_VERSION_MINOR));
}

// Read-only, the About text showed no caret and no ring: nothing told where the focus was.
TEST_F(PrefsAccess, TheAboutTextShowsWhenItHoldsTheFocus)
{
    startWith("");
    clickPrefsTab("about");
    QWidget* window = prefs->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* text = testsupport::control<QPlainTextEdit>(prefs, "txtAboutText");
    text->clearFocus();
    processEvents();
    const QRect inside = text->contentsRect();
    const QImage rest = text->grab().toImage();
    text->setFocus(Qt::TabFocusReason);
    processEvents();
    ASSERT_TRUE(text->hasFocus());
    EXPECT_NE(text->grab().toImage(), rest);
    // The ring takes the frame's place: the text does not move.
    EXPECT_EQ(text->contentsRect(), inside);
    testsupport::control<QPushButton>(prefs, "btnDonate")->setFocus(Qt::TabFocusReason);
    processEvents();
    EXPECT_EQ(text->grab().toImage(), rest);
}

} // namespace
