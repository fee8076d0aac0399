#include "commands/MenuForm.h"
#include "fixtures/PanelKeys.h"
#include "fixtures/ProgramFixture.h"
#include "widget/cwAbout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QWidget>
#include <QtTest/QTest>

using namespace testsupport;

namespace {

class About : public ProgramFixture {
protected:
    fw::WidgetForm& aboutForm() { return *host().aboutForm; }
    ambrel::cwAbout& panel() { return *host().aboutWidget(); }
    ManualTimer& fadeIn() { return manual(panel().tmrFadeIn()); }
    ManualTimer& fadeOut() { return manual(panel().tmrFadeOut()); }
    void openAbout() { menu().mnuAbout->trigger(); }
    void click(Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(aboutForm().window(), button, Qt::NoModifier, QPoint(175, 300));
    }
    int fireUntilStopped(ManualTimer& timer, int limit)
    {
        int ticks = 0;
        while (ticks < limit && timer.fire())
            ++ticks;
        return ticks;
    }
    void SetUp() override { start(); }
};

TEST_F(About, FadesInOverTwentyTicksToExactlyOne)
{
    openAbout();
    EXPECT_TRUE(aboutForm().IsVisible());
    EXPECT_DOUBLE_EQ(panel().opacity(), 0);
    double previous = 0;
    for (int tick = 1; tick < 20; ++tick) {
        SCOPED_TRACE(tick);
        ASSERT_TRUE(fadeIn().fire());
        EXPECT_GT(panel().opacity(), previous);
        EXPECT_LT(panel().opacity(), 1);
        previous = panel().opacity();
    }
    ASSERT_TRUE(fadeIn().fire());
    EXPECT_EQ(panel().opacity(), 1.0);
    EXPECT_FALSE(fadeIn().enabled());
    EXPECT_FALSE(fadeOut().enabled());
}

// What is on the screen once the fade-in ends is the panel at full opacity, not its last
// step but one, through which a compositor would show the windows behind.
TEST_F(About, TheLastStepOfTheFadeInIsDrawn)
{
    openAbout();
    ASSERT_EQ(fireUntilStopped(fadeIn(), 100), 20);
    const QImage drawn = aboutForm().renderedImage();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(qAlpha(drawn.pixel(175, 150)), 255);
}

TEST_F(About, ClickFadesOutOverTwentyTicksToExactlyZeroAndHides)
{
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton }) {
        SCOPED_TRACE(button);
        openAbout();
        ASSERT_EQ(fireUntilStopped(fadeIn(), 100), 20);
        click(button);
        EXPECT_TRUE(fadeOut().enabled());
        for (int tick = 1; tick < 20; ++tick) {
            SCOPED_TRACE(tick);
            ASSERT_TRUE(fadeOut().fire());
            EXPECT_GT(panel().opacity(), 0);
            EXPECT_TRUE(aboutForm().IsVisible());
        }
        ASSERT_TRUE(fadeOut().fire());
        EXPECT_EQ(panel().opacity(), 0.0);
        EXPECT_FALSE(fadeOut().enabled());
        EXPECT_FALSE(aboutForm().IsVisible());
    }
}

TEST_F(About, AboutWhileFullyShownStaysAtOne)
{
    openAbout();
    fireUntilStopped(fadeIn(), 100);
    openAbout();
    EXPECT_EQ(fireUntilStopped(fadeIn(), 100), 1);
    EXPECT_EQ(panel().opacity(), 1.0);
    EXPECT_TRUE(aboutForm().IsVisible());
}

TEST_F(About, AboutTwiceQuicklyGoesOnFromWhereTheFadeIs)
{
    openAbout();
    for (int i = 0; i < 5; ++i)
        fadeIn().fire();
    const double partly = panel().opacity();
    openAbout();
    EXPECT_DOUBLE_EQ(panel().opacity(), partly);
    EXPECT_EQ(fireUntilStopped(fadeIn(), 100), 15);
    EXPECT_EQ(panel().opacity(), 1.0);
}

TEST_F(About, ClickDuringTheFadeInTurnsItAround)
{
    openAbout();
    for (int i = 0; i < 10; ++i)
        fadeIn().fire();
    click();
    EXPECT_FALSE(fadeIn().enabled());
    EXPECT_TRUE(fadeOut().enabled());

    double previous = panel().opacity();
    int ticks = 0;
    while (fadeOut().fire() && ++ticks < 100) {
        EXPECT_LE(panel().opacity(), previous);
        previous = panel().opacity();
    }
    EXPECT_LE(ticks, 11);
    EXPECT_EQ(panel().opacity(), 0.0);
    EXPECT_FALSE(aboutForm().IsVisible());

    // Opened again, the panel fades in from nothing.
    openAbout();
    EXPECT_EQ(fireUntilStopped(fadeIn(), 100), 20);
}

