/*
 * Moves a setting's text into a preferences control and back, choosing the control's type by the
 * row's kind, and connects the control's change signal to a handler. fill reads the text as a
 * rounded whole number for every kind but Text and throws for a value outside the control's range.
 * reset puts the control back with its signals blocked. value writes the same text forms that fill
 * accepts, so a stored value fills the same state again.
 */
#include "prefs/Binding.h"

#include "state/SettingsText.h"
#include "support/ErrorReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <cmath>

namespace ambrel::binding {
namespace {

// A setting's leading number as a whole number; far outside any control's range stays
// outside it without overflowing.
double wholeNumber(const QString& text)
{
    // Clamping before rounding keeps a huge value finite and still outside every range check
    // below: 3e12 becomes 1e9 and is rejected, while a leading number of 2.6 rounds to 3.
    return std::round(qBound(-1e9, fVal(text), 1e9));
}

// Thrown before fill has set anything on the control, so a rejected value leaves the control as it
// was.
[[noreturn]] void rejectValue()
{
    throw support::ProcedureError(support::ErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

// static_cast does no check, so each of these helpers is called only under the switch case of its
// own kind.
QCheckBox* check(const Binding& row)
{
    return static_cast<QCheckBox*>(row.control);
}
QComboBox* list(const Binding& row)
{
    return static_cast<QComboBox*>(row.control);
}
QSlider* slider(const Binding& row)
{
    return static_cast<QSlider*>(row.control);
}
QLineEdit* text(const Binding& row)
{
    return static_cast<QLineEdit*>(row.control);
}

} // namespace

void reset(const Binding& row)
{
    if (!row.control)
        return;
    // Blocking signals keeps the handlers from running here, unlike fill, whose changes do reach
    // them.
    const QSignalBlocker quiet(row.control);
    switch (row.kind) {
    case Binding::Kind::Check:
        // Tristate is switched off so the box is back to two states until fill meets a greyed
        // value.
        check(row)->setTristate(false);
        check(row)->setCheckState(Qt::Unchecked);
        break;
    case Binding::Kind::List:
        list(row)->setCurrentIndex(-1);
        break;
    case Binding::Kind::Slider:
        slider(row)->setValue(100);
        break;
    case Binding::Kind::Text:
        text(row)->clear();
        break;
    case Binding::Kind::Step:
        break;
    }
}

void fill(const Binding& row, const QString& setting)
{
    // Text boxes take the setting unchanged, with no number read and no range check.
    if (row.kind == Binding::Kind::Text) {
        text(row)->setText(setting);
        return;
    }
    const double value = wholeNumber(setting);
    switch (row.kind) {
    case Binding::Kind::Check:
        // Only 0, 1 and 2 are check-box states; tristate is turned on just for 2, so a greyed
        // value can show and 0 or 1 leaves a two-state box.
        if (value != 0 && value != 1 && value != 2)
            rejectValue();
        check(row)->setTristate(value == 2);
        check(row)->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
        break;
    case Binding::Kind::List:
        // -1 is accepted and clears the selection; with 4 items, 0 to 3 are accepted and 4 is
        // rejected.
        if (value < -1 || value >= list(row)->count())
            rejectValue();
        list(row)->setCurrentIndex(static_cast<int>(value));
        break;
    case Binding::Kind::Slider:
        // The slider's own minimum and maximum are both inclusive bounds.
        if (value < slider(row)->minimum() || value > slider(row)->maximum())
            rejectValue();
        slider(row)->setValue(static_cast<int>(value));
        break;
    case Binding::Kind::Text:
    case Binding::Kind::Step:
        break;
    }
}

QString value(const Binding& row)
{
    switch (row.kind) {
    case Binding::Kind::Check:
        // Unchecked falls to the default, giving the same "0", "1" and "2" that fill accepts.
        switch (check(row)->checkState()) {
        case Qt::Checked:
            return QStringLiteral("1");
        case Qt::PartiallyChecked:
            return QStringLiteral("2");
        default:
            return QStringLiteral("0");
        }
    case Binding::Kind::List:
        return QString::number(list(row)->currentIndex());
    case Binding::Kind::Slider:
        return QString::number(slider(row)->value());
    case Binding::Kind::Text:
        return text(row)->text();
    case Binding::Kind::Step:
        break;
    }
    // A step has no control, so its value is the empty string.
    return {};
}

void onChange(const Binding& row, std::function<void()> handler)
{
    // Using the control as the connection's context ends the connection when the control is
    // destroyed.
    QObject* control = row.control;
    switch (row.kind) {
    case Binding::Kind::Check:
        QObject::connect(check(row), &QCheckBox::stateChanged, control, std::move(handler));
        break;
    case Binding::Kind::List:
        QObject::connect(list(row), &QComboBox::currentIndexChanged, control, std::move(handler));
        break;
    case Binding::Kind::Slider:
        QObject::connect(slider(row), &QSlider::valueChanged, control, std::move(handler));
        break;
    case Binding::Kind::Text:
        QObject::connect(text(row), &QLineEdit::textChanged, control, std::move(handler));
        break;
    // A step connects nothing, and its handler goes unused.
    case Binding::Kind::Step:
        break;
    }
}

} // namespace ambrel::binding
