#pragma once

#include "state/SettingsRecord.h"

#include <QString>
#include <cstdint>

namespace ambrel {

// The program-wide state, named as the program names its globals. initialiseGlobalVars
// gives every member its start value; a reload does it again.
struct Globals {
    QString gblFolderSuffix;
    QString gblSettingsSection;
    QString gblSettingsDir;
    QString gblSettingsFile;
    SettingsRecord settings;

    int32_t gblStoreThemeColour = 0;

    int32_t gblScreenTwipsPerPixelX = 0;
    int32_t gblScreenTwipsPerPixelY = 0;
    int32_t gblScreenWidthTwips = 0;
    int32_t gblScreenHeightTwips = 0;
    int32_t gblScreenWidthPixels = 0;
    int32_t gblScreenHeightPixels = 0;
    int32_t gblOldScreenWidthPixels = 0;
    int32_t gblOldScreenHeightPixels = 0;
    QString gblAspectRatio;

    bool gblShiftPressed = false;
    int16_t gblMinutesToHide = 0;
    int16_t gblRevealTicks = 0;

    QString gblUnhide;
    QString gblPrefsFormXPos;
    QString gblPrefsFormYPos;
};

} // namespace ambrel