TEST_F(About, VersionLineIsWrittenInTheCardsEmptyBand)
{
    openAbout();
    fireUntilStopped(fadeIn(), 100);
    const QImage drawn = aboutForm().renderedImage();
    // The band the picture keeps free for the version, and what the picture alone shows there.
    const QRect band(10, 270, 310, 30);
    int dark = 0;
    QRect written;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            if (c.alpha() == 255 && c.lightness() < 110) {
                ++dark;
                written |= QRect(x, y, 1, 1);
            }
        }
    // Words in dark ink, on one line, centred on the card and clear of its right-hand rules.
    EXPECT_GT(dark, 60);
    EXPECT_GT(written.width(), 60);
    EXPECT_LT(written.height(), 20);
    EXPECT_NEAR(written.center().x(), 175, 12);
    EXPECT_LT(written.right(), 320);
    // Above and below the band the card is left as the picture draws it.
    for (int x = band.left(); x <= band.right(); ++x)
        EXPECT_GT(drawn.pixelColor(x, band.top() - 4).lightness(), 150) << x;
}

TEST_F(About, PictureEndsInsideThePanelWithItsRoundedCorners)
{
    openAbout();
    fireUntilStopped(fadeIn(), 100);
    const QImage drawn = aboutForm().renderedImage();
    const QRectF box = panel().Widget().Geometry();
    // The lowest row the picture draws in lies inside the panel, so nothing is cut away.
    int lowest = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y).alpha() > 0)
                lowest = y;
    ASSERT_GE(lowest, 600);
    EXPECT_LT(lowest, box.bottom());
    // Its lower corners are rounded like the upper ones: the corner pixels stay clear.
    EXPECT_EQ(drawn.pixelColor(0, lowest).alpha(), 0);
    EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(drawn.pixelColor(175, lowest).alpha(), 255);
}

TEST_F(About, EscapeEnterAndSpaceCloseItAsAClickDoes)
{
    for (const PanelKey& c : kPanelKeys) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        openAbout();
        for (int i = 0; i < 10; ++i)
            fadeIn().fire();
        QTest::keyPress(aboutForm().window(), c.key, c.modifiers);
        EXPECT_EQ(fadeOut().enabled(), c.closes);
        // A key during the fade-in turns it round, as a click does.
        EXPECT_EQ(fadeIn().enabled(), !c.closes);
        fireUntilStopped(fadeIn(), 100);
        fireUntilStopped(fadeOut(), 100);
        EXPECT_EQ(aboutForm().IsVisible(), !c.closes);
        EXPECT_EQ(panel().opacity(), c.closes ? 0.0 : 1.0);
        if (aboutForm().IsVisible())
            click();
        fireUntilStopped(fadeOut(), 100);
        ASSERT_FALSE(aboutForm().IsVisible());
    }
}

TEST_F(About, TakesTheKeyboardFocusWhenItOpensEvenWhileShownAlready)
{
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The user went back to the widget and chose About from its menu.
        form().window()->activateWindow();
        processEvents();
        ASSERT_EQ(QApplication::activeWindow(), form().window());
        openAbout();
        processEvents();
        EXPECT_EQ(QApplication::activeWindow(), aboutForm().window());
        fireUntilStopped(fadeIn(), 100);
    }
    ASSERT_TRUE(aboutForm().IsVisible());
}

TEST_F(About, AScreenReaderFindsItsNameAndReadsItsText)
{
    QAccessibleInterface* panelWindow = QAccessible::queryAccessibleInterface(aboutForm().window());
    ASSERT_NE(panelWindow, nullptr);
    EXPECT_EQ(panelWindow->text(QAccessible::Name), "About Ambrel");
    const QString text = panelWindow->text(QAccessible::Description);
    // The picture's words and the version drawn over it.
    for (const QString& part :
        { QStringLiteral("a desktop widget for Linux"), QStringLiteral("Made by the Ambrel developers"),
            ambrel::cwAbout::versionText().trimmed(), QStringLiteral("Click to close") })
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    // The widget window keeps its own name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form().window())->text(QAccessible::Name), "Ambrel widget");
}

class AboutPlacement : public ProgramFixture { };

TEST_F(AboutPlacement, PanelIsCentredOnThePrimaryScreenInPixels)
{
    struct Case {
        const char* name;
        QList<QRect> screens; // the primary one first
        QPoint expected;
    };
    const Case cases[] = {
        { "primary at the origin", { QRect(0, 0, 1600, 1275), QRect(1600, 0, 1920, 1080) }, QPoint(625, 300) },
        // A primary screen right of another one starts where it lies on the desktop.
        { "primary on the right", { QRect(1280, 0, 1600, 1275), QRect(0, 0, 1280, 1024) }, QPoint(1905, 300) },
        { "primary below", { QRect(0, 1024, 1600, 1275), QRect(0, 0, 1280, 1024) }, QPoint(625, 1324) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        display.screens = c.screens;
        display.dpiX = 144; // twips play no part
        display.dpiY = 144;
        start();
        fw::WidgetForm& form = *host().aboutForm;
        EXPECT_EQ(form.Width(), 350);
        EXPECT_EQ(form.Height(), 675);
        menu().mnuAbout->trigger();
        EXPECT_EQ(QPoint(form.Left(), form.Top()), c.expected);
        program.reset();
        processEvents();
    }
}

} // namespace
