/*
 * Keeps each control's description sources as dynamic properties on the control itself, then turns
 * them into accessible descriptions in one pass over the window.
 */
#include "prefs/Descriptions.h"

#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace ambrel {
namespace {

constexpr const char* kDescribed = "ambrelDescribed";
constexpr const char* kNote = "ambrelNote";
constexpr const char* kOwnDescription = "ambrelDescription";

} // namespace

void markDescribed(QWidget* control)
{
    control->setProperty(kDescribed, true);
}

void setNote(QWidget* control, QLabel* note)
{
    markDescribed(control);
    control->setProperty(kNote, QVariant::fromValue(static_cast<QObject*>(note)));
}

void setOwnDescription(QWidget* control, const QString& text)
{
    markDescribed(control);
    control->setProperty(kOwnDescription, text);
}

void describeControls(QWidget& window, const std::function<void(bool on)>& setTooltips, bool tooltipsOn)
{
    // Tooltips are put up first so that toolTip() returns their text even when the setting hides
    // them; the setting is restored after the pass.
    setTooltips(true);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->property(kDescribed).toBool())
            continue;
        const auto* note = qobject_cast<const QLabel*>(control->property(kNote).value<QObject*>());
        const QString own = control->property(kOwnDescription).toString();
        // An empty own description counts as none and falls through to the tooltip.
        control->setAccessibleDescription(note ? note->text() : !own.isEmpty() ? own : control->toolTip());
    }
    setTooltips(tooltipsOn);
}

} // namespace ambrel
