/*
 * Checks chat text, and the effects and fixers of plain text, chiefly through the mesh they
 * generate. A chat test puts one line on a screen, sets its text and reads back a letter for each
 * quad, so a string such as "rggrw" states both the number of quads and their colours. Links also
 * need the drawn picture and simulated clicks. Random and very deep mark-up then tries the parser
 * itself.
 */
#include <algorithm>
#include <random>
#include <regex>

#include "base/text.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "support/script.h"
#include "ui/game_color.h"
#include "ui/gui_emoji_text.h"
#include "ui/inline_sprites.h"
#include "ui/text_effects.h"
#include "ui/text_fixers.h"

namespace hollin {
namespace {

Handle<GUIEmojiText> addChatLine(float width = 400) {
    const auto line = addWidget<GUIEmojiText>(addScreen(400, 200), {0, 0, width, 200});
    line->setFontSize(30);
    line->setHyperLink(true);
    return line;
}

/// A letter for the colour of each quad: r, g, or w for the text's own white.
std::string colorsOf(Graphic& graphic) {
    // A quad has four vertices, and the first one speaks for all. A colour outside the three gives
    // "?", which no expected string contains, so it fails the comparison.
    std::string letters;
    for (int i = 0; i < graphic.mesh().vertexCount(); i += 4) {
        const Color32 color = graphic.mesh().vertices()[i].color;
        letters += color == colors::red ? 'r' : color == colors::green ? 'g' : color == colors::white ? 'w' : '?';
    }
    return letters;
}

TEST(ChatText, ColoursEachGlyphByTheInnermostOpenTag) {
    const auto line = addChatLine();
    // Tags and line breaks make no quads, and the emoji makes just one. In the fourth case the
    // unknown colour leaves b white, and c after it too. In the last, the space keeps "1 2" from
    // being a link's id, so all twelve characters are drawn as plain text.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>一<color=#00ff00>😀b</color>c</color>d", "rggrw"},
        {"a\n<color=red>b\nc</color>\nd<color=#0f0>e</color>", "wrrwg"},
        {"<b>a</b><a=1><color=red>b</color>c</a><color=#0f0><a=2>d</a></color>", "wrwg"},
        {"<color=red>a</color><color=word>b</color><color=red>c</color>", "rww"},
        {"<a=1 2>x</a>", "wwwwwwwwwwww"},
    };
    for (const auto& [text, expected] : cases) {
        line->setText(text);
        EXPECT_EQ(colorsOf(*line), expected) << text;
    }
    // With links off the tags are text as well: 5 characters, the x, and 4 more make 10.
    line->setText("<a=1>x</a>");
    line->setHyperLink(false);
    EXPECT_EQ(colorsOf(*line).size(), 10u);
}

// At size 30, six full-width characters fit into 200, so the first link breaks after its second
// character. The second link is broken by its own line break. Each therefore has two boxes.
TEST(ChatText, AWrappedLinkIsUnderlinedAndClickedOnBothLines) {
    const auto line = addChatLine(200);
    Script script;
    script.set("line", line);
    script.run(R"(
        clicks = ""
        line.onClick:AddListener(function(id) clicks = clicks .. id .. " " end)
        line.Underline = true
        line.UnderlinePosOffSetY = 1
        expect(line.UnderLineHight, 2.4)
        line.text = "一二三四<color=red><a=42>五六七</a></color>八\n<a=7>九\n十</a>"
    )");
    const Picture picture = drawnScreen();
    ASSERT_EQ(line->links().size(), 2u);
    for (const GUIEmojiText::HrefInfo& link : line->links()) {
        ASSERT_EQ(link.boxes.size(), 2u);
        for (const Rect& box : link.boxes) {
            const Vector2 corner = line->transform().transformPoint(withZ(box.min())).xy();
            // The underline lies just below the box, so the sample is taken two pixels under the
            // middle of its lower edge.
            const Color32 underline = picture.at(int(corner.x + box.width / 2), int(corner.y) - 2);
            EXPECT_THAT(underline, IsColor(link.index == "42" ? colors::red : colors::white, 90));
            clickAt(corner + box.size() / 2);
        }
    }
    // These two clicks land on text outside the links and must add nothing to the ids heard.
    clickAt({15, 185});
    clickAt({45, 150});
    script.run(R"(expect(clicks, "42 42 7 7 "))");
}

TEST(ChatText, LinksToPlayersHaveNoUnderline) {
    const auto line = addChatLine();
    line->setUnderline(true);
    line->setText("<color=red><a=7>x</a></color><color=#0f0><a=8>y</a></color>");
    HrefInfoData player;
    player.dic->set("playerName", "Li");
    const JsonMap single;
    single->set("7", player.Parameters());
    // The glyphs come first and the underlines after them, so "rgrg" means that both links are
    // underlined. In the first two cases link 7 has a player and only the green underline is left.
    // In the third, the key 8 outweighs the index 7 inside the payload, so the green one goes.
    // Payloads that cannot be parsed take no underline away.
    const std::pair<std::string, const char*> cases[] = {
        {Jsontext::WriteData(single), "rgg"},
        {R"({"a": "{\"index\": 7, \"playerName\": \"Li\"}", "b": "{\"index\": 8}"})", "rgg"},
        {R"({"8": "{\"index\": 7, \"playerName\": \"Li\"}"})", "rgr"},
        {"{broken", "rgrg"},
    };
    for (const auto& [payloads, expected] : cases) {
        line->setAttach(payloads);
        // The text stays the same from case to case, so the mesh is marked for rebuilding with the
        // new payloads.
        line->setVerticesDirty();
        EXPECT_EQ(colorsOf(*line), expected) << payloads;
    }
}

TEST(ChatText, StripsRandomMarkUpAsItsPatternsSay) {
    const auto line = addChatLine();
    line->setUnderline(true);
    const std::regex pattern(R"(<color=([^>\s]+)>([\s\S]*?)</color>)");
    const char* pieces[] = {"<color=red>", "<color=x>", "</color>", "<color= >", "<a=1>", "</a>", "x", "\n", "字"};
    // The fixed seed gives the same 300 texts on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < 16; ++i) {
            text += pieces[random() % std::size(pieces)];
        }
        // An invalid UTF-8 byte and an unfinished tag are added for the mesh alone, which only has
        // to be built without failing. The comparison below uses the text without them.
        line->setText(text + "\xff<color=");
        line->mesh();
        const std::string stripped = GUIEmojiText::MatchColor(text);
        // One pass pairs an outer opening tag with the first closing tag, so nesting takes
        // several. "<color=red><color=x>x</color></color>" first becomes "<color=x>x</color>" and
        // then "x". Each replacement shortens the text, so the loop ends.
        while (std::regex_search(text, pattern)) {
            text = std::regex_replace(text, pattern, "$2");
        }
        ASSERT_EQ(stripped, text);
    }
}

