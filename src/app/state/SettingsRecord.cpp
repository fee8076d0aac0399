/*
 * Holds the table of the program's settings, one row for each of the 38 fields of SettingsRecord.
 * Each row gives the key's text, a pointer to its field, its default text, whether reading takes
 * it from the file, and whether saving writes it. Code that reads, fills defaults or saves walks
 * these rows through settingsTable() instead of naming each field. findSetting() turns a key's
 * text into its row.
 */
#include "app/state/SettingsRecord.h"

#include <array>

namespace ambrel {
namespace {

using R = SettingsRecord;

// The widget always starts visible: widgetHidden is never taken from the file.
constexpr std::array<SettingDefinition, 38> kTable { {
    { "startup", &R::startup, "1", true, true },
    { "gaugeFunctions", &R::gaugeFunctions, "1", true, true },
    { "tovinSelection", &R::tovinSelection, "0", true, true },
    { "enableTooltips", &R::enableTooltips, "1", true, true },
    { "enableBalloonTooltips", &R::enableBalloonTooltips, "1", true, true },
    { "showTaskbar", &R::showTaskbar, "0", true, true },
    { "gaugeSize", &R::gaugeSize, "25", true, true },
    { "scrollWheelDirection", &R::scrollWheelDirection, "1", true, true },
    { "aspectHidden", &R::aspectHidden, "0", true, true },
    { "widgetPosition", &R::widgetPosition, "0", true, true },
    { "widgetLandscape", &R::widgetLandscape, "0", true, true },
    { "widgetPortrait", &R::widgetPortrait, "0", true, true },
    { "landscapeHoffset", &R::landscapeHoffset, nullptr, true, false },
    { "landscapeYoffset", &R::landscapeYoffset, nullptr, true, false },
    { "portraitHoffset", &R::portraitHoffset, nullptr, true, false },
    { "portraitYoffset", &R::portraitYoffset, nullptr, true, false },
    { "vLocationPercPrefValue", &R::vLocationPercPrefValue, nullptr, true, false },
    { "hLocationPercPrefValue", &R::hLocationPercPrefValue, nullptr, true, false },
    { "enableSounds", &R::enableSounds, "1", true, true },
    { "debug", &R::debug, "0", true, true },
    { "dblClickCommand", &R::dblClickCommand, nullptr, true, true },
    { "openFile", &R::openFile, nullptr, true, true },
    { "defaultEditor", &R::defaultEditor, nullptr, true, true },
    { "prefsFont", &R::prefsFont, "times new roman", true, true },
    { "prefsFontSize", &R::prefsFontSize, "8", true, true },
    { "prefsFontItalics", &R::prefsFontItalics, "false", true, true },
    { "prefsFontColour", &R::prefsFontColour, "0", true, true },
    { "windowLevel", &R::windowLevel, "1", true, true },
    { "preventDragging", &R::preventDragging, "0", true, true },
    { "opacity", &R::opacity, "100", true, true },
    { "widgetHidden", &R::widgetHidden, "0", false, true },
    { "hidingTime", &R::hidingTime, "0", true, true },
    { "ignoreMouse", &R::ignoreMouse, "0", true, true },
    { "firstTimeRun", &R::firstTimeRun, "true", true, false },
    { "maximiseFormX", &R::maximiseFormX, nullptr, true, true },
    { "maximiseFormY", &R::maximiseFormY, nullptr, true, true },
    { "lastSelectedTab", &R::lastSelectedTab, "general", true, true },
    { "skinTheme", &R::skinTheme, "dark", true, false },
} };

} // namespace

// Hands out a view of the static array, so the span stays valid for the program's whole run and
// callers may keep it.
std::span<const SettingDefinition> settingsTable()
{
    return kTable;
}

const SettingDefinition* findSetting(const QString& key)
{
    // A straight pass over all rows with a case-insensitive compare: "OPACITY" and "opacity" both
    // find the opacity row. No two keys differ only by case, so at most one row can match.
    for (const SettingDefinition& row : kTable)
        if (key.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return &row;
    // Keys that match no row land here; callers must check for nullptr before using field or
    // defaultValue.
    return nullptr;
}

} // namespace ambrel
