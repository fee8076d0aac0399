#pragma once

#include "state/SettingsRecord.h"

#include <QString>
#include <functional>

class QWidget;

namespace ambrel {

// One setting-bearing control of the preferences window: the control, the setting it
// shows, its kind, the load step that fills it and its change handler. Resetting to the
// design state, the load's filling, connecting the handlers and Save's copy all walk one
// list of these, so a control is named once.
struct Binding {
    enum class Kind {
        Check, // a check box: "0" unchecked, "1" checked, "2" greyed
        List, // a drop-down list: the selected index, "-1" for none
        Slider, // a slider: its whole-number value; 100 at design
        Text, // a text box: its text unchanged
        Step, // no control of its own: a step of the load that does something else
    };

    Kind kind;
    QWidget* control = nullptr;
    SettingField field = nullptr;
    // The load's step that fills it, which orders the rows; a value the control rejects is
    // reported as "on line" this step, as the load's error messages have always said.
    int step = 0;
    // Runs when the control's value changes; empty: the change only enables Save.
    std::function<void()> onChange {};
    // Replaces the plain "set the control from its field" where the step is something else.
    std::function<void()> fill {};
    // While this answers true, Save leaves the setting as it is (the control shows
    // something other than the setting).
    std::function<bool()> keepsStored {};
    // Set when the load met a stored value the control rejects; Save then leaves the
    // setting as stored until the user changes the control.
    bool rejected = false;
};

namespace binding {

// The control back in its design state, without running its handler.
void reset(const Binding& row);
// Sets the control from the setting's text (its leading number, for all but text boxes);
// throws support::ProcedureError (380, "Invalid property value") for a value the control
// rejects. A change runs the control's handler.
void fill(const Binding& row, const QString& text);
// The control's value as the setting keeps it.
QString value(const Binding& row);
// Calls handler on every change of the control's value.
void onChange(const Binding& row, std::function<void()> handler);

} // namespace binding
} // namespace ambrel
