// Prints the key of every setting of the program, one a line, in the settings table's order,
// so the fault suite spoils every key the program knows, however many it gains.
#include "state/SettingsRecord.h"

#include <cstdio>

int main()
{
    for (const ambrel::SettingDefinition& row : ambrel::settingsTable())
        std::printf("%s\n", row.key);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
