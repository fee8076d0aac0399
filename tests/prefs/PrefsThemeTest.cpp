#include "prefs/tovinPrefs.h"
#include "support/DataFolderCopy.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

const QColor kDark(212, 208, 199);
const QColor kLight(240, 240, 240);

class PrefsTheme : public ProgramFixture {
protected:
    ~PrefsTheme() override { QApplication::setPalette(m_desktop); }
    tovinPrefs* startWith(const QByteArray& keyLines)
    {
        writeSettings("firstTimeRun=false\n" + keyLines);
        start();
        return showPrefs();
    }
    QColor shade(tovinPrefs* prefs) const { return prefs->window()->palette().color(QPalette::Window); }
    // The desktop's button colour, as the automatic theme reads it.
    void desktopButtons(const QColor& colour)
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, colour);
        QApplication::setPalette(palette);
    }

private:
    QPalette m_desktop = QApplication::palette();
};

TEST_F(PrefsTheme, StoredThemeIsAppliedAtLoad)
{
    struct Case {
        QByteArray stored;
        QColor colour;
        bool darkChecked;
    };
    const Case cases[] = {
        { "", kDark, true }, // dark by default
        { "skinTheme=dark\n", kDark, true },
        { "skinTheme=light\n", kLight, false },
        // Anything but the exact word is light.
        { "skinTheme=Dark\n", kLight, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.constData());
        tovinPrefs* prefs = startWith(c.stored);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(shade(prefs), c.colour);
        EXPECT_EQ(prefs->mnuDark->isChecked(), c.darkChecked);
        EXPECT_EQ(prefs->mnuLight->isChecked(), !c.darkChecked);
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsTheme, ChoosingAThemeAppliesAndStoresItAtOnce)
{
    tovinPrefs* prefs = startWith("skinTheme=light\n");
    ASSERT_NE(prefs, nullptr);
    prefs->mnuDark->trigger();
    EXPECT_EQ(shade(prefs), kDark);
    EXPECT_EQ(fileKey("skinTheme"), "dark");
    EXPECT_EQ(prefs->mnuDark->text(), "Dark Theme Enabled");
    EXPECT_EQ(prefs->mnuLight->text(), "Light Theme Enable");
    EXPECT_TRUE(prefs->mnuDark->isChecked());
    EXPECT_FALSE(prefs->mnuLight->isChecked());

    prefs->mnuLight->trigger();
    EXPECT_EQ(shade(prefs), kLight);
    EXPECT_EQ(fileKey("skinTheme"), "light");
    EXPECT_EQ(prefs->mnuLight->text(), "Light Theme Enabled");
    EXPECT_EQ(prefs->mnuDark->text(), "Dark Theme Enable");
    // Closing the window does not undo the choice.
    prefs->btnCancel_Click();
    EXPECT_EQ(fileKey("skinTheme"), "light");
}

TEST_F(PrefsTheme, AutomaticModeFollowsTheDesktopsButtonColour)
{
    desktopButtons(QColor(212, 208, 200)); // the classic button face: dark
    tovinPrefs* prefs = startWith("skinTheme=light\n");
    ASSERT_NE(prefs, nullptr);
    prefs->mnuAuto->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Auto Theme Selection Enabled."));
    EXPECT_EQ(shade(prefs), kDark);
    EXPECT_EQ(settings().skinTheme, "dark");
    // With a style in force the captions name both shades as choices.
    EXPECT_EQ(prefs->mnuDark->text(), "Dark Theme Enable");
    EXPECT_EQ(prefs->mnuLight->text(), "Light Theme Enabled");
    EXPECT_EQ(prefs->mnuAuto->text(), "Auto Theme Enabled - Click to Disable");
    EXPECT_TRUE(prefs->mnuAuto->isChecked());
    EXPECT_EQ(ctx().g.gblStoreThemeColour, 212 + 256 * 208 + 65536 * 200);
    ManualTimer& timer = manual(prefs->themeTimer());
    ASSERT_TRUE(timer.enabled());

    // An unchanged colour changes nothing; a new one is followed at the next tick.
    timer.fire();
    EXPECT_EQ(shade(prefs), kDark);
    desktopButtons(QColor(239, 239, 239));
    EXPECT_EQ(shade(prefs), kDark);
    timer.fire();
    EXPECT_EQ(shade(prefs), kLight);
    EXPECT_EQ(settings().skinTheme, "light");
    EXPECT_EQ(ctx().g.gblStoreThemeColour, 239 + 256 * 239 + 65536 * 239);

    // Switched off, the mode keeps the colours it had.
    prefs->mnuAuto->trigger();
    EXPECT_EQ(boxes.shown.back().text, "Automatic Theme Selection is now Disabled");
    EXPECT_FALSE(timer.enabled());
    EXPECT_FALSE(prefs->mnuAuto->isChecked());
    EXPECT_EQ(prefs->mnuAuto->text(), "Auto Theme Disabled - Click to Enable");
    EXPECT_EQ(shade(prefs), kLight);
}

TEST_F(PrefsTheme, TabPicturesComeFromTheThemesFilesAndAMissingOneKeepsTheBuiltInPicture)
{
    DataFolderCopy data(dataFolder, { QStringLiteral("resources/images/about-icon-dark-600.jpg") });
    dataFolder = data.path();
    tovinPrefs* prefs = startWith("skinTheme=dark\n");
    ASSERT_NE(prefs, nullptr);
    // The files are painted at twice the picture's size on an ordinary screen; the built-in
    // pictures are the small ones.
    EXPECT_EQ(prefs->tab(QStringLiteral("config"))->picture->pixmap().width(), 80);
    EXPECT_EQ(prefs->tab(QStringLiteral("config"))->pressed->pixmap().width(), 80);
    EXPECT_EQ(prefs->tab(QStringLiteral("about"))->picture->pixmap().width(), 40);
    EXPECT_EQ(prefs->tab(QStringLiteral("about"))->pressed->pixmap().width(), 80);
}

} // namespace
