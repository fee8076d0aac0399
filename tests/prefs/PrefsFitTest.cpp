#include "prefs/tovinPrefs.h"
#include "support/Controls.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

using namespace testsupport;
using ambrel::tovinPrefs;

namespace {

class PrefsFit : public ProgramFixture {
protected:
    // The inside the shown tab needs: the button row's bottom, then a 200-twip margin.
    static int neededInside(tovinPrefs* prefs)
    {
        const QPushButton* help = control<QPushButton>(prefs, "btnHelp");
        return help->geometry().bottom() + 1 + static_cast<int>(std::lround(200 / 15.0));
    }
    // What a window manager sends once it has framed the window: a resize to the size it has.
    static void frameArrives(QWidget* window)
    {
        QResizeEvent event(window->size(), window->size());
        QApplication::sendEvent(window, &event);
    }
};

TEST_F(PrefsFit, FrameKnownOnlyAfterTheFirstTabCostsTheInsideNothing)
{
    for (const char* last : { "general", "about", "sounds" }) {
        SCOPED_TRACE(last);
        writeSettings(QByteArray("firstTimeRun=false\nlastSelectedTab=") + last + "\n");
        start();
        // The load shows the last tab before the window is on the screen: no frame is known.
        tovinPrefs* prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
        QWidget* window = prefs->window();
        processEvents();
        ASSERT_GT(window->frameGeometry().height(), window->height()) << "the window has no frame to learn of";
        frameArrives(window);
        processEvents();
        EXPECT_EQ(window->height(), neededInside(prefs));
        // A later tab switch and another framing keep it so.
        prefs->picButtonMouseUpEvent(*prefs->tab(QStringLiteral("window")));
        frameArrives(window);
        EXPECT_EQ(window->height(), neededInside(prefs));
        program.reset();
        processEvents();
    }
}

TEST_F(PrefsFit, FixedSizeHintsFollowTheTabUntilCornerResizingIsOn)
{
    writeSettings("firstTimeRun=false\nlastSelectedTab=general\n");
    start();
    tovinPrefs* prefs = showPrefs();
    ASSERT_NE(prefs, nullptr);
    QWidget* window = prefs->window();
    processEvents();
    for (const char* key : { "general", "about", "sounds" }) {
        SCOPED_TRACE(key);
        clickPrefsTab(key);
        EXPECT_EQ(window->minimumSize(), window->size());
        EXPECT_EQ(window->maximumSize(), window->size());
        EXPECT_EQ(window->height(), neededInside(prefs));
    }
    clickPrefsTab("about");
    control<QCheckBox>(prefs, "chkEnableResizing")->click();
    EXPECT_LT(window->minimumWidth(), window->width());
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// The text a control shows, as the user reads it: without mnemonic marks or markup.
QString shownText(QString text, bool rich)
{
    if (rich)
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The part of a control's rectangle, in the control's own pixels, that its parents leave
// visible.
QRect unclipped(const QWidget* control, QRect rect)
{
    const QWidget* top = control->window();
    QRect onWindow(control->mapTo(top, rect.topLeft()), rect.size());
    for (const QWidget* w = control->parentWidget(); w && w != top; w = w->parentWidget())
        onWindow &= QRect(w->mapTo(top, QPoint(0, 0)), w->size());
    onWindow &= top->rect();
    return QRect(control->mapFrom(top, onWindow.topLeft()), onWindow.size());
}

// What a control's text needs against the room it is given; empty when it fits.
std::string cutText(QWidget* control)
{
    QString text;
    QRect room;
    bool wraps = false;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->pixmap().isNull() || label->text().isEmpty())
            return {};
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        text = shownText(label->text(), rich);
        const int inset = label->margin() + std::max(0, label->indent());
        room = label->contentsRect().adjusted(inset, label->margin(), -inset, -label->margin());
        wraps = label->wordWrap();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return {};
        text = shownText(button->text(), false);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
            : qobject_cast<QRadioButton*>(button)                            ? QStyle::SE_RadioButtonContents
            : qobject_cast<QPushButton*>(button)                             ? QStyle::SE_PushButtonContents
                                                                             : QStyle::SE_PushButtonContents;
        room = button->style()->subElementRect(contents, &option, button);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        if (box->title().isEmpty())
            return {};
        text = shownText(box->title(), false);
        room = QRect(0, 0, box->width() - 16, box->fontMetrics().height() + 1);
    } else {
        return {};
    }
    room = room.intersected(unclipped(control, control->rect()));
    const QFontMetrics metrics = control->fontMetrics();
    std::string cut;
    auto note = [&](const QString& what, int needed, int given) {
        // A tab's caption has no name of its own: its tab's button names it.
        const QString name = control->objectName().isEmpty() && control->parentWidget()
            ? control->parentWidget()->objectName()
            : control->objectName();
        cut += (name + QLatin1Char(' ') + what + QLatin1String(" \"") + text
            + QStringLiteral("\" needs %1 px, has %2; ").arg(needed).arg(given))
                   .toStdString();
    };
    if (wraps) {
        // Each word must fit a line, and the wrapped lines the height.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width())
                note(QStringLiteral("word"), metrics.horizontalAdvance(word), room.width());
        const int height = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height();
        if (height > room.height())
            note(QStringLiteral("height"), height, room.height());
        return cut;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            note(QStringLiteral("width"), metrics.horizontalAdvance(line), room.width());
    const int height = metrics.height() * static_cast<int>(lines.size()) - 1;
    if (height > room.height())
        note(QStringLiteral("height"), height, room.height());
    return cut;
}

struct FontCase {
    const char* name;
    QByteArray keys; // the settings that choose it at the load
    QString family;
    double size;
    bool italic;
    bool bold; // applied after the load, as the font dialog applies a font
};

TEST_F(PrefsFit, NoTextIsCutOnAnyTabAtAnyFont)
{
    const FontCase cases[] = {
        { "the design font", "", {}, 0, false, false },
        { "Sans 8", "prefsFont=Sans\nprefsFontSize=8\n", {}, 0, false, false },
        { "DejaVu Serif 12 italic", "prefsFont=DejaVu Serif\nprefsFontSize=12\nprefsFontItalics=true\n", {}, 0, false,
            false },
        { "Sans 11 bold", "", QStringLiteral("Sans"), 11, false, true },
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("firstTimeRun=false\n" + c.keys);
        start();
        tovinPrefs* prefs = showPrefs();
        ASSERT_NE(prefs, nullptr);
        QWidget* window = prefs->window();
        processEvents();
        if (c.bold) {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                QFont bold = w->font();
                bold.setBold(true);
                w->setFont(bold);
            }
            prefs->changeFormFont(c.family, c.size, c.italic, Qt::black);
            processEvents();
        }
        if (c.keys.isEmpty() && !c.bold) {
            EXPECT_NEAR(prefs->Width(), 9090, 15) << "the design font keeps the design width";
        }
        for (tovinPrefs::Tab& tab : prefs->tabs()) {
            SCOPED_TRACE(tab.key);
            prefs->picButtonMouseUpEvent(tab);
            processEvents();
            std::vector<std::string> cuts;
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->isVisible())
                    continue;
                if (std::string cut = cutText(control); !cut.empty())
                    cuts.push_back(cut);
            }
            for (const std::string& cut : cuts)
                ADD_FAILURE() << cut;
            // The button row lies inside the window.
            EXPECT_LE(control<QPushButton>(prefs, "btnCancel")->geometry().bottom(), window->height() - 1);
            EXPECT_LE(control<QPushButton>(prefs, "btnCancel")->geometry().right(), window->width() - 1);
        }
        program.reset();
        processEvents();
    }
}

} // namespace
