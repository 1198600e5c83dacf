/*
 * Pins down how lenient the JSON reader is and what the typed getters return when a value has the
 * wrong form. Text is read and written back to show what survives, and saved entries collect in
 * the shared `Jsontext::data`. The getters are then run on one map holding both fitting and
 * unfitting values.
 */
#include "data/json_parse_util.h"
#include "data/jsontext.h"
#include "support/helpers.h"

namespace hollin {
namespace {

using Json = JsonParseUtil;

TEST(Jsontext, KeepsOrderWideIntegersAndBackslashes) {
    // An empty second string means that the text must come back unchanged. Unreadable input,
    // including nesting 100,000 deep, becomes null instead of an error.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"z":9007199254740993,"a":[1,2.5],"m":[[1],["x"],null,true]})", ""},
        {R"(["C:\\new","a\nb","\"\\"])", ""},
        {"{\\n\"raw\": \"a\nb\"}", R"({"raw":"a\nb"})"},
        {"\"\xff\"", "\"\uFFFD\""},
        {"\r\n", "null"},
        {R"({"a":1)", "null"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "null"},
    };
    for (const auto& [text, rewritten] : cases) {
        EXPECT_EQ(Jsontext::WriteData(Jsontext::ReadeData(text)), rewritten.empty() ? text : rewritten);
    }
    EXPECT_FALSE(Jsontext::ReadeData<JsonMap>("[1]"));

    // The float must be written in its short form, not widened to 0.10000000149.
    Jsontext::SaveDictionary("f", 0.1f);
    EXPECT_EQ(Jsontext::WriteData(), R"({"f":0.1})");
    // The map now contains itself, so writing must detect the cycle instead of descending forever.
    Jsontext::SaveDictionary("self", Jsontext::data);
    EXPECT_THROW(Jsontext::WriteData(), FormatError);
}

TEST(JsonParseUtil, GivesTheFallbackForWhatDoesNotFit) {
    const auto map = Jsontext::ReadeData<JsonMap>(R"({
        "one": 1, "digits": "12", "mixed": "12abc", "large": 300, "yes": "TRUE", "none": null,
        "ints": [1, 2], "numbers": [1, 0.5], "texts": ["a"], "rows": [[1], [2]], "ragged": [[1], 7, [0.5], "", [2]],
        "color": {"r": 1, "g": 0.5, "b": 0} })");

    EXPECT_EQ(Json::TryGetInt(map, "digits", 5), 12);
    for (const char* key : {"mixed", "none", "missing", "ints"}) {
        EXPECT_EQ(Json::TryGetInt(map, key, 5), 5) << key;
    }
    EXPECT_EQ(Json::TryGetInt(JsonMap(nullptr), "one", 5), 5);
    // 300 is above 255, the most a byte holds, so the fallback is given rather than a truncated
    // 44.
    EXPECT_EQ(Json::TryGetByte(map, "large", 5), 5);
    EXPECT_TRUE(Json::TryGetBool(map, "yes") && Json::TryGetBool(map, "none", true));
    // A number is not taken as a truth value and gives false even with a fallback of true, unlike
    // null above.
    EXPECT_FALSE(Json::TryGetBool(map, "one", true));

    EXPECT_THAT(Json::TryGetLongArr(map, "ints").snapshot(), ElementsAre(1, 2));
    EXPECT_THAT(Json::TryGetFloatArr(map, "numbers").snapshot(), ElementsAre(1, 0.5));
    EXPECT_FALSE(Json::TryGetFloatArr(map, "texts") || Json::TryGetIntArr(map, "numbers"));
    // Unlike the numeric arrays, which become null when an element does not fit, this getter
    // throws.
    EXPECT_THROW(Json::TryGetStringArray(map, "ints"), CastError);
    EXPECT_EQ(Json::TryGetIntDyadicArr(map, "rows")[1][0], 2);
    EXPECT_EQ(Json::TryGetFloatDyadicArr(map, "rows")[1][0], 2);
    const auto ragged = Json::TryGetFloatDyadicArr(map, "ragged");
    // The number in row 1 gives a null row. Row 4 is null too, although [2] would fit by itself:
    // it follows the empty string.
    EXPECT_TRUE(ragged[0][0] == 1 && !ragged[1] && ragged[2][0] == 0.5 && !ragged[4]);
    EXPECT_FALSE(Json::TryGetFloatDyadicArr(map, "ints"));

    // The missing fourth component becomes 0, not 1.
    EXPECT_EQ(Json::TryGetColor(map, "color"), (Color{1, 0.5, 0, 0}));
    // A value of the wrong kind gives the zero vector, not the fallback passed in.
    EXPECT_EQ(Json::TryGetVector3(map, "one", Vector3::one()), Vector3());
    // Two floats fill x and z, while two ints fill x and y.
    EXPECT_EQ(Json::TryGetVector3(Array<float>{4, 9}), (Vector3{4, 0, 9}));
    EXPECT_EQ(Json::TryGetVector3(Array<int>{4, 9}), (Vector3{4, 9, 0}));
}

}  // namespace
}  // namespace hollin
