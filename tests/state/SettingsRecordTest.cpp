/*
 * Tests the settings layer in two groups. The plain tests cover the lenient text-to-number reader
 * and the number formats. They also cover the table of setting definitions (keys, defaults, order,
 * one row for each record field, lookup by key), the save order, the per-field clamping of numbers
 * and the on/off reading of check boxes. The ProgramFixture tests drive a running program:
 * writeSettings() before start() seeds the file that start() reads, and settings(), ctx(), face()
 * and settingsBytes() are used only after start().
 */
#include "fixtures/ProgramFixture.h"
#include "state/SettingsStore.h"
#include "state/SettingsText.h"
#include "widget/cwTovin.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace testsupport;

namespace {

// The cases show fVal skips leading blanks and reads the longest number that starts there, giving
// 0 when none does. "  12abc" gives 12, "1e" gives 1 because the exponent has no digits, and "- 3"
// gives 0 because a blank parts the sign from its digits.
TEST(SettingsText, LenientNumbers)
{
    struct Case {
        const char* text;
        double value;
    };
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

// fGeneralNumber prints at most 15 significant digits with no trailing zeros. fPositionText is the
// same text with one leading blank for a number that is not negative; -5 gets none.
TEST(SettingsText, GeneralNumberAndPositionFormats)
{
    struct Case {
        double value;
        const char* general;
        const char* position;
    };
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

// The keys that settings files hold today, with their defaults, in the table's order; a key
// added later comes after them.
TEST(SettingsTable, BeginsWithTheseKeysWithTheseDefaultsInThisOrder)
{
    struct Key {
        const char* key;
        const char* defaultValue; // nullptr: none
    };
    const Key expected[] = {
        { "startup", "1" },
        { "gaugeFunctions", "1" },
        { "tovinSelection", "0" },
        { "enableTooltips", "1" },
        { "enableBalloonTooltips", "1" },
        { "showTaskbar", "0" },
        { "gaugeSize", "25" },
        { "scrollWheelDirection", "1" },
        { "aspectHidden", "0" },
        { "widgetPosition", "0" },
        { "widgetLandscape", "0" },
        { "widgetPortrait", "0" },
        { "landscapeHoffset", nullptr },
        { "landscapeYoffset", nullptr },
        { "portraitHoffset", nullptr },
        { "portraitYoffset", nullptr },
        { "vLocationPercPrefValue", nullptr },
        { "hLocationPercPrefValue", nullptr },
        { "enableSounds", "1" },
        { "debug", "0" },
        { "dblClickCommand", nullptr },
        { "openFile", nullptr },
        { "defaultEditor", nullptr },
        { "prefsFont", "times new roman" },
        { "prefsFontSize", "8" },
        { "prefsFontItalics", "false" },
        { "prefsFontColour", "0" },
        { "windowLevel", "1" },
        { "preventDragging", "0" },
        { "opacity", "100" },
        { "widgetHidden", "0" },
        { "hidingTime", "0" },
        { "ignoreMouse", "0" },
        { "firstTimeRun", "true" },
        { "maximiseFormX", nullptr },
        { "maximiseFormY", nullptr },
        { "lastSelectedTab", "general" },
        { "skinTheme", "dark" },
    };
    // The size is checked with ASSERT_GE, not equality, so keys appended to the table later do not
    // fail this test.
    const auto table = ambrel::settingsTable();
    // ASSERT stops the test before the loop could index past a table shorter than the list.
    ASSERT_GE(table.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_STREQ(table[i].key, expected[i].key);
        // A row without a default must hold a null pointer; an empty string there fails.
        if (expected[i].defaultValue)
            EXPECT_STREQ(table[i].defaultValue, expected[i].defaultValue);
        else
            EXPECT_EQ(table[i].defaultValue, nullptr);
    }
}

// One row for every field of the record, each field and each key once, whatever was added.
TEST(SettingsTable, HasOneRowForEachFieldOfTheRecord)
{
    const auto table = ambrel::settingsTable();
    // The record may hold only QString fields, one for each row. A record of 40 QStrings needs
    // exactly 40 rows, and a field of another type, or one without a row, changes the size and
    // fails here.
    ASSERT_EQ(sizeof(ambrel::SettingsRecord), table.size() * sizeof(QString));
    std::vector<ambrel::SettingField> fields;
    for (const ambrel::SettingDefinition& row : table) {
        SCOPED_TRACE(row.key);
        // Each field is counted before it is pushed, so a field listed by two rows fails on its
        // second row.
        EXPECT_EQ(std::count(fields.begin(), fields.end(), row.field), 0);
        fields.push_back(row.field);
        // The key is uppercased before lookup, so findSetting must ignore case and return a
        // pointer into the table itself, not a copy.
        EXPECT_EQ(ambrel::findSetting(QString::fromLatin1(row.key).toUpper()), &row);
        EXPECT_EQ(ambrel::settingKey(row.field), QLatin1String(row.key));
    }
}

// The save order differs from the table order and leaves out eight of the table's first 38 keys:
// the four offsets, the two location percentages, firstTimeRun and skinTheme.
TEST(SettingsTable, SaveWritesThirtyKeysInThisOrder)
{
    const char* expected[] = { "enableTooltips", "enableBalloonTooltips", "showTaskbar", "gaugeSize",
        "scrollWheelDirection", "gaugeFunctions", "tovinSelection", "aspectHidden", "widgetPosition", "widgetLandscape",
        "widgetPortrait", "prefsFont", "prefsFontSize", "prefsFontItalics", "prefsFontColour", "windowLevel",
        "preventDragging", "opacity", "widgetHidden", "hidingTime", "ignoreMouse", "startup", "enableSounds",
        "lastSelectedTab", "debug", "dblClickCommand", "openFile", "defaultEditor", "maximiseFormX", "maximiseFormY" };
    const auto order = ambrel::saveOrder();
    ASSERT_EQ(order.size(), std::size(expected));
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(ambrel::settingKey(order[i]), QLatin1String(expected[i])) << "position " << i;
}

// The cases show clamping per field. prefsFontSize goes into 1 to 72 and keeps fractions. opacity
// goes into 20 to 100, and text that is no number also gives 20. Positions and offsets go into
// plus or minus 1e6, and a non-number offset gives 0.
TEST(SettingsTable, NumbersAreBroughtIntoTheRangeTheyAreUsedIn)
{
    using R = ambrel::SettingsRecord;
    struct Case {
        ambrel::SettingField field;
        const char* text;
        double number;
    };
    const Case cases[] = {
        { &R::prefsFontSize, "8", 8 },
        { &R::prefsFontSize, "2000", 72 },
        { &R::prefsFontSize, "0", 1 },
        { &R::prefsFontSize, "10.5", 10.5 },
        { &R::opacity, "500", 100 },
        { &R::opacity, "-3", 20 },
        { &R::opacity, "abc", 20 },
        { &R::prefsFontColour, "99999999999", 16777215 },
        { &R::maximiseFormX, " 412", 412 },
        { &R::maximiseFormX, "99999999999", 1e6 },
        { &R::maximiseFormY, "-1e300", -1e6 },
        { &R::landscapeHoffset, "1e300", 1e6 },
        { &R::portraitYoffset, "abc", 0 },
        // The face keeps the zoom within its own limits; 500 is handed on as it is.
        { &R::gaugeSize, "500", 500 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ambrel::settingKey(c.field).toStdString()) + "=" + c.text);
        ambrel::SettingsRecord record;
        // The text is written through the pointer to member into a fresh record, so only that
        // field differs from a default record.
        record.*c.field = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(ambrel::fNumber(record, c.field), c.number);
    }
}

class SettingsRecordStore : public ProgramFixture { };

TEST_F(SettingsRecordStore, StoreSetsTheFieldAndWritesItsKey)
{
    start();
    // store() both sets the field and rewrites the settings file; the line check below needs a
    // newline on each side, so the key must sit on a line of its own.
    ctx().store(&ambrel::SettingsRecord::prefsFontColour, QStringLiteral("255"));
    EXPECT_EQ(settings().prefsFontColour, "255");
    // Keys match without regard to case; the file spells the key as the table does.
    EXPECT_TRUE(settingsBytes().contains("\nprefsFontColour=255\n")) << settingsBytes().constData();
}

TEST_F(SettingsRecordStore, EveryKeyReadsIntoItsFieldExceptWidgetHidden)
{
    QByteArray lines;
    for (const ambrel::SettingDefinition& row : ambrel::settingsTable())
        lines += QByteArray(row.key) + "=v_" + row.key + "\n";
    writeSettings(lines);
    start();
    for (const ambrel::SettingDefinition& row : ambrel::settingsTable()) {
        SCOPED_TRACE(row.key);
        // Rows whose readFromFile is false are expected to keep "0" rather than the file's value.
        const QString expected = row.readFromFile ? QStringLiteral("v_") + QLatin1String(row.key) : QStringLiteral("0");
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
    // Reading a path that does not exist must leave every field untouched rather than resetting it
    // to defaults.
    ambrel::readSettingsFile(ctx(), ctx().g.gblSettingsSection, config.filePath(QStringLiteral("nowhere.ini")));
    EXPECT_EQ(settings().gaugeSize, "77");
}

// validateInputs gives a default only to an empty field. opacity regains "100", openFile has no
// default and stays empty, and the out-of-range "7" is kept.
TEST_F(SettingsRecordStore, ValidateInputsFillsOnlyEmptyFields)
{
    start();
    settings().windowLevel = QStringLiteral("7");
    settings().opacity.clear();
    settings().openFile.clear();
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
    // F5 reloads the settings. processEvents lets the key press be handled before the checks.
    keyPress(Qt::Key_F5);
    processEvents();
    EXPECT_EQ(settings().gaugeSize, "60");
    // The face receives the percentages divided by 100: gaugeSize 60 gives zoom 0.6, and opacity
    // 40 gives 0.4.
    EXPECT_DOUBLE_EQ(face().Zoom(), 0.6);
    EXPECT_DOUBLE_EQ(face().opacity(), 0.4);
    // The rewritten file begins with the section header and keeps the hand-written comment line
    // from the file.
    EXPECT_TRUE(settingsBytes().startsWith("[Software\\Ambrel]\n; kept by hand\n"));
}

} // namespace

namespace {

// A check box is on only when its setting holds "1": a greyed box ("2"), a blank before the
// number or a word is not.
TEST(SettingsTable, ACheckBoxSettingIsOnOnlyAtOne)
{
    const std::pair<const char*, bool> cases[] = {
        { "1", true },
        { "0", false },
        { "2", false },
        { "", false },
        { " 1", false },
        { "true", false },
    };
    // One record is reused, and each case overwrites enableSounds before the check.
    ambrel::SettingsRecord record;
    for (const auto& [text, on] : cases) {
        SCOPED_TRACE(text);
        record.enableSounds = QString::fromLatin1(text);
        EXPECT_EQ(ambrel::isOn(record, &ambrel::SettingsRecord::enableSounds), on);
    }
}

} // namespace
