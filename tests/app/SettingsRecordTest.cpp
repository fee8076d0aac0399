/*
 * Tests the settings record from two sides: the text helpers that turn stored strings into numbers
 * and back, and the store that reads the settings file into a SettingsRecord through
 * settingsTable. The key test writes one line per table row with a value built from its key,
 * starts the program through ProgramFixture and reads each field back through the row's member
 * pointer, so a new row is covered without changing the test. Other cases cover a missing file,
 * filling empty fields and F5 reading the file again.
 */
#include "app/state/SettingsStore.h"
#include "app/state/SettingsText.h"
#include "support/ProgramFixture.h"
#include "widget/cwTovin.h"

#include <cmath>
#include <limits>

using namespace testsupport;

namespace {

TEST(SettingsText, LenientNumbers)
{
    struct Case {
        const char* text;
        double value;
    };
    // fVal reads the longest number at the start after blanks and gives 0 when none is there. "
    // 12abc" gives 12, "1e" stops before the bare exponent mark and gives 1, and "- 3" gives 0
    // because the sign must touch its digits.
    const Case cases[] = {
        { " 412", 412 },
        { "-5", -5 },
        { "27.5", 27.5 },
        { "  12abc", 12 },
        { "abc", 0 },
        { "", 0 },
        { ".5", 0.5 },
        { "1e3", 1000 },
        { "1e", 1 },
        { "- 3", 0 },
        { "+7", 7 },
        { "3.", 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ambrel::fVal(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(SettingsText, GeneralNumberAndPositionFormats)
{
    struct Case {
        double value;
        const char* general;
        const char* position;
    };
    // fPositionText is the general format with a blank before values that are not negative: 412
    // becomes " 412", -5 stays "-5". Fifteen significant digits are kept, so 1/3 prints as
    // 0.333333333333333.
    const Case cases[] = {
        { 412, "412", " 412" },
        { -5, "-5", "-5" },
        { 0, "0", " 0" },
        { 27.5, "27.5", " 27.5" },
        // A zoom of 0.27 reached by adding 0.02 to 0.25 prints as 27, not 27.000000000000004.
        { (0.25 + 0.02) * 100, "27", " 27" },
        { 1.0 / 3, "0.333333333333333", " 0.333333333333333" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        EXPECT_EQ(ambrel::fGeneralNumber(c.value), QString::fromLatin1(c.general));
        EXPECT_EQ(ambrel::fPositionText(c.value), QString::fromLatin1(c.position));
    }
}

class SettingsRecordStore : public ProgramFixture { };

TEST_F(SettingsRecordStore, EveryKeyReadsIntoItsFieldExceptWidgetHidden)
{
    // Each line is key=v_key, so a value that lands in the wrong field names the key it came from.
    QByteArray lines;
    for (const ambrel::SettingDefinition& row : ambrel::settingsTable())
        lines += QByteArray(row.key) + "=v_" + row.key + "\n";
    writeSettings(lines);
    start();
    for (const ambrel::SettingDefinition& row : ambrel::settingsTable()) {
        SCOPED_TRACE(row.key);
        // Rows with readFromFile false keep their start value, expected as "0".
        const QString expected = row.readFromFile ? QStringLiteral("v_") + QLatin1String(row.key) : QStringLiteral("0");
        // row.field is a pointer to a QString member, applied with .* to the live record.
        EXPECT_EQ(settings().*row.field, expected);
    }
    // The keys' names as the file spells them, field by field.
    EXPECT_EQ(settings().maximiseFormX, "v_maximiseFormX");
    EXPECT_EQ(settings().prefsFontColour, "v_prefsFontColour");
    EXPECT_EQ(settings().vLocationPercPrefValue, "v_vLocationPercPrefValue");
    EXPECT_EQ(settings().tovinSelection, "v_tovinSelection");
    EXPECT_EQ(settings().scrollWheelDirection, "v_scrollWheelDirection");
}

TEST_F(SettingsRecordStore, MissingFileLeavesTheRecordAsItWas)
{
    start();
    settings().gaugeSize = QStringLiteral("77");
    // A path that does not exist: the field set just before must survive, so a missing file
    // neither clears nor defaults anything.
    ambrel::readSettingsFile(ctx(), ctx().g.gblSettingsSection, config.filePath(QStringLiteral("nowhere.ini")));
    EXPECT_EQ(settings().gaugeSize, "77");
}

TEST_F(SettingsRecordStore, ValidateInputsFillsOnlyEmptyFields)
{
    start();
    settings().windowLevel = QStringLiteral("7");
    settings().opacity.clear();
    settings().openFile.clear();
    // validateInputs only fills empty fields. opacity gets "100", a present but out-of-range
    // windowLevel is kept, and openFile stays empty after it.
    ambrel::validateInputs(ctx());
    EXPECT_EQ(settings().windowLevel, "7"); // out of range stays for its reader to handle
    EXPECT_EQ(settings().opacity, "100");
    EXPECT_TRUE(settings().openFile.isEmpty());
}

TEST_F(SettingsRecordStore, ReloadReadsTheFileAnewAndKeepsOtherKeysOfTheFile)
{
    writeSettings("; kept by hand\ngaugeSize=30\nfirstTimeRun=false\n");
    start();
    EXPECT_EQ(settings().gaugeSize, "30");
    writeSettings("; kept by hand\ngaugeSize=60\nopacity=40\nfirstTimeRun=false\n");
    // F5 asks for the reload and processEvents lets it run. gaugeSize 60 then shows as zoom 0.6,
    // opacity 40 as 0.4, and the file keeps its section header followed by the hand-written
    // comment line.
    keyPress(Qt::Key_F5);
    processEvents();
    EXPECT_EQ(settings().gaugeSize, "60");
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.6);
    EXPECT_DOUBLE_EQ(face().opacity(), 0.4);
    EXPECT_TRUE(settingsBytes().startsWith("[Software\\Ambrel]\n; kept by hand\n"));
}

} // namespace
