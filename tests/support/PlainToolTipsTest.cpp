#include "support/PlainToolTips.h"

#include "fixtures/QtPrinters.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QStringList>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The tip of the position tab's hiding box: 347 characters on one line.
const QString kLongTip = QStringLiteral(
    " Here you can choose whether the widget is hidden by default in either landscape or portrait mode or not at "
    "all. This allows you to have certain widgets that do not obscure the screen in one mode or another. If you "
    "accidentally set it so you can't find it on screen then change the setting here to none.");

QWidget* shownTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

class PlainToolTips : public ::testing::Test {
protected:
    PlainToolTips() { qApp->installEventFilter(&m_filter); }
    ~PlainToolTips() override { QToolTip::hideText(); }

    // Hovers the control as Qt does when the mouse rests on it; true when the filter took
    // the event.
    bool hover(QWidget& control)
    {
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), control.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&control, &event);
        return event.isAccepted() && QToolTip::isVisible() && QToolTip::text() != control.toolTip();
    }

private:
    support::PlainToolTips m_filter;
};

TEST_F(PlainToolTips, ALongPlainTipShowsAsABlockOfShortLinesAndItsTextStays)
{
    QLabel control(QStringLiteral("box"));
    control.setToolTip(kLongTip);
    control.move(400, 300);
    control.show();
    ASSERT_TRUE(hover(control));
    const QString shown = QToolTip::text();
    EXPECT_EQ(shown, support::PlainToolTips::wrapped(kLongTip));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    EXPECT_GE(lines.size(), 7);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 50) << line.toStdString();
    // Only the blanks where the lines break are gone.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), kLongTip);
    EXPECT_EQ(control.toolTip(), kLongTip);
    // A block beside the mouse, not a line across the screen.
    const QWidget* tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_LT(tip->width(), 500);
    EXPECT_GT(tip->height(), 5 * control.fontMetrics().height());
}

TEST_F(PlainToolTips, ShortAndRichTextTipsAreLeftToQt)
{
    const QString tips[] = {
        QStringLiteral("Choose to set debug mode."),
        QStringLiteral("<b>Rich</b> text, which Qt wraps on its own when it is longer than the screen is wide: ")
            + kLongTip,
    };
    for (const QString& text : tips) {
        SCOPED_TRACE(text.toStdString());
        QLabel control(QStringLiteral("box"));
        control.setToolTip(text);
        control.show();
        EXPECT_FALSE(hover(control));
    }
}

TEST(PlainToolTipsText, WrapsAsTheBalloonsDoAndKeepsItsOwnLineBreaks)
{
    struct Case {
        QString text;
        QString expected;
    };
    const QString fifty(50, QLatin1Char('x'));
    const Case cases[] = {
        { QStringLiteral("short"), QStringLiteral("short") },
        // A word longer than the line is cut at the line's length.
        { fifty + QStringLiteral("yz"), fifty + QStringLiteral("\nyz") },
        // The tip's own line breaks, LF or CR LF, stay, as plain line feeds.
        { QStringLiteral("one\ntwo\r\nthree ") + fifty, QStringLiteral("one\ntwo\nthree\n") + fifty },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(support::PlainToolTips::wrapped(c.text), c.expected);
    }
}

} // namespace
