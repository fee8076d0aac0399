#include "prefs/Descriptions.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace ambrel {
namespace {

// One control: its object name, the note that describes it (none: its tooltip does), a
// description of its own where it has neither, and a name where its caption says nothing.
// The others are named by their captions or by the labels beside them (a list, by its label
// through the "labelled by" relation and by its value).
struct Description {
    const char* control;
    const char* note = nullptr;
    const char* text = nullptr;
    const char* name = nullptr;
};

const Description kDescriptions[] = {
    { "chkGenStartup", "lblGenStartupNote" },
    { "chkGaugeFunctions", "lblGaugeFunctionsNote" },
    { "chkEnableTooltips" },
    { "chkEnableBalloonTooltips" },
    { "chkShowTaskbar" },
    { "sliGaugeSize", "lblGaugeSizeNote" },
    { "cmbScrollWheelDirection", "lblScrollWheelDirectionNote" },
    { "txtPrefsFont" },
    { "txtPrefsFontSize" },
    { "btnPrefsFont", "lblPrefsFontNote" },
    { "chkEnableSounds", "lblEnableSoundsNote" },
    { "cmbAspectHidden", "lblPositionWarning" },
    { "cmbWidgetPosition" },
    { "cmbWidgetLandscape" },
    { "txtLandscapeHoffset" },
    { "txtLandscapeVoffset" },
    { "cmbWidgetPortrait" },
    { "txtPortraitHoffset" },
    { "txtPortraitYoffset" },
    { "chkPreventDragging", "lblPreventDraggingNote" },
    { "cmbDebug" },
    { "txtDblClickCommand", "lblDblClickCommandNote" },
    { "txtOpenFile", "lblOpenFileNote" },
    { "btnOpenFile", nullptr, nullptr, "Choose the file to open\u2026" },
    { "txtDefaultEditor", "lblDefaultEditorNote" },
    { "btnDefaultEditor", nullptr, nullptr, "Choose the project file\u2026" },
    { "cmbWindowLevel" },
    { "chkIgnoreMouse", "lblIgnoreMouseNote" },
    { "sliOpacity" },
    { "chkWidgetHidden", nullptr, "Hides the widget now, for the time chosen below." },
    { "cmbHidingTime", "lblHidingTimeNote" },
};

} // namespace

void describeControls(QWidget& window, const std::function<void(bool on)>& setTooltips, bool tooltipsOn)
{
    setTooltips(true);
    for (const Description& row : kDescriptions) {
        auto* control = window.findChild<QWidget*>(QLatin1String(row.control));
        if (!control)
            continue;
        const auto* note = row.note ? window.findChild<QLabel*>(QLatin1String(row.note)) : nullptr;
        if (note)
            control->setAccessibleDescription(note->text());
        else if (row.text)
            control->setAccessibleDescription(QString::fromUtf8(row.text));
        else
            control->setAccessibleDescription(control->toolTip());
        if (row.name)
            control->setAccessibleName(QString::fromUtf8(row.name));
    }
    setTooltips(tooltipsOn);
}

} // namespace ambrel
