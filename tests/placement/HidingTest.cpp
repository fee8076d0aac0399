#include "placement/Hiding.h"

#include "commands/MenuForm.h"
#include "fixtures/ProgramFixture.h"
#include "widget/cwTovin.h"

#include <QAction>

using namespace testsupport;

namespace {

class Hiding : public ProgramFixture {
protected:
    ManualTimer& reveal() { return revealWidgetTimer(); }
    void hide() { menu().mnuHideWidget->trigger(); }
    // Fires the reveal timer; returns after how many ticks the face showed (0: not within the limit).
    int ticksUntilShown(int limit)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            reveal().fire();
            if (!face().Hidden())
                return tick;
        }
        return 0;
    }
};

TEST_F(Hiding, HidingTimeSetsTheTicksUntilTheWidgetShowsAgain)
{
    struct Case {
        const char* hidingTime;
        int ticks;
        const char* caption;
    };
    // One tick is five seconds: twelve ticks a minute.
    const Case cases[] = {
        { "0", 12, "Hide Widget for 1 min." },
        { "1", 60, "Hide Widget for 5 min." },
        { "2", 120, "Hide Widget for 10 min." },
        { "5", 720, "Hide Widget for 60 min." },
        // An unknown value leaves no minutes: the first tick shows the widget again.
        { "9", 1, "Hide Widget" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidingTime);
        writeSettings(QByteArray("hidingTime=") + c.hidingTime + "\n");
        start();
        EXPECT_EQ(menu().mnuHideWidget->text(), c.caption);
        hide();
        EXPECT_EQ(ticksUntilShown(1000), c.ticks);
        EXPECT_FALSE(reveal().enabled());
        program.reset();
        processEvents();
    }
}

TEST_F(Hiding, HidingWritesTheStateAndRevealingClearsIt)
{
    writeSettings("hidingTime=0\n");
    start();
    hide();
    EXPECT_TRUE(face().Hidden());
    EXPECT_TRUE(reveal().enabled());
    EXPECT_EQ(fileKey("widgetHidden"), "1");
    EXPECT_EQ(settings().widgetHidden, "1");

    for (int i = 0; i < 11; ++i)
        reveal().fire();
    EXPECT_TRUE(face().Hidden());
    EXPECT_EQ(fileKey("widgetHidden"), "1");

    reveal().fire();
    EXPECT_FALSE(face().Hidden());
    EXPECT_EQ(fileKey("widgetHidden"), "0");
    EXPECT_EQ(settings().widgetHidden, "0");
}

TEST_F(Hiding, ShownEarlyTheCountGoesOnAtTheNextHide)
{
    writeSettings("hidingTime=1\n"); // five minutes: sixty ticks
    start();
    hide();
    for (int i = 0; i < 24; ++i)
        reveal().fire();
    ambrel::showWidget(ctx(), face(), reveal());
    EXPECT_FALSE(face().Hidden());
    EXPECT_FALSE(reveal().enabled());
    EXPECT_EQ(fileKey("widgetHidden"), "0");

    hide();
    EXPECT_EQ(ticksUntilShown(100), 36);

    // Once the count has run out it starts afresh.
    hide();
    EXPECT_EQ(ticksUntilShown(100), 60);
}

TEST_F(Hiding, HiddenFaceIsDrawnTransparentAndComesBackAtTheSetOpacity)
{
    writeSettings("hidingTime=0\nopacity=70\n");
    start();
    ASSERT_NE(form().inputRegion(), QRegion());
    hide();
    EXPECT_DOUBLE_EQ(face().opacity(), 0);
    // Nothing drawn: the whole window lets the mouse through.
    EXPECT_EQ(form().inputRegion(), QRegion());

    face().setOpacity(0.3);
    ticksUntilShown(12);
    EXPECT_DOUBLE_EQ(face().opacity(), 0.7);
    EXPECT_NE(form().inputRegion(), QRegion());
}

} // namespace
