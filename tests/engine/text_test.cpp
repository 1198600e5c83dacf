/*
 * Checks text layout, the font atlas, text in the world and the text editor. Most layout tests go
 * through generate, which fixes the built-in font and the size, and linesOf turns the resulting
 * quads back into a readable string. Widths can therefore be worked out by hand from 20 per
 * Chinese character. The font test relies on the same built-in font being shared, since generating
 * text fills the atlas it then samples.
 */
#include "base/text.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/text_editor.h"
#include "engine/text/text_generator.h"
#include "engine/text/text_mesh.h"
#include "support/helpers.h"
#include "support/pixels.h"

namespace hollin {
namespace {

/// At this size a Chinese character is 20 wide.
GeneratedText generate(std::string_view text, TextSettings settings = {.area = {0, 0, 1000, 1000}}) {
    // The size is set here after the caller's settings arrive, so a size passed in has no effect;
    // tests vary it with tags.
    settings.fontSize = 20;
    return TextGenerator::generate(*Font::builtIn(), text, settings);
}

/// The characters that got a quad, with "|" between the lines.
std::string linesOf(std::string_view text, Vector2 room = {1000, 1000}) {
    // A quad's sourceIndex counts code points, not UTF-8 bytes, so the text has to be converted
    // before it can be indexed.
    const std::u32string source = toCodePoints(text);
    std::string shown;
    int line = 0;
    for (const TextQuad& quad : generate(text, {.area = Rect::between({}, room)}).quads) {
        shown.append(quad.line - std::exchange(line, quad.line), '|');
        appendCodePoint(shown, source[quad.sourceIndex]);
    }
    return shown;
}

// A carriage return with its line feed is one break, and a tag left open still works as a tag. An
// unknown tag, or a closing one with nothing to close, stays visible as text.
TEST(TextGenerator, GivesAQuadToEachCharacterButNotToBreaksOrTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"a b\n\n中\r\nc", "a b||中|c"},
        {"<b>a</b><color=#ff0000>b<size=30>c</size></color><i>d", "abcd"},
        {"1<2 <a=7>x</a> </b>", "1<2 <a=7>x</a> </b>"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(linesOf(text), shown);
    }
    EXPECT_EQ(generate("<b>a</b>", {.area = {0, 0, 999, 99}, .richText = false}).quads.size(), 8u);
}

// A width of 65 holds three characters of 20; a fourth would need 80. The Chinese full stop may
// not begin a line, so it takes 三 along. Even with no width each line gets one character, and even
// with a height of 1 the first line stays.
TEST(TextGenerator, WrapsAtWordsAndChineseCharactersAndTruncates) {
    EXPECT_EQ(linesOf("one two three", {65, 999}), "one |two |three");
    EXPECT_EQ(linesOf("一二三四五", {65, 999}), "一二三|四五");
    EXPECT_EQ(linesOf("一二三。四", {65, 999}), "一二|三。四");
    EXPECT_EQ(linesOf("abc", {0, 999}), "a|b|c");
    EXPECT_EQ(linesOf("一\n二\n三", {65, 55}), "一|二");
    EXPECT_EQ(linesOf("一\n二", {65, 1}), "一");
}

TEST(TextGenerator, AlignsInNineWays) {
    const float height = Font::builtIn()->lineHeight(20);
    for (int number = 0; number < 9; ++number) {
        const TextLine line = generate("一二", {.area = {10, 0, 100, 100}, .alignment = TextAnchor(number)}).lines[0];
        // The remainder picks the column and the quotient the row. Two characters take 40 of the
        // 100, so the 60 left over give x as 10, 40 or 70.
        EXPECT_EQ(line.x, 10 + 30 * (number % 3));
        EXPECT_NEAR(line.top, 100 - (100 - height) / 2 * (number / 3), 0.5);
    }
}

TEST(TextGenerator, AppliesNestedTags) {
    const auto quads = generate("<color=red>一<color=#00ff00>一</color><size=40>一</size></color>一<b>l</b>l<i>l</i>",
                                {.area = {0, 0, 999, 99}, .color = {0, 0, 1, 0.2f}})
                           .quads;
    // Colour tags without alpha take it from the settings: 0.2 of 255 is 51. Closing the inner tag
    // brings back red, not the blue of the settings.
    EXPECT_EQ(quads[0].color, (Color32{255, 0, 0, 51}));
    EXPECT_EQ(quads[1].color, (Color32{0, 255, 0, 51}));
    EXPECT_EQ(quads[2].color, quads[0].color);
    EXPECT_EQ(quads[3].color, (Color32{0, 0, 255, 51}));
    EXPECT_EQ(quads[2].advance, 40);
    EXPECT_GT(quads[4].advance, quads[5].advance);
    EXPECT_GT(quads[6].area.width, quads[5].area.width);
}

TEST(Font, GrowsItsAtlasUnderATextWithoutMixingGlyphsUp) {
    Font& font = *Font::builtIn();
    std::vector<int> sides;
    Font::textureRebuilt().add([&](std::shared_ptr<Font> rebuilt) { sides.push_back(rebuilt->texture()->width()); });
    std::string text = "■";
    for (char32_t codePoint = 0x4E00; codePoint < 0x4E00 + 300; ++codePoint) {
        appendCodePoint(text, codePoint);
    }
    // The square is placed first and the characters after it make the atlas grow, so its
    // coordinates must match the final texture. Outdated ones would sample some other spot.
    const Vector2 middleOfSquare = generate(text).quads[0].uv.center();
    EXPECT_THAT(sides, ElementsAre(512));
    EXPECT_GT(font.texture()->getPixelBilinear(middleOfSquare.x, middleOfSquare.y).a, 0.99f);

    destroyNow(font.texture().get());
    // Asking for a character after the texture was destroyed has to bring a new one into being.
    EXPECT_EQ(font.characterInfo(U'中', 20).advance, 20);
    EXPECT_TRUE(isPresent(font.texture()));
    EXPECT_EQ(errorOf([] { Font("bad.ttf", fromHex("0001")); }), "bad.ttf: not a scalable font");
}

TEST(TextMesh, DrawsAroundItsAnchorInTheWorld) {
    addPixelCamera(100, 100);
    const Handle<TextMesh> label = SceneObject::create()->addComponent<TextMesh>();
    label->transform().setPosition({50, 50, 0});
    label->text = "■";
    label->fontSize = 40;
    label->characterSize = 10;
    label->color = {0, 1, 0, 1};
    label->anchor = TextAnchor::LowerLeft;
    const Picture screen = drawnScreen();
    EXPECT_THAT(screen.at(66, 72), IsColor(colors::green));
    // The lower left corner of the text is at height 50, so nothing may be drawn below that row.
    EXPECT_EQ(countPixelsOtherThan(colors::black, screen, {0, 0, 100, 50}), 0);
}

TEST(TextEditor, FiltersTypingAndKeepsPasswordsOffTheClipboard) {
    using enum TextEditor::Content;
    // A minus counts only at the start and a decimal point only once. The line break is dropped
    // even by Standard.
    const std::pair<TextEditor::Content, const char*> cases[] = {
        {Standard, "-1.a中.-2"}, {IntegerNumber, "-12"}, {DecimalNumber, "-1.2"}, {Alphanumeric, "1a2"}};
    for (const auto& [content, kept] : cases) {
        TextEditor editor;
        editor.content = content;
        editor.apply({.text = "-1.a中\n.-2"});
        EXPECT_EQ(editor.text(), kept);
    }

    TextEditor editor;
    editor.setText("a中c");
    editor.apply({.key = KeyCode::LeftArrow});
    // Selects 中 as one character although it is three bytes long; the cut then puts it on the
    // clipboard.
    editor.apply({.key = KeyCode::LeftArrow, .shift = true});
    editor.apply({.key = KeyCode::X, .control = true});
    editor.apply({.key = KeyCode::End});
    editor.apply({.key = KeyCode::V, .control = true});
    EXPECT_EQ(editor.text(), "ac中");

    editor.content = Password;
    editor.selectAll();
    editor.apply({.key = KeyCode::C, .control = true});
    // The clipboard still holds the earlier cut. Had the copy worked, it would hold the whole
    // text.
    EXPECT_EQ(Clipboard::text(), "中");
}

}  // namespace

}  // namespace hollin
