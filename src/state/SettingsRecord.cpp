#include "state/SettingsRecord.h"

#include "state/SettingsText.h"

#include <QtGlobal>

namespace ambrel {
namespace {

using R = SettingsRecord;

// Ranges for settings that are only compared as text, never used as numbers.
constexpr double kAny = 1e9;
// Window positions in pixels: far beyond any desktop, yet safely inside an int.
constexpr double kPosition = 1e6;

// The widget always starts visible: widgetHidden is never taken from the file.
constexpr SettingDefinition kTable[] = {
    { "startup", &R::startup, "1", true, -kAny, kAny },
    { "gaugeFunctions", &R::gaugeFunctions, "1", true, -kAny, kAny },
    { "tovinSelection", &R::tovinSelection, "0", true, -kAny, kAny },
    { "enableTooltips", &R::enableTooltips, "1", true, -kAny, kAny },
    { "enableBalloonTooltips", &R::enableBalloonTooltips, "1", true, -kAny, kAny },
    { "showTaskbar", &R::showTaskbar, "0", true, -kAny, kAny },
    // The face keeps its zoom within its own limits; this only keeps the number finite.
    { "gaugeSize", &R::gaugeSize, "25", true, 0, 100000 },
    { "scrollWheelDirection", &R::scrollWheelDirection, "1", true, -kAny, kAny },
    { "aspectHidden", &R::aspectHidden, "0", true, -kAny, kAny },
    { "widgetPosition", &R::widgetPosition, "0", true, -kAny, kAny },
    { "widgetLandscape", &R::widgetLandscape, "0", true, -kAny, kAny },
    { "widgetPortrait", &R::widgetPortrait, "0", true, -kAny, kAny },
    { "landscapeHoffset", &R::landscapeHoffset, nullptr, true, -kPosition, kPosition },
    { "landscapeYoffset", &R::landscapeYoffset, nullptr, true, -kPosition, kPosition },
    { "portraitHoffset", &R::portraitHoffset, nullptr, true, -kPosition, kPosition },
    { "portraitYoffset", &R::portraitYoffset, nullptr, true, -kPosition, kPosition },
    { "vLocationPercPrefValue", &R::vLocationPercPrefValue, nullptr, true, -kAny, kAny },
    { "hLocationPercPrefValue", &R::hLocationPercPrefValue, nullptr, true, -kAny, kAny },
    { "enableSounds", &R::enableSounds, "1", true, -kAny, kAny },
    { "debug", &R::debug, "0", true, -kAny, kAny },
    { "dblClickCommand", &R::dblClickCommand, nullptr, true, -kAny, kAny },
    { "openFile", &R::openFile, nullptr, true, -kAny, kAny },
    { "defaultEditor", &R::defaultEditor, nullptr, true, -kAny, kAny },
    { "prefsFont", &R::prefsFont, "times new roman", true, -kAny, kAny },
    // Points: what a font dialog offers; beyond it a tooltip alone takes gigabytes.
    { "prefsFontSize", &R::prefsFontSize, "8", true, 1, 72 },
    { "prefsFontItalics", &R::prefsFontItalics, "false", true, -kAny, kAny },
    // A colour number: red + 256 x green + 65536 x blue.
    { "prefsFontColour", &R::prefsFontColour, "0", true, 0, 16777215 },
    { "windowLevel", &R::windowLevel, "1", true, -kAny, kAny },
    { "preventDragging", &R::preventDragging, "0", true, -kAny, kAny },
    // Percent, as far down as the opacity slider goes: a face stored below that, or as no
    // number at all, would be drawn fully transparent and could never be found again.
    { "opacity", &R::opacity, "100", true, 20, 100 },
    { "widgetHidden", &R::widgetHidden, "0", false, -kAny, kAny },
    { "hidingTime", &R::hidingTime, "0", true, -kAny, kAny },
    { "ignoreMouse", &R::ignoreMouse, "0", true, -kAny, kAny },
    { "firstTimeRun", &R::firstTimeRun, "true", true, -kAny, kAny },
    { "maximiseFormX", &R::maximiseFormX, nullptr, true, -kPosition, kPosition },
    { "maximiseFormY", &R::maximiseFormY, nullptr, true, -kPosition, kPosition },
    { "lastSelectedTab", &R::lastSelectedTab, "general", true, -kAny, kAny },
    { "skinTheme", &R::skinTheme, "dark", true, -kAny, kAny },
};

// The order Save writes its keys in, as files written before hold them.
constexpr SettingField kSaveOrder[] = { &R::enableTooltips, &R::enableBalloonTooltips, &R::showTaskbar, &R::gaugeSize,
    &R::scrollWheelDirection, &R::gaugeFunctions, &R::tovinSelection, &R::aspectHidden, &R::widgetPosition,
    &R::widgetLandscape, &R::widgetPortrait, &R::prefsFont, &R::prefsFontSize, &R::prefsFontItalics,
    &R::prefsFontColour, &R::windowLevel, &R::preventDragging, &R::opacity, &R::widgetHidden, &R::hidingTime,
    &R::ignoreMouse, &R::startup, &R::enableSounds, &R::lastSelectedTab, &R::debug, &R::dblClickCommand, &R::openFile,
    &R::defaultEditor, &R::maximiseFormX, &R::maximiseFormY };

} // namespace

std::span<const SettingDefinition> settingsTable()
{
    return kTable;
}

const SettingDefinition* findSetting(const QString& key)
{
    for (const SettingDefinition& row : kTable)
        if (key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

const SettingDefinition& settingOf(SettingField field)
{
    for (const SettingDefinition& row : kTable)
        if (row.field == field)
            return row;
    // Every field of the record has its row; the table's test holds it so.
    Q_UNREACHABLE();
}

QString settingKey(SettingField field)
{
    return QString::fromLatin1(settingOf(field).key);
}

QString fSettingOrDefault(const SettingsRecord& record, SettingField field)
{
    const QString& value = record.*field;
    const char* fallback = settingOf(field).defaultValue;
    return value.isEmpty() && fallback ? QString::fromLatin1(fallback) : value;
}

bool isOn(const SettingsRecord& record, SettingField field)
{
    return record.*field == QLatin1String("1");
}

double fNumber(const SettingsRecord& record, SettingField field)
{
    return fNumber(field, record.*field);
}

double fNumber(SettingField field, const QString& text)
{
    const SettingDefinition& row = settingOf(field);
    return qBound(row.minimum, fVal(text), row.maximum);
}

std::span<const SettingField> saveOrder()
{
    return kSaveOrder;
}

} // namespace ambrel
