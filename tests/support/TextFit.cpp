/*
 * Finds controls whose text does not fit. For a label, button or group box it works out the text
 * as shown, the room given to it clipped by its parents, and whether it wraps, then measures with
 * the control's font. cutText gives one readable note per overflow, and is empty when the text
 * fits or the control is not measured. cutTexts gathers the notes of every visible descendant of a
 * window, and measuredTexts counts how many of them were measured.
 */
#include "support/TextFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace testsupport {

namespace {

// The text a control shows, as the user reads it: without mnemonic marks or markup.
QString shownText(QString text, bool rich)
{
    if (rich)
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    // Doubled ampersands are parked on a control character, so that removing the single mnemonic
    // marks spares them: Save && &Quit becomes Save & Quit.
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
    // Intersects the rectangle, in window coordinates, with each ancestor below the window and
    // then with the window itself, so the parts outside any parent drop out.
    for (const QWidget* w = control->parentWidget(); w && w != top; w = w->parentWidget())
        onWindow &= QRect(w->mapTo(top, QPoint(0, 0)), w->size());
    onWindow &= top->rect();
    return QRect(control->mapFrom(top, onWindow.topLeft()), onWindow.size());
}

// A control's text as it shows it, the room it gives it, and whether it wraps.
struct ShownText {
    QString text;
    QRect room;
    bool wraps = false;
};

std::optional<ShownText> shownTextOf(QWidget* control)
{
    ShownText shown;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label showing a picture or no text is not measured.
        if (!label->pixmap().isNull() || label->text().isEmpty())
            return std::nullopt;
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        shown.text = shownText(label->text(), rich);
        // A negative indent counts as none. The margin insets all four sides, and the indent is
        // added on the left and right.
        const int inset = label->margin() + std::max(0, label->indent());
        shown.room = label->contentsRect().adjusted(inset, label->margin(), -inset, -label->margin());
        shown.wraps = label->wordWrap();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return std::nullopt;
        shown.text = shownText(button->text(), false);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
            : qobject_cast<QRadioButton*>(button)                            ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
        // The room is the style's contents rectangle for the button's kind, which leaves out the
        // check or radio indicator.
        shown.room = button->style()->subElementRect(contents, &option, button);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        if (box->title().isEmpty())
            return std::nullopt;
        shown.text = shownText(box->title(), false);
        shown.room = QRect(0, 0, box->width() - 16, box->fontMetrics().height() + 1);
    } else {
        return std::nullopt;
    }
    shown.room = shown.room.intersected(unclipped(control, control->rect()));
    return shown;
}

} // namespace

std::string cutText(QWidget* control)
{
    const std::optional<ShownText> shown = shownTextOf(control);
    if (!shown)
        return {};
    const QString& text = shown->text;
    const QRect& room = shown->room;
    const QFontMetrics metrics = control->fontMetrics();
    std::string cut;
    auto note = [&](const QString& what, int needed, int given) {
        // A tab's caption has no name of its own: its tab's button names it.
        const QString name = control->objectName().isEmpty() && control->parentWidget()
            ? control->parentWidget()->objectName()
            : control->objectName();
        // Each note gives the name, the kind, the quoted text, and the needed and given pixels,
        // ending in a semicolon, so several notes join into one string.
        cut += (name + QLatin1Char(' ') + what + QLatin1String(" \"") + text
            + QStringLiteral("\" needs %1 px, has %2; ").arg(needed).arg(given))
                   .toStdString();
    };
    if (shown->wraps) {
        // Each word must fit a line, and the wrapped lines the height.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width())
                note(QStringLiteral("word"), metrics.horizontalAdvance(word), room.width());
        // The text is wrapped at the room's width inside a very tall rectangle, so its height is
        // not capped by the box.
        const int height = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height();
        if (height > room.height())
            note(QStringLiteral("height"), height, room.height());
        return cut;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room.width())
            note(QStringLiteral("width"), metrics.horizontalAdvance(line), room.width());
    // Lines are stacked at the font's line height, less one pixel: two lines at 15 px need 29 px.
    const int height = metrics.height() * static_cast<int>(lines.size()) - 1;
    if (height > room.height())
        note(QStringLiteral("height"), height, room.height());
    return cut;
}

std::vector<std::string> cutTexts(QWidget* window)
{
    std::vector<std::string> cuts;
    // findChildren walks all descendants, not only direct children; hidden ones are skipped.
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible())
            if (std::string cut = cutText(control); !cut.empty())
                cuts.push_back(cut);
    return cuts;
}

int measuredTexts(QWidget* window)
{
    int measured = 0;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible() && shownTextOf(control))
            ++measured;
    return measured;
}

} // namespace testsupport
