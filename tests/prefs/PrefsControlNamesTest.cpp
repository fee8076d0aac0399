// Every control of the preferences window is found by its program name: tests and assistive
// tools rely on the object names, so a control built without one fails here.
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <set>

using namespace testsupport;

namespace {

// The window's controls that take input but show no setting, by their program names: the
// tab strip, the buttons, the About tab's text and the window's own button row. Every other
// one is a control of the binding table.
const char* const kControlsWithoutSetting[] = {
    // The tab strip
    "tabGeneral",
    "tabConfig",
    "tabFonts",
    "tabSounds",
    "tabPosition",
    "tabDevelopment",
    "tabWindow",
    "tabAbout",
    // Fonts
    "btnPrefsFont",
    "txtPrefsFontCurrentSize",
    // Development
    "btnOpenFile",
    "btnDefaultEditor",
    // About
    "txtAboutText",
    "btnAboutDebugInfo",
    "btnDonate",
    "btnFacebook",
    "btnUpdate",
    // The button row
    "btnHelp",
    "btnSave",
    "btnCancel",
    "chkEnableResizing",
};

// The labels and frames the window changes after building them.
const char* const kOtherControls[] = { "lblGaugeSizeNote", "lblWheelDirection", "lblCurrentFontsTab",
    "lblPositionWarning", "lblDefaultEditor", "lblDefaultEditorNote", "fraDefaultEditor", "lblGitHub",
    "lblMajorVersion", "lblMinorVersion", "lblRevisionNum", "fraScrollbarCover", "lblAsterix" };

class PrefsControlNames : public ProgramFixture {
protected:
    void SetUp() override
    {
        writeSettings("firstTimeRun=false\n");
        start();
        prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
    }
    ambrel::tovinPrefs* prefs = nullptr;
};

bool takesInput(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QPlainTextEdit*>(w);
}

TEST_F(PrefsControlNames, EveryControlThatTakesInputIsNamedOnceAsTheProgramNamesIt)
{
    std::set<std::string> named;
    const auto children = prefs->window()->findChildren<QWidget*>();
    for (const QWidget* w : children) {
        // A scroll bar belongs to the control it scrolls.
        if (!takesInput(w) || w->inherits("QScrollBar"))
            continue;
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_FALSE(w->objectName().isEmpty());
        EXPECT_TRUE(named.insert(w->objectName().toStdString()).second) << w->objectName().toStdString();
    }
    std::set<std::string> expected(std::begin(kControlsWithoutSetting), std::end(kControlsWithoutSetting));
    for (const ambrel::Binding& row : prefs->bindings()) {
        if (row.control) {
            EXPECT_FALSE(row.control->objectName().isEmpty());
            expected.insert(row.control->objectName().toStdString());
        }
    }
    EXPECT_GT(expected.size(), std::size(kControlsWithoutSetting));
    EXPECT_EQ(named, expected);
}

TEST_F(PrefsControlNames, LabelsAndFramesTheWindowChangesAreFoundByName)
{
    for (const char* name : kOtherControls) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(control<QWidget>(prefs, name));
        EXPECT_EQ(prefs->window()->findChildren<QWidget*>(QString::fromLatin1(name)).size(), 1);
    }
}

} // namespace
