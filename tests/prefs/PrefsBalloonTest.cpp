/*
 * Checks that the preferences window's help balloons appear on the right frames according to the
 * two stored tooltip settings. It also checks that a balloon waits on a delay timer and hides on a
 * shown timer, and that ToolTips builds a new window only when the control, text or title changes.
 * Each fixture test stores settings, opens the preferences window through startWith, hovers a
 * frame with a synthetic mouse move and reads the title of the window ToolTips holds. The last
 * test checks that plain Qt tooltips wrap to lines of at most 50 characters.
 */
#include "fixtures/Controls.h"
#include "fixtures/ProgramFixture.h"
#include "prefs/tovinPrefs.h"
#include "support/ToolTips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

class PrefsBalloons : public ProgramFixture {
protected:
    // Puts firstTimeRun=false ahead of the given key lines, starts the program and returns the
    // shown preferences window; callers assert it is not null before use.
    tovinPrefs* startWith(const QByteArray& keyLines)
    {
        writeSettings("firstTimeRun=false\n" + keyLines);
        start();
        return showPrefs();
    }
    static void hover(QWidget* control)
    {
        // The move lands five pixels inside the control's top-left corner, in both local and
        // global coordinates, with no button held, so it reads as a plain hover; sendEvent
        // delivers it before returning, so the balloon request is made by then.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }
    static QString shownTitle(tovinPrefs* prefs)
    {
        // No held window gives an empty QString, which is what the table's "" titles are compared
        // with.
        platform::BalloonTip* tip = prefs->toolTips().gblTooltipHwnd();
        return tip ? tip->look().title : QString();
    }
};

TEST_F(PrefsBalloons, EachFrameShowsItsBalloonOnlyWhileItsSettingIsOn)
{
    struct Case {
        QByteArray stored;
        const char* tab;
        bool innerFrame;
        const char* title; // "" for none
    };
    // Each row sets the two settings opposite, so it shows which one gates a frame: the config
    // frame follows enableTooltips, the general inner frame follows enableBalloonTooltips, and on
    // the position tab the outer frame follows enableTooltips while the inner one follows
    // enableBalloonTooltips.
    const Case cases[] = {
        { "enableBalloonTooltips=0\nenableTooltips=1\n", "config", false, "Help on Configuration" },
        { "enableBalloonTooltips=0\nenableTooltips=1\n", "general", false, "" },
        { "enableBalloonTooltips=1\nenableTooltips=0\n", "general", true, "Help on Essential Configuration" },
        { "enableBalloonTooltips=1\nenableTooltips=0\n", "config", false, "" },
        // The Position tab's outer and inner frames show the same balloon, gated apart.
        { "enableBalloonTooltips=0\nenableTooltips=1\n", "position", false, "Help on Tablet Positioning" },
        { "enableBalloonTooltips=0\nenableTooltips=1\n", "position", true, "" },
        { "enableBalloonTooltips=1\nenableTooltips=0\n", "position", true, "Help on Tablet Positioning" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.constData() << c.tab << (c.innerFrame ? " inner" : ""));
        tovinPrefs* prefs = startWith(c.stored);
        ASSERT_NE(prefs, nullptr);
        tovinPrefs::Tab* t = prefs->tab(QString::fromLatin1(c.tab));
        // The cast gives both arms of the conditional one type.
        hover(c.innerFrame ? static_cast<QWidget*>(t->inner) : t->frame);
        EXPECT_EQ(shownTitle(prefs), QString::fromLatin1(c.title));
        // Dropping the program and running events tears the window down, so no balloon carries
        // over into the next row's fresh start.
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsBalloons, ShowsAfterTheDelayForItsTimeAndOneWindowServesTheSameRequest)
{
    tovinPrefs* prefs = startWith("enableBalloonTooltips=1\nenableTooltips=1\n");
    ASSERT_NE(prefs, nullptr);
    QWidget* general = prefs->tab(QStringLiteral("general"))->frame;
    // Five hovers on one frame repeat an identical request, which ToolTips answers with the window
    // it already made.
    for (int i = 0; i < 5; ++i)
        hover(general);
    EXPECT_EQ(prefs->toolTips().windowsMade(), 1);
    platform::BalloonTip* tip = prefs->toolTips().gblTooltipHwnd();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->delayTimer()->interval(), 600);
    EXPECT_EQ(tip->shownTimer()->interval(), 7500);
    EXPECT_FALSE(tip->isVisible());
    // The balloon stays hidden until the 600 ms delay timer fires, then shows until the 7500 ms
    // timer fires.
    manual(tip->delayTimer()).fire();
    EXPECT_TRUE(tip->isVisible());
    // Wrapped at 50 characters, with the information icon and the title.
    for (const QString& line : tip->look().text.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 50) << line.toStdString();
    EXPECT_TRUE(tip->look().informationIcon);
    manual(tip->shownTimer()).fire();
    EXPECT_FALSE(tip->isVisible());

    // Another frame replaces the window; unloading the window takes it down.
    hover(prefs->tab(QStringLiteral("general"))->inner);
    EXPECT_EQ(prefs->toolTips().windowsMade(), 2);
    // Running events after Cancel lets the window's teardown finish inside this test.
    prefs->btnCancel_Click();
    processEvents();
}

TEST(ToolTips, OnlyAnotherControlTextOrTitleMakesANewWindow)
{
    ManualTimerFactory timers;
    // ToolTips takes its timers from the manual factory, so no real timer runs here.
    support::ToolTips tips(timers);
    QWidget a;
    QWidget b;
    tips.CreateToolTip(&a, QStringLiteral("text"), 1, QStringLiteral("title"), -1, -1, false, true, 50, 600, 7500);
    // Other colours, icon, centring, wrapping or times change nothing.
    tips.CreateToolTip(&a, QStringLiteral("text"), 0, QStringLiteral("title"), 255, 0, true, false, 0, 10, 10);
    EXPECT_EQ(tips.windowsMade(), 1);
    // The look stays that of the first request: its -1 colour left the text colour invalid, and
    // the second call's 255 is not applied.
    EXPECT_EQ(tips.gblTooltipHwnd()->look().textColour, QColor());
    tips.CreateToolTip(&a, QStringLiteral("text"), 1, QStringLiteral("another"), -1, -1, false, true, 50, 600, 7500);
    EXPECT_EQ(tips.windowsMade(), 2);
    tips.CreateToolTip(&b, QStringLiteral("text"), 1, QStringLiteral("another"), -1, -1, false, true, 50, 600, 7500);
    EXPECT_EQ(tips.windowsMade(), 3);
    tips.DestroyToolTip();
    // DestroyToolTip drops the held window, so the next identical request counts as new.
    EXPECT_EQ(tips.gblTooltipHwnd(), nullptr);
    // With the window gone, the same request makes one again.
    tips.CreateToolTip(&b, QStringLiteral("text"), 1, QStringLiteral("another"), -1, -1, false, true, 50, 600, 7500);
    EXPECT_EQ(tips.windowsMade(), 4);
    // The windows taken down go once events run; their timers must go before this test's.
    tips.DestroyToolTip();
    // A null receiver flushes pending deferred deletes for every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

TEST_F(PrefsBalloons, PlainTooltipsOfTheWindowAreWrappedAsTheBalloonsAre)
{
    tovinPrefs* prefs = startWith("enableTooltips=1\n");
    ASSERT_NE(prefs, nullptr);
    QWidget* box = testsupport::control<QComboBox>(prefs, "cmbAspectHidden");
    // The tooltip must be over 300 characters so that wrapping at 50 has to yield several lines.
    ASSERT_GT(box->toolTip().size(), 300);
    // A ToolTip help event is what Qt sends when the pointer rests, so the tooltip shows at once,
    // with no wait.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 5);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 50) << line.toStdString();
    // QToolTip is shared by the whole application, so it is hidden before later tests run.
    QToolTip::hideText();
}

} // namespace
