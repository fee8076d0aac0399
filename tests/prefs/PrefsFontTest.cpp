/*
 * Checks the Fonts tab's font button and changeFormFont. A chosen font is applied to the window's
 * controls, and the four font keys are written to the settings file at once. A cancelled dialog
 * still writes the keys but leaves the controls alone. Disabled controls keep the theme's grey,
 * and an empty name with size 0 keeps the family and size. startWith disables Save after the load,
 * so a Save found enabled later shows that the font button enabled it.
 */
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

class PrefsFont : public ProgramFixture {
protected:
    tovinPrefs* startWith(const QByteArray& keyLines)
    {
        writeSettings("firstTimeRun=false\n" + keyLines);
        start();
        tovinPrefs* prefs = showPrefs();
        if (prefs)
            control<QPushButton>(prefs, "btnSave")->setEnabled(false);
        return prefs;
    }
};

TEST_F(PrefsFont, ChosenFontIsAppliedAndItsFourKeysStoredAtOnce)
{
    // The stored colour 255 comes out as QColor(255, 0, 0) on the labels checked below.
    tovinPrefs* prefs = startWith("prefsFontColour=255\n");
    ASSERT_NE(prefs, nullptr);
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSizeF(10.5);
    fontDialogs.answers.push_back(chosen);
    control<QPushButton>(prefs, "btnPrefsFont")->click();
    EXPECT_TRUE(control<QPushButton>(prefs, "btnSave")->isEnabled());
    EXPECT_EQ(fileKey("prefsFont"), "DejaVu Sans");
    // The 10.5-point choice is stored, shown and applied as 10.
    EXPECT_EQ(fileKey("prefsFontSize"), "10");
    // Italics are written capitalised, False or True, whatever spelling was loaded.
    EXPECT_EQ(fileKey("prefsFontItalics"), "False");
    // The key that was there keeps its spelling: keys match without regard to case.
    EXPECT_EQ(settingsBytes().count("ontColour="), 1) << settingsBytes().constData();
    EXPECT_EQ(fileKey("prefsFontColour"), "255");
    EXPECT_EQ(control<QLineEdit>(prefs, "txtPrefsFont")->text(), "DejaVu Sans");
    EXPECT_EQ(control<QLineEdit>(prefs, "txtPrefsFont")->font().family(), "DejaVu Sans");
    EXPECT_EQ(control<QLineEdit>(prefs, "txtPrefsFontSize")->text(), "10");
    // Every text-bearing control takes the font; the buttons do not take the colour.
    EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->font().family(), "DejaVu Sans");
    EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->font().pointSize(), 10);
    EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Buttons keep their own text colour while labels take the chosen one.
    EXPECT_NE(control<QPushButton>(prefs, "btnSave")->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
}

TEST_F(PrefsFont, CancelChangesNoControlButStillStoresTheKeysAndEnablesSave)
{
    tovinPrefs* prefs = startWith("prefsFont=DejaVu Serif\nprefsFontSize=9\nprefsFontItalics=true\n");
    ASSERT_NE(prefs, nullptr);
    const QFont before = control<QLabel>(prefs, "lblAsterix")->font();
    QFile::remove(settingsFile());
    // The file now lacks the font keys, so finding them afterwards shows the click writes the
    // values loaded at start.
    writeSettings("firstTimeRun=false\n"); // the keys are absent from the file now
    // No answer is queued for the font dialog, so the dialog ends without a font.
    control<QPushButton>(prefs, "btnPrefsFont")->click();
    EXPECT_TRUE(control<QPushButton>(prefs, "btnSave")->isEnabled());
    EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->font(), before);
    EXPECT_EQ(fileKey("prefsFont"), "DejaVu Serif");
    EXPECT_EQ(fileKey("prefsFontSize"), "9");
    // The loaded "true" is written back as "True".
    EXPECT_EQ(fileKey("prefsFontItalics"), "True");
    // A new colour key is spelt as the font button always has.
    EXPECT_TRUE(settingsBytes().contains("\nPrefsFontColour=0\n")) << settingsBytes().constData();
}

TEST_F(PrefsFont, DisabledControlsKeepTheirGreyedText)
{
    tovinPrefs* prefs = startWith("debug=0\nprefsFontColour=0\n");
    ASSERT_NE(prefs, nullptr);
    ASSERT_FALSE(control<QLineEdit>(prefs, "txtDefaultEditor")->isEnabled());
    ASSERT_FALSE(control<QLabel>(prefs, "lblDefaultEditor")->isEnabled());
    // The theme's greyed text.
    const QColor greyText
        = control<QWidget>(prefs, "txtDefaultEditor")->window()->palette().color(QPalette::Disabled, QPalette::Text);
    const QColor greyLabel = control<QWidget>(prefs, "txtDefaultEditor")
                                 ->window()
                                 ->palette()
                                 .color(QPalette::Disabled, QPalette::WindowText);
    prefs->changeFormFont(QStringLiteral("DejaVu Sans"), 10, false, QColor(0, 0, 0));
    EXPECT_EQ(
        control<QLineEdit>(prefs, "txtDefaultEditor")->palette().color(QPalette::Disabled, QPalette::Text), greyText);
    EXPECT_EQ(control<QLabel>(prefs, "lblDefaultEditor")->palette().color(QPalette::Disabled, QPalette::WindowText),
        greyLabel);
    // The grey differs from the chosen black, so the equality checks above cannot pass merely
    // because black was applied.
    EXPECT_NE(greyLabel, QColor(0, 0, 0));
    // The enabled look takes the chosen colour, whether the window is active or not.
    for (const auto group : { QPalette::Active, QPalette::Inactive })
        EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->palette().color(group, QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(PrefsFont, EmptyNameAndSizeChangeOnlyItalicAndColour)
{
    tovinPrefs* prefs = startWith("prefsFont=DejaVu Serif\nprefsFontSize=9\n");
    ASSERT_NE(prefs, nullptr);
    // The empty family and size 0 leave those two unchanged, as the checks after this call show.
    prefs->changeFormFont(QString(), 0, true, QColor(0, 0, 255));
    EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->font().family(), "DejaVu Serif");
    EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->font().pointSize(), 9);
    EXPECT_TRUE(control<QLabel>(prefs, "lblAsterix")->font().italic());
    EXPECT_EQ(control<QLabel>(prefs, "lblAsterix")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

} // namespace
