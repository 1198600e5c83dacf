/*
 * Pins down the text, number and date helpers by example. Most tests run a table of inputs with
 * their exact results, chosen at the borders: split surrogate pairs, halves, overflow, and times
 * before 1970.
 */
#include "base/text.h"

#include <cmath>

#include "base/date_time.h"
#include "base/format.h"
#include "base/numbers.h"
#include "support/helpers.h"

namespace hollin {
namespace {

// The text has 1 + 1 + 2 + 1 = 5 UTF-16 units but 4 code points. A slice that ends within the
// emoji's pair gets U+FFFD for the half, while cutting to a length drops the whole emoji. The
// slice from 3 with 3 units would end at 6, past the end.
TEST(Text, CountsAndCutsByUnitAndMendsBadBytes) {
    const std::string text = "a中😀b";
    EXPECT_EQ(utf16Length(text), 5);
    EXPECT_EQ(codePointCount(text), 4);
    EXPECT_EQ(sliceUtf16(text, 1, 3), "中😀");
    EXPECT_EQ(sliceUtf16(text, 1, 2), "中\uFFFD");
    EXPECT_THROW(sliceUtf16(text, 3, 3), IndexError);
    EXPECT_EQ(cutToUtf16Length(text, 3), "a中");
    // 0xFF never occurs in UTF-8, and 0xE4 opens a sequence of three bytes that is cut short here.
    EXPECT_EQ(toValidUtf8("x\xFFy\xE4"), "x\uFFFDy\uFFFD");
}

// Exactly 200 units stay whole. With 199 letters and an emoji, the limit falls within the pair, so
// only 199 units are quoted, but the length given is still the full 201.
TEST(Text, AnExcerptQuotesAtMost200UnitsAndThenGivesTheLength) {
    const std::string a199(199, 'a');
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"", "\"\""},
        {"a b", "\"a b\""},
        {a199 + "a", "\"" + a199 + "a\""},
        {a199 + "ab", "\"" + a199 + "a...\" (201 characters)"},
        {a199 + "😀", "\"" + a199 + "...\" (201 characters)"},
        {a199 + "中😀", "\"" + a199 + "中...\" (202 characters)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quotedExcerptOf(c.text), c.quoted) << c.text;
        EXPECT_EQ(excerptOf(c.text), replaceAll(c.quoted, "\"", "")) << c.text;
    }
}

// "Ä" and "ä" differ, since letters outside ASCII are not folded.
TEST(Text, LetterCaseIsIgnoredForTheLettersAToZAlone) {
    const struct {
        std::string_view text;
        std::string_view other;
        bool equal;
        bool starts;
        bool ends;
    } cases[] = {
        {"Access_Token", "ACCESS_token", true, true, true},
        {"%3d", "%3D", true, true, true},
        {"ÄB", "äb", false, false, false},
        {"secret=x", "SECRET", false, true, false},
        {"app_Secret", "SECRET", false, false, true},
        {"code", "codes", false, false, false},
        {"", "", true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equalsIgnoringCase(c.text, c.other), c.equal) << c.text << " = " << c.other;
        EXPECT_EQ(startsWithIgnoringCase(c.text, c.other), c.starts) << c.text << " starts " << c.other;
        EXPECT_EQ(endsWithIgnoringCase(c.text, c.other), c.ends) << c.text << " ends " << c.other;
    }
}

TEST(Text, SplitsTrimsAndEscapes) {
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(splitAtAny(". a.b ", ". ", EmptyParts::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(trim("\u3000 a b\r\n"), "a b");
    EXPECT_EQ(escapeUrl("a b&中-~"), "a%20b%26%E4%B8%AD-~");
    // Escapes that are not two hex digits stay as they are, and the good ones around them are
    // still decoded.
    EXPECT_EQ(unescapeUrl("%e4%B8%AD%2%zz%41"), "中%2%zzA");
}

// The double nearest to 1.005 lies just below it and still gives 1.01, so the rounding goes by the
// decimal digits. A value that rounds to zero loses its minus sign, and -1 in hex is taken as 32
// bits.
TEST(Numbers, PatternsRoundHalvesAwayFromZero) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.125, "0.00", "0.13"},   {-2.5, "0", "-3"},
        {1.005, "0.00", "1.01"},   {9.999, "0.00", "10.00"},
        {-0.001, "0.00", "0.00"},  {1.5, "0.##", "1.5"},
        {7, "00", "07"},           {1234567.5, "N0", "1,234,568"},
        {1e-7, "F7", "0.0000001"}, {1e21, "0", "1000000000000000000000"},
        {2.26, "0.0MB", "2.3MB"},  {255, "X4", "00FF"},
        {-1, "x", "ffffffff"},     {NAN, "0.00", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.pattern;
    }
}

// Doubled braces stand for one, so "{{{0:0.0}}}" becomes "{0.3}". The float 0.1f prints as 0.1,
// without the digits that widening it to a double would show.
TEST(Numbers, CompositeFormatsFillOrRefuse) {
    EXPECT_EQ(formatText("{1}{{{0:0.0}}} {2} {3}", 0.25f, "中", true, 0.1f), "中{0.3} True 0.1");
    for (const char* format : {"{1}", "{", "}", "{-1}", "{a}"}) {
        EXPECT_THROW(formatText(format, 1), FormatError) << format;
    }
}

TEST(Numbers, ParsingTakesTheWholeTextAndCastsSaturate) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseFloat("-1.5e2"), -150);
    // 2147483648 is one more than an int holds.
    for (const char* text : {"", "12x", "2147483648", "+-1", "1.0"}) {
        EXPECT_FALSE(tryParseInt(text)) << text;
    }
    EXPECT_EQ(truncateToInt(1e30), INT32_MAX);
    EXPECT_EQ(truncateToInt64(-1e30), INT64_MIN);
    EXPECT_EQ(truncateToInt(NAN), 0);
    // Here a half goes to the even neighbour, unlike in the number patterns.
    EXPECT_EQ(roundToInt(2.5), 2);
}

// The first time is 13:05:09 in the afternoon, which "hh" shows as 01. The second lies 1000
// microseconds before 1970, so the division into days and seconds has to round down, not towards
// zero.
TEST(DateTime, BreaksDownAndFormatsBothSidesOfTheEpoch) {
    const DateTime leapDay = DateTime::utc(951'829'509'012'345);
    EXPECT_EQ(leapDay.format("yy/M/dd hh:mm:ss.fffffff"), "00/2/29 01:05:09.0123450");
    EXPECT_EQ(leapDay.unixMicroseconds(), 951'829'509'012'345);
    EXPECT_EQ(DateTime::utc(-1000).format("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    EXPECT_THROW(DateTime::utc(INT64_MAX), ArgumentError);
}

}  // namespace
}  // namespace hollin