TEST(ChatText, HugeAndDeepMarkUpIsHarmless) {
    const LogRecorder log;
    const auto line = addChatLine();
    // Replaces each of 20'000 dots by the piece, which gives 20'000 copies of it.
    const auto repeated = [](const char* piece) { return replaceAll(std::string(20'000, '.'), ".", piece); };
    line->setText(repeated("<color=red><a=1>") + "x" + repeated("</a></color>"));
    EXPECT_EQ(colorsOf(*line), "r");
    line->setText(repeated("<a="));
    EXPECT_THAT(colorsOf(*line), Not(IsEmpty()));
    EXPECT_THAT(log.errors(), IsEmpty());
}

/// Shifts by 2 a character: `count` of them from `first`, then a line break, then `nextCount` from `next`.
std::vector<float> countingFrom(float first, int count, float next, int nextCount) {
    std::vector<float> shifts;
    for (int k = 0; k < count; ++k) {
        shifts.push_back(first + 2.0f * k);
    }
    for (int k = 0; k < nextCount; ++k) {
        shifts.push_back(next + 2.0f * k);
    }
    return shifts;
}

// A line of n characters grows by 2 for each gap: to the right, to the left, or half each way. A
// text of a single line counts one character more when it is not aligned left, so "ab" at the
// right gets -4 and -2, where "de" as a second line gets -2 and 0.
TEST(TextEffects, SpacingSpreadsEachLineFromItsAlignment) {
    std::string twenty;
    for (int i = 0; i < 2; ++i) {
        twenty += "一二三四五六七八九十";
    }
    const auto text = addWidget<Text>(addScreen(), {0, 0, 200, 200});
    const auto spacing = text->sceneObject().addComponent<GUISpacing>();
    spacing->setSpacing(2);
    const struct {
        TextAnchor alignment;
        std::string text;
        std::vector<float> shifts;
    } cases[] = {
        {TextAnchor::UpperLeft, "a字\n<b>cd</b>", {0, 2, 0, 2}},
        {TextAnchor::LowerRight, "abc\nde", {-4, -2, 0, -2, 0}},
        {TextAnchor::MiddleCenter, "abc\ndefg", {-2, 0, 2, -3, -1, 1, 3}},
        {TextAnchor::MiddleCenter, "abc", {-3, -1, 1}},
        {TextAnchor::UpperRight, "ab", {-4, -2}},
        // Twenty characters wrap at this width, and go on counting across the wrap.
        {TextAnchor::UpperLeft, twenty + "\nab", countingFrom(0, 20, 0, 2)},
        {TextAnchor::UpperRight, twenty, countingFrom(-40, 20, -38, 0)},
        {TextAnchor::MiddleCenter, twenty + "\nabc", countingFrom(-19, 20, -2, 3)},
    };
    for (const auto& c : cases) {
        text->setAlignment(c.alignment);
        text->setText(c.text);
        std::vector<float> shifts;
        for (int i = 0; i < text->mesh().vertexCount(); i += 4) {
            // The generated quad still has the place from before the effect, so the difference is
            // the shift alone.
            shifts.push_back(text->mesh().vertices()[i].position.x - text->generated().quads[i / 4].area.x);
        }
        EXPECT_EQ(shifts, c.shifts) << c.text;
        // Only the cases with twenty characters may have more lines than paragraphs; otherwise the
        // wrap would not be tested.
        const auto paragraphs = std::ranges::count(c.text, '\n') + 1;
        EXPECT_EQ(std::ssize(text->generated().lines) > paragraphs, c.text.starts_with(twenty)) << c.text;
    }
}

TEST(TextEffects, AGradientRunsFromBlackUpToWhite) {
    const auto text = addWidget<GUIGradient, Text>(addScreen(), {0, 0, 200, 200});
    text->setText("H");
    // Vertices 0 and 2 are opposite corners of the glyph, so they show both ends of the gradient.
    EXPECT_EQ(text->mesh().vertices()[0].color, colors::white);
    EXPECT_EQ(text->mesh().vertices()[2].color, colors::black);
}

TEST(TextEffects, FixersRewriteSpacesAndOnlyWellFormedColourTags) {
    const auto text = addWidget<Text>(addScreen(), {0, 0, 200, 200});
    text->sceneObject().addComponent<BreakTextSpace>();
    text->sceneObject().addComponent<RichTextColorChange>();
    text->setColor({1, 1, 1, 0.5f});
    // Only a colour of eight digits takes on the text's alpha: half of ff is 80. Colours of six or
    // three digits and the unfinished tag stay as they are, and so does the space inside a tag.
    const std::pair<std::string, const char*> cases[] = {
        {"a b <color=#ff0000>c", "a\u00A0b\u00A0<color=#ff0000>c"},
        {"<color=#ff0000ff>a<color=#f00>b<color=#12", "<color=#ff000080>a<color=#f00>b<color=#12"},
        {GameColor::GetTextColorString(11, "a") + GameColor::GetTextColorString(256, "b"),
         "<color=#dc000080>a</color>b"},
    };
    for (const auto& [before, after] : cases) {
        text->setText(before);
        // Several frames pass so that a fixer working on its own result would show: 80 would fade
        // further.
        runFrames(3);
        EXPECT_EQ(text->text(), after);
    }
    EXPECT_EQ(text->mesh().vertices()[0].color.a, 128) << "it fades once, not twice";
}

}  // namespace
}  // namespace hollin
