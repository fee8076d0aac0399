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

// One row per key: the table that reading, filling defaults and saving walk.
struct SettingDefinition {
    const char* key;
    QString SettingsRecord::*field;
    const char* defaultValue; // nullptr: the field stays empty
    bool readFromFile; // false: reading sets the field to its default instead
    bool writtenBySave; // whether saving the preferences writes the key
};

std::span<const SettingDefinition> settingsTable();

// The row of a key, matched without regard to case; nullptr for keys outside the record.
const SettingDefinition* findSetting(const QString& key);

} // namespace ambrel
