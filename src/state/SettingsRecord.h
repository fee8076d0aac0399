#pragma once

#include <QString>
#include <span>

namespace ambrel {

// Every setting of the program as text, each field named exactly as its key in settings.ini.
struct SettingsRecord {
    QString startup;
    QString gaugeFunctions;
    QString tovinSelection;
    QString enableTooltips;
    QString enableBalloonTooltips;
    QString showTaskbar;
    QString gaugeSize;
    QString scrollWheelDirection;
    QString aspectHidden;
    QString widgetPosition;
    QString widgetLandscape;
    QString widgetPortrait;
    QString landscapeHoffset;
    QString landscapeYoffset;
    QString portraitHoffset;
    QString portraitYoffset;
    QString vLocationPercPrefValue;
    QString hLocationPercPrefValue;
    QString enableSounds;
    QString debug;
    QString dblClickCommand;
    QString openFile;
    QString defaultEditor;
    QString prefsFont;
    QString prefsFontSize;
    QString prefsFontItalics;
    QString prefsFontColour;
    QString windowLevel;
    QString preventDragging;
    QString opacity;
    QString widgetHidden;
    QString hidingTime;
    QString ignoreMouse;
    QString firstTimeRun;
    QString maximiseFormX;
    QString maximiseFormY;
    QString lastSelectedTab;
    QString skinTheme;
};

// A field of the record; the table below knows its key.
using SettingField = QString SettingsRecord::*;

// One row per key: the table that reading, filling defaults, numbers and saving walk.
struct SettingDefinition {
    const char* key;
    SettingField field;
    const char* defaultValue; // nullptr: the field stays empty
    bool readFromFile; // false: reading sets the field to its default instead
    // The range a number taken from the field is brought into where it is used, so that a
    // hand-edited file can never ask for a giant font or a position no screen has.
    double minimum;
    double maximum;
};

std::span<const SettingDefinition> settingsTable();

// The row of a key, matched without regard to case; nullptr for keys outside the record.
const SettingDefinition* findSetting(const QString& key);
// The row of a field (every field has one).
const SettingDefinition& settingOf(SettingField field);
// The key of a field, as the file spells it.
QString settingKey(SettingField field);

// The setting's text, or its default while it is empty (before the defaults are filled in).
QString fSettingOrDefault(const SettingsRecord& record, SettingField field);

// Whether a check-box setting is on: it holds "1" (a greyed box's "2" is not).
bool isOn(const SettingsRecord& record, SettingField field);

// The number a setting holds, read leniently (as fVal does) and brought into its range.
double fNumber(const SettingsRecord& record, SettingField field);
// The same for a text that holds the setting's value (one read straight from the file).
double fNumber(SettingField field, const QString& text);

// Keys of the same section outside the record: the request of a second copy to show the
// widget, and the preferences window's place in twips.
namespace keys {
inline constexpr const char* unhide = "unhide";
inline constexpr const char* formXPos = "formXPos";
inline constexpr const char* formYPos = "formYPos";
} // namespace keys

// The keys Save writes, in the order it writes them.
std::span<const SettingField> saveOrder();

} // namespace ambrel
