#pragma once

#include <QString>

namespace ambrel {

class Context;

// The per-user configuration folder without a trailing "/"; "" when it cannot be found.
// Only 26, the roaming application-data folder, is known.
QString fSpecialFolder(Context& ctx, int csidl);

// Finds the settings folder and file and creates them when they are missing.
void getToolSettingsFile(Context& ctx);

// Fills the settings record from the file; a missing file leaves every field as it is.
void readSettingsFile(Context& ctx, const QString& section, const QString& file);

// Gives every empty field that has a default its default.
void validateInputs(Context& ctx);

} // namespace ambrel
