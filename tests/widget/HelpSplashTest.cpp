/*
 * Tests the help window opened from the widget's menu. The cases cover its size and centring on
 * the primary screen as measured at start, the picture label's place in it, and closing by click
 * or by the panel keys with a sound. They also cover reopening of the same window, taking the
 * focus, the text a screen reader gets, and silence when sounds are off. The helpers reach the
 * window through program->windows().helpForm and give null until it exists, so tests assert before
 * using it.
 */
#include "widget/HelpSplash.h"

#include "commands/MenuForm.h"
#include "fixtures/PanelKeys.h"
#include "fixtures/ProgramFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>
#include <QtTest/QTest>

using namespace testsupport;

namespace {

class HelpSplash : public ProgramFixture {
protected:
    void openHelp() { menu().mnuHelpSplash->trigger(); }
    QWidget* helpWindow() { return program->windows().helpForm ? program->windows().helpForm->window() : nullptr; }
    QLabel* picture() { return helpWindow() ? helpWindow()->findChild<QLabel*>(QStringLiteral("picHelp")) : nullptr; }
    // Sounds are recorded by full path under the data folder, so expected lists are built the same
    // way.
    QString sound(const char* file) const { return dataFolder + "/resources/sounds/" + file; }
};

TEST_F(HelpSplash, OpensCentredOnThePrimaryScreenAsMeasuredAtStart)
{
    struct Case {
        const char* name;
        double dpi;
        QSize size;
        bool rotated;
        QPoint primary = QPoint(0, 0);
    };
    // At 144 dpi the 96 dpi size grows by 1.5: 681 × 1.5 = 1021.5 is checked as 1022, and 514 ×
    // 1.5 = 771.
    const Case cases[] = {
        { "96 dpi", 96, QSize(681, 514), false },
        { "144 dpi", 144, QSize(1022, 771), false },
        // The help keeps to the screen measured at start, not to the size seen since.
        { "after a rotation", 96, QSize(681, 514), true },
        // A primary screen right of another one starts where it lies on the desktop.
        { "primary on the right", 96, QSize(681, 514), false, QPoint(1280, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second screen lies right of a primary at the origin, and at the origin when the
        // primary is moved right.
        display.screens = { QRect(c.primary, QSize(1920, 1080)),
            c.primary.isNull() ? QRect(1920, 0, 1280, 1024) : QRect(0, 0, 1280, 1024) };
        display.dpiX = c.dpi;
        display.dpiY = c.dpi;
        start();
        if (c.rotated) {
            // Turned after start and announced by the rotation timer; the size and place below
            // still come from 1920 × 1080.
            display.screens.first().setSize(QSize(1080, 1920));
            rotationTimer().fire();
        }
        openHelp();
        ASSERT_NE(helpWindow(), nullptr);
        EXPECT_TRUE(helpWindow()->isVisible());
        EXPECT_EQ(helpWindow()->size(), c.size);
        // Centred to within the rounding to whole pixels.
        EXPECT_NEAR(helpWindow()->x(), c.primary.x() + (1920 - c.size.width()) / 2.0, 0.5);
        EXPECT_NEAR(helpWindow()->y(), c.primary.y() + (1080 - c.size.height()) / 2.0, 0.5);
        EXPECT_EQ(sounds.played, QStringList { sound("till.wav") });
        // The program is torn down so the next case starts again with its own screens and dpi.
        program.reset();
        processEvents();
        sounds.played.clear();
    }
}

TEST_F(HelpSplash, PictureIsShownOverTheWholeWindow)
{
    start();
    openHelp();
    ASSERT_NE(picture(), nullptr);
    EXPECT_FALSE(picture()->pixmap().isNull());
    // The label starts one pixel in and is one pixel narrower and shorter than the 681 × 514
    // window.
    EXPECT_EQ(picture()->geometry(), QRect(1, 0, 680, 513));
}

TEST_F(HelpSplash, ClickOnThePictureClosesItWithASound)
{
    start();
    openHelp();
    // Opening plays till.wav; cleared so only the closing sound is checked.
    sounds.played.clear();
    QTest::mouseClick(helpWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_FALSE(helpWindow()->isVisible());
    EXPECT_EQ(sounds.played, QStringList { sound("ting.wav") });

    // The same window opens again.
    QWidget* closed = helpWindow();
    openHelp();
    EXPECT_EQ(helpWindow(), closed);
    EXPECT_TRUE(helpWindow()->isVisible());
}

TEST_F(HelpSplash, EscapeEnterAndSpaceCloseItAsAClickDoes)
{
    start();
    for (const PanelKey& c : kPanelKeys) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        openHelp();
        ASSERT_NE(helpWindow(), nullptr);
        // Cleared after opening so the list shows only what the key plays.
        sounds.played.clear();
        // To whatever holds the keyboard in the window.
        QWidget* focused = helpWindow()->focusWidget() ? helpWindow()->focusWidget() : helpWindow();
        QTest::keyClick(focused, c.key, c.modifiers);
        // A key that does not close leaves the window shown and silent; the next case opens it
        // while already shown.
        EXPECT_EQ(helpWindow()->isVisible(), !c.closes);
        EXPECT_EQ(sounds.played, c.closes ? QStringList { sound("ting.wav") } : QStringList {});
    }
}

TEST_F(HelpSplash, TakesTheKeyboardFocusWhenItOpensEvenWhileShownAlready)
{
    start();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The user went back to the widget and chose the help from its menu.
        form().window()->activateWindow();
        processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form().window());
        openHelp();
        processEvents();
        EXPECT_EQ(QApplication::activeWindow(), helpWindow());
        // The focus lands on the window itself, not on a child of it.
        EXPECT_EQ(QApplication::focusWidget(), helpWindow());
    }
}

TEST_F(HelpSplash, AScreenReaderReadsWhatThePictureShows)
{
    start();
    openHelp();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(helpWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Ambrel One-Page Help");
    QAccessibleInterface* pictureText = QAccessible::queryAccessibleInterface(picture());
    ASSERT_NE(pictureText, nullptr);
    // The window and the picture label each carry the whole description.
    for (QAccessibleInterface* node : { window, pictureText }) {
        const QString text = node->text(QAccessible::Description);
        // Every box of the picture, by its heading and a line of its text, and the foot line.
        for (const char* part :
            { "Move it: Drag the face with any mouse button", "Resize it: Hold Ctrl", "The menu: Right-click the face",
                "Lock Widget: Keeps it in place", "Hide Widget: Hides it for the minutes",
                "Double-click: Runs the command", "Shift + double-click: Opens the file", "F5: Reloads the widget",
                "Widget Preferences: Everything else", "It keeps its place: Its position is saved",
                "Click anywhere to close this help" })
            EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    }
}

TEST_F(HelpSplash, SilentWithSoundsOff)
{
    // Written before start() so the program reads the setting as it starts.
    writeSettings("enableSounds=0\n");
    start();
    openHelp();
    QTest::mouseClick(helpWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_FALSE(helpWindow()->isVisible());
    EXPECT_TRUE(sounds.played.isEmpty());
}

} // namespace
