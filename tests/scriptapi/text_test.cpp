/*
 * Checks how text is broken, measured and stacked, and how the emoji table is read. Widths come
 * from the built-in font, so the expected breaks can be counted by hand. The emoji test depends on
 * order: a good table first, then bad ones that must not replace it.
 */
#include "engine/host/application.h"
#include "engine/text/font.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

// At size 10, each Chinese character of the built-in font is 10 wide.

TEST(HelperText, BreaksLinesWhereTheyAreFull) {
    // The character that passes the width still stays on its line: at 25, three characters of 10
    // make 30 and then the line breaks. Six characters so give two breaks and a count of 3, as the
    // empty line after the last break is counted too. Line breaks and tabs in the input are
    // dropped.
    Script script;
    script.set("font", Font::builtIn());
    script.run(R"(
        for _, case in ipairs({
            { "一二三四五六", 25, "一二三|四五六|", 3 },
            { "<b>一二三四五六</b>", 25, "<b>一二|三四五|六</b>", 3 },
            { "甲乙丙<b>一二</b><i>三四</i>丁戊己", 30, "甲乙丙<b>一二</b><i>|三四</i>丁戊己", 2 },
            { "一\r\n二\t三", 100, "一二三", 1 },
            { "a😀", 0, "a|😀|", 3 },
            { "", 10, "", 1 },
        }) do
            local text, count = LuaHelper.S_TextStringLinefeed(font, 10, 0, case[1], case[2], 0)
            expect(text:gsub("\r\n", "|"), case[3])
            expect(count, case[4])
        end
        fails("without a", LuaHelper.S_TextStringLinefeed, font, 10, 0, "1 < 2", 10, 0)

        local mesh = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.TextMesh)
        local layout = mesh.sceneObject:AddComponent(QuarlEngine.LayoutElement)
        mesh.fontSize, mesh.transform.localScale = 10, Vector3.New(2, 1, 1)
        expect(LuaHelper.S_TextStringLinefeed(mesh, "一二三", 4), "一二\r\n三")
        expect(layout.preferredHeight, 4.5)
    )");
}

// The emoji takes several bytes but must stay one character.
TEST(HelperText, MeasuresAndStacksCharacters) {
    Script script;
    script.run(R"(
        local text = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.Text)
        text.fontSize = 20
        expect(LuaHelper.S_GetTextStringLength(text, "一二三"), 60)
        expect(LuaHelper.S_GetTextStringLength(text.font, 10, QuarlEngine.FontStyle.Normal, "一二"), 20)
        expect(LuaHelper.GetStringCharArr("a😀"), "a\r\n😀\r\n")
        expect(LuaHelper.GetStringCharArr(""), nil)
    )");
    // The platform is read at each call, and Android ends lines without the carriage return.
    Application::facts().platform = RuntimePlatform::Android;
    EXPECT_EQ(script.run("return LuaHelper.GetStringCharArr('一二')").text(), "一\n二\n");
}

// The first two entries are headings. The bad tables repeat a key, lack columns or hold a letter
// for a number; a table must be read in full before it replaces the old one.
TEST(HelperText, ReadsTheEmojiTableAndKeepsItWhenTheNextIsBad) {
    Script().run(R"(
        expect(LuaHelper.getEmojiText(), nil)
        local emojis = LuaHelper.emojiText("names;types;\n1,4,0.5,0.25,32;7,1,0,0,16")
        local emoji = emojis[1]
        expect(table.concat({ emojis.Count, emoji.key, emoji.frames, emoji.x, emoji.y, emoji.size }, " "),
            "1 1 4 0.5 0.25 32")
        for _, rows in ipairs({ "2,1,0,0,1;2,1,0,0,1;", "2,1,0;", "2,x,0,0,1;" }) do
            assert(not pcall(LuaHelper.emojiText, "names;types;" .. rows), rows)
        end
        expect(LuaHelper.emojitextDic, emojis)
    )");
}

}  // namespace
}  // namespace hollin
