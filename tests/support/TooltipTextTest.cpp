#include "support/TooltipText.h"

#include "fixtures/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Ten different words of nine letters with single blanks between them: 99 characters.
QString tenWords()
{
    QStringList words;
    for (char c = 'a'; c < 'a' + 10; ++c)
        words.append(QString(9, QLatin1Char(c)));
    return words.join(QLatin1Char(' '));
}

QStringList lines(const QString& text)
{
    return text.split(QStringLiteral("\r\n"));
}

struct WrapCase {
    const char* name;
    QString text;
    int wrap;
    QStringList expectedLines;
    int expectedWrap;
};

class FormatTooltipText : public testing::TestWithParam<WrapCase> { };

TEST_P(FormatTooltipText, WrapsAsExpected)
{
    const WrapCase& c = GetParam();
    QString text = c.text;
    int wrap = c.wrap;
    support::FormatTooltipText(text, wrap);
    EXPECT_EQ(lines(text), c.expectedLines);
    EXPECT_EQ(wrap, c.expectedWrap);
}

const QString kWords = tenWords();
const QString k120 = QString(120, QLatin1Char('x'));

INSTANTIATE_TEST_SUITE_P(Cases, FormatTooltipText,
    testing::Values(
        // Broken at the last blank within the length; the blank itself goes.
        WrapCase { "TwoLinesAt50", kWords, 50, { kWords.left(49), kWords.mid(50) }, 50 },
        // A length below 40 is raised to 40, and handed back so.
        WrapCase { "RaisedTo40", kWords, 10, { kWords.left(39), kWords.mid(40, 39), kWords.mid(80) }, 40 },
        // Without blanks the line is cut hard at the length.
        WrapCase { "HardCuts", k120, 50, { k120.left(50), k120.left(50), k120.left(20) }, 50 },
        // A blank right after the length still counts as within it.
        WrapCase { "BlankJustAfterTheLength", QString(40, 'a') + ' ' + QString(10, 'b'), 40,
            { QString(40, 'a'), QString(10, 'b') }, 40 },
        // Existing line breaks are kept and only the long line is wrapped.
        WrapCase { "OnlyLongLinesWrap", kWords + "\r\nshort", 50, { kWords.left(49), kWords.mid(50), "short" }, 50 },
        // A lone LF is no line break: the line is cut across it.
        WrapCase { "LoneLineFeedIsText", QString(30, 'a') + '\n' + QString(30, 'b'), 40,
            { QString(30, 'a') + '\n' + QString(9, 'b'), QString(21, 'b') }, 40 },
        // A text no longer than the length is never changed.
        WrapCase { "ExactlyTheLength", QString(50, 'x'), 50, { QString(50, 'x') }, 50 },
        WrapCase { "ShortWithLineBreaks", "first line\r\nsecond line", 40, { "first line", "second line" }, 40 },
        WrapCase { "ShortLinesButLongTotal", QString(30, 'a') + "\r\n" + QString(30, 'b'), 40,
            { QString(30, 'a'), QString(30, 'b') }, 40 },
        // A length of 0 leaves everything alone.
        WrapCase { "ZeroLeavesIt", k120, 0, { k120 }, 0 }),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(FormatTooltipTextShort, TextWithinTheLengthKeepsEveryCharacter)
{
    // Blanks at the ends and a CR LF pair in a text that fits are left exactly.
    const QString original = QStringLiteral("  two\r\nlines  ");
    QString text = original;
    int wrap = 40;
    support::FormatTooltipText(text, wrap);
    EXPECT_EQ(text, original);
}

} // namespace
