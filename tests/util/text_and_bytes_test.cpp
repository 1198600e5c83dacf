/*
 * Checks text formatting, number bases, parsing, byte conversion, streams and a read-only view of
 * a map. Most tests are tables of input and expected output built around limits: the change from
 * one unit to the next, overflow, missing markers, damaged rows. Bad input is handled in different
 * ways, by an exception, a logged error or unchanged text, and the tests fix which one applies.
 */
#include "base/files.h"
#include "support/helpers.h"
#include "util/byte_helpers.h"
#include "util/color_text.h"
#include "util/read_only_dictionary.h"
#include "util/string_helpers.h"

namespace hollin {
namespace {

using Texts = CS_Util::C_Extend_string0;
using ByteTools = CS_Util::C_Extend_Bytes;
using testing::Pair;

TEST(UtilTexts, DurationsAndLargeNumbersAreShortened) {
    // Brackets stand for the colour tags here. Only the largest unit and the one right below it
    // are shown, and a zero is left out: 3659 s is 1 h 0 m 59 s and becomes "1h".
    const std::pair<int, const char*> durations[] = {{-5, "[0]s"},     {59, "[59]s"},      {60, "[1]m"},
                                                     {61, "[1]m[1]s"}, {3659, "[1]h"},     {3660, "[1]h[1]m"},
                                                     {86460, "[1]d"},  {90061, "[1]d[1]h"}};
    for (const auto& [seconds, text] : durations) {
        EXPECT_EQ(Texts::S_TimeToString(seconds),
                  replaceAll(replaceAll(text, "[", "<color=#00ff00>"), "]", "</color>"));
    }
    // The number is first rounded to a whole one and then cut to three digits: 1999 gives 1.99K,
    // but 1999.6 becomes 2000 and gives 2.00K. Negative numbers are not shortened, and past the
    // last suffix the exponent form is used.
    const std::pair<double, const char*> numbers[] = {{-5000, "-5000"},    {999.6, "1000"},  {1999, "1.99K"},
                                                      {1999.6, "2.00K"},   {12345, "12.3K"}, {1e6, "1.00M"},
                                                      {123456789, "123M"}, {9e41, "900N"},   {1e42, "1E+42"}};
    for (const auto& [number, text] : numbers) {
        EXPECT_EQ(Texts::S_NumberToString(number), text);
    }
    EXPECT_EQ(Texts::S_NumberToString(1.25, "0.0"), "1.3");
    // A whole number ignores the given format.
    EXPECT_EQ(Texts::S_NumberToString(5, "0.0"), "5");
}

TEST(UtilTexts, NumbersGoToBases62And36AndBack) {
    // The digits run from 0 to 9, then a to z, then A to Z, so Z is 61. Zero has no digits at all
    // and becomes empty text, which reads back as 0.
    const std::pair<std::int64_t, const char*> cases[] = {{0, ""}, {61, "Z"}, {62, "10"}, {INT64_MAX, "aZl8N0y58M7"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Texts::S_10进制到62进制(number), text);
        EXPECT_EQ(Texts::S_62进制到10进制(text), number);
    }
    EXPECT_EQ(Texts::S_10进制到36进制(1295), "zz");
    EXPECT_EQ(Texts::S_36进制到10进制("zA"), 35 * 36 + 17);
    EXPECT_THROW(Texts::S_10进制到36进制(-36), ArgumentError);
    EXPECT_THROW(Texts::S_62进制到10进制("-1"), ArgumentError);
    // This is 36^6 = 2176782336, just above the largest 32-bit integer, 2147483647.
    EXPECT_THROW(Texts::S_36进制到10进制("1000000"), ArgumentError);
}

TEST(UtilTexts, TagsColoursAndNamesAreRecognised) {
    std::optional<std::string> color;
    EXPECT_EQ(Texts::S_GetLogColor(Texts::S_SetLogColor("好", "ff0000"), color), "好");
    EXPECT_EQ(color, "ff0000");
    // A tag without text, one without its closing mark and one that is not hexadecimal are all
    // left in the text. The colour from the call above must be cleared.
    for (const char* plain : {"#ff0000#", "#ff0000 hello", "#红色#hello"}) {
        EXPECT_EQ(Texts::S_GetLogColor(plain, color), plain);
        EXPECT_EQ(color, std::nullopt);
    }
    EXPECT_EQ(Texts::S_SetColor("{a}", "00ff00", 12), "<size=12><color=#00ff00>{a}</color></size>");
    EXPECT_EQ(Texts::S_GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(Texts::S_是否合格("1侠客#"));
    EXPECT_FALSE(Texts::S_是否合格("abc#1"));
    EXPECT_FALSE(Texts::S_是否合格("a.b"));

    const auto parse = [](const char* text) { return KX_Util::C_Extend_string0::S_SetColor({}, text); };
    // Each pair of digits is divided by 256 and not 255, so FF gives 0.99609375 and 80 exactly
    // 0.5. Six digits mean full opacity.
    EXPECT_EQ(parse("FF6f00"), (Color{0.99609375f, 0.43359375f, 0, 1}));
    EXPECT_EQ(parse("00000080").a, 0.5f);
    // A seventh digit announces an alpha pair, whose second digit is missing.
    EXPECT_THROW(parse("0000000"), IndexError);
    EXPECT_THROW(parse("#00000"), FormatError);
}

TEST(UtilTexts, SplittingCountsNestedMarkersAndRefusesMissingOnes) {
    // The result is the text before the first marker, the text inside the matching pair and the
    // rest. Nested pairs stay inside, and later pairs are not split.
    EXPECT_THAT(Texts::S_SplitModule("a{b{c}d}e{}", "{", "}"), ElementsAre("a", "b{c}d", "e{}"));
    EXPECT_THAT(Texts::S_SplitModule("前【中】", "【", "】"), ElementsAre("前", "中", ""));
    // Equal markers cannot nest, so the second one closes the first.
    EXPECT_THAT(Texts::S_SplitModule("a|b|c", "|", "|"), ElementsAre("a", "b", "c"));
    for (const char* broken : {"a{b{c}d", "{{{", "a}b", ""}) {
        const LogRecorder log;
        EXPECT_THROW(Texts::S_SplitModule(broken, "{", "}"), IndexError) << broken;
        EXPECT_THAT(log.errors(), ElementsAre("超级错误.sssssssssssssss"));
    }
}

TEST(UtilTexts, ATableKeepsItsGoodRows) {
    const LogRecorder log;
    OrderedMap<int, std::vector<std::string>> rows;
    // Rows end at \r, so the \n stays at the front of the next row's first cell; the key is still
    // read as 1. The heading, the repeated key and the empty piece after the last \r are logged,
    // and the first row with a key wins.
    Texts::S_解析表格数据("id\tname\r\n1\t剑\r\n1\tagain\r2\t\r", rows);
    EXPECT_THAT(rows.keys(), ElementsAre(1, 2));
    EXPECT_THAT(rows.values(), ElementsAre(ElementsAre("\n1", "剑"), ElementsAre("2", "")));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("解析出错_id\tname\n_"), HasSubstr("again"), HasSubstr("_\n_")));
}

TEST(UtilTexts, CollectionsBecomeOneLogLine) {
    using MaybeText = std::optional<std::string>;
    // A collection that was never assigned prints as null, unlike an empty one.
    EXPECT_EQ(Texts::ToStringLog(Array<int>()), "null");
    EXPECT_EQ(Texts::ToStringLog(List<int>()), "null");
    EXPECT_EQ(Texts::ToStringLog(Array<MaybeText>{"1", std::nullopt, "3"}), "1,_,_3");
    // Inner lists are joined with "+", so the empty one in the middle shows up as "++".
    EXPECT_EQ(Texts::ToStringLog(List<List<int>>{{1, 2}, {}, {3}}, [](int n) { return n * 0.5; }), "0.5,_1++1.5");
    const Map<int, MaybeText> texts;
    *texts = {{1, std::nullopt}, {2, "b"}};
    // Without a converter, values of this type show only whether they are present.
    EXPECT_EQ(Texts::ToStringLog(texts), "1=null,_2=obj");
    EXPECT_EQ(Texts::ToStringLog(texts, std::identity()), "1=,_2=b");
    const Map<std::string, bool> flags;
    flags->set("on", true);
    EXPECT_EQ(Texts::ToStringLog(flags), "on=True");
}

TEST(UtilBytes, IntegersAreLittleEndianAndSlicesChecked) {
    // The lowest byte comes first and the width is fixed: 258 = 2 + 1 * 256 is padded with zeros,
    // while 70000 = 0x11170 loses its top byte in two bytes.
    const std::tuple<int, int, const char*> written[] = {
        {258, 6, "020100000000"}, {70000, 2, "7011"}, {-1, 4, "ff000000"}, {0x7F010203, 5, "0302017f00"}, {1, 0, ""}};
    for (const auto& [number, width, hex] : written) {
        EXPECT_EQ(toHex(ByteTools::S_10进制到256进制(number, width)), hex);
    }
    EXPECT_EQ(ByteTools::S_256进制到10进制(fromHex("ffffffff 03")), 2);
    const Bytes data = ByteTools::S_Add(fromHex("0000"), fromHex("0201"));
    // Start and length select the bytes 02 01, which read as 2 + 256 = 258.
    EXPECT_EQ(ByteTools::S_256进制到10进制(data, 2, 2), 258);
    EXPECT_EQ(toHex(ByteTools::S_Intercept(data, 1, 2)), "0002");
    // Two bytes from index 3 would pass the end of the four.
    EXPECT_THROW(ByteTools::S_Intercept(data, 3, 2), IndexError);
    EXPECT_THROW(ByteTools::S_10进制到256进制(1, -1), IndexError);
    EXPECT_EQ(ByteTools::S_ToString(fromHex("010203")), "1,2,,,,");
    EXPECT_EQ(ByteTools::S_ToString(fromHex("0001020304050607")), "0,1,2,3,4,5,,,");
}

TEST(UtilBytes, AStreamIsSavedWholeWhereverItStands) {
    MemoryStream stream = ByteTools::BytesToStream(bytesOf("abcdef"));
    stream.read(4);
    ByteTools::S_StreamToFile(stream, scratchPath("first"));
    // Saving starts from the beginning whatever the position was, and leaves this stream at its
    // start.
    EXPECT_EQ(textOf(stream.read(2)), "ab");

    FileStream file(scratchPath("first"));
    file.read(3);
    ByteTools::S_StreamToFile(file, scratchPath("second"));
    EXPECT_EQ(textOf(ByteTools::S_StreamToBytes(ByteTools::S_FileToStream(scratchPath("second")))), "abcdef");
}

TEST(UtilReadOnlyDictionary, ShowsChangesAndMakesNone) {
    const Map<std::string, int> map;
    // The view is made while the map is empty and still shows the later entries, since it refers
    // to the map and does not copy it.
    ReadOnlyDictionary view(map);
    *map = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(errorOf([&] { view.Clear(); }), "This dictionary is read-only");
    EXPECT_THROW(view.Set("a", 5), StateError);
    EXPECT_THROW(view["c"], KeyError);
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));

    const auto pairs = Array<std::pair<std::string, int>>::ofLength(3);
    // Two entries do not fit into three places from index 2; from index 1 they do, and index 0
    // keeps its default.
    EXPECT_THROW(view.CopyTo(pairs, 2), IndexError);
    view.CopyTo(pairs, 1);
    EXPECT_THAT(pairs.snapshot(), ElementsAre(Pair("", 0), Pair("b", 2), Pair("a", 1)));
}

}  // namespace
}  // namespace hollin
