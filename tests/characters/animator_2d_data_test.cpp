/*
 * Tests how a role's clips, images and offsets are read from its art, which comes as text files,
 * as a sprite atlas or as parallel lists. The first test draws whole prefabs and compares pixels.
 * The others build a role in code, activate it so that it reads its fields, and then look at the
 * resulting dictionaries, the position of the child "anim2d" and the log.
 */
#include "../util/near.h"
#include "base/text.h"
#include "characters/animator_2d.h"
#include "engine/assets/text_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "stage.h"
#include "support/pixels.h"

namespace hollin {
namespace {

using testing::StartsWith;

// Red runs from 20 to 230 in steps of 30, so it fits a byte and differs for each direction; the
// green keeps it apart from the black background and the white rows.
Color32 colorOf(int direction) {
    return {static_cast<std::uint8_t>(30 * direction + 20), 200, 0};
}

/// `pattern` once for each direction, with "$d" for the direction and "$x" for its column in the sheet.
std::string eightTimes(std::string_view pattern, std::string_view separator = ",") {
    std::vector<std::string> parts;
    for (int direction = 0; direction < 8; ++direction) {
        // For direction 3, "f$d;$x" becomes "f3;12", as each frame is 4 pixels wide.
        parts.push_back(replaceAll(replaceAll(pattern, "$d", toText(direction)), "$x", toText(direction * 4)));
    }
    return join(parts, separator);
}

/// Eight frames of 4 by 6 pixels, above two rows that no frame shows.
void addSheet() {
    Picture sheet{32, 8, std::vector<Color32>(32 * 8, colors::white)};
    for (int pixel = 2 * 32; pixel < 8 * 32; ++pixel) {
        // The column divided by the frame width gives the direction: column 13 belongs to
        // direction 3.
        sheet.pixels[pixel] = colorOf(pixel % 32 / 4);
    }
    addResource("sheet.png", sheet.encodePng());
}

/// A pixel of the sheet is two of the screen, and each direction stands 5 further right.
void addRole(const std::string& name, const std::string& art, const std::string& frames) {
    // A sheet pixel measures 0.028 units at scale 1, and 71.42857 * 0.028 gives the 2 screen
    // pixels. `art` lands among the component's own fields, `frames` inside the clip "idle".
    addResource(name + ".prefab", R"({"name": "Role", "components": [{"type": "C_Animator2D", )" + art + R"(,
        "o_animator": {"anim2d_originScale": [71.42857, 71.42857, 1], "anim2d_originPosi": [10, 20, 0],
            "o_clip2Ds": [{"o_animName": "idle", "o_speed": 0.01, "o_offect": [2, 1], )" +
                                      frames + R"(
                "o_posiOffects": [[0,0], [5,0], [10,0], [15,0], [20,0], [25,0], [30,0], [35,0]]}]}}],
        "children": [{"name": "anim2d", "components": [{"type": "MeshFilter", "mesh": "Quad"},
            {"type": "MeshRenderer", "material": "Default-Material"}]}]})");
}

TEST(Animator2DData, EachFormShowsTheRightFrameAtTheRightPlaceInEightDirections) {
    addSheet();
    // A line reads clip_direction/image;x;y;width;height. The capital in "Idle" is deliberate: the
    // clip has to join the prefab's "idle", just as the atlas sprite "F0" has to serve the frame
    // "f0".
    addResource("lines.txt", eightTimes("Idle_$d/f$d;$x;2;4;6", "\r\n"));
    addResource("offsets.txt", eightTimes("f$d_1_-2", "#\r\n"));
    addResource("hero.spriteatlas", R"({"texture": "sheet", "sprites": [)" +
                                        eightTimes(R"({"name": "F$d", "rect": [$x, 2, 4, 6]})") + "]}");
    const std::string frames = R"("o_uint2Ds": [)" + eightTimes(R"({"o_texNames": ["f$d"]})") + "],";
    addRole("text", R"("offectTxt": "offsets", "o_spriteDatas": ["lines"], "o_texture2Ds": ["sheet"])", "");
    addRole("atlas", R"("offectTxt": "offsets", "spriteAtlas": "hero")", frames);
    // The lists run in parallel, one entry per image, except for the values, which hold five
    // numbers per image: direction, x, y, width and height.
    addRole("list",
            concat(R"("o_spriteDatas": [null], "o_texture2Ds": ["sheet"], "offectDatasKeys": [)",
                   eightTimes(R"("f$d")"), R"(], "offectDatasValues": [)", eightTimes("[1, -2]"),
                   R"(], "o_spriteDatasTexNames": [)", eightTimes(R"("sheet")"), R"(], "o_spriteDatasAnimNames": [)",
                   eightTimes(R"("idle")"), R"(], "o_spriteDatasImageNames": [)", eightTimes(R"("f$d")"),
                   R"(], "o_spriteDatasValues": [)", eightTimes("$d, $x, 2, 4, 6"), "]"),
            frames);
    addPixelCamera(64, 48);
    // Blending between texels would mix neighbouring frames at their borders and spoil the exact
    // colours at the corners.
    Resources::load<Texture2D>("sheet")->setFilterMode(FilterMode::Point);
    const LogRecorder log;

    for (const char* form : {"text", "list", "atlas"}) {
        const Handle<SceneObject> role = place(form);
        runFrames(1);
        for (int direction = 0; direction < 8; ++direction) {
            SCOPED_TRACE(concat(form, direction));
            role->getComponent<C_Animator2D>()->o_2dAngles->setLocalEulerAngles({0, direction * 45.0f, 0});
            const Picture screen = drawnScreen();
            // Its middle lies at (10 + 2 - 2 + 5 * direction, 20 + 1 + 4).
            const int left = 6 + 5 * direction;
            // The frame covers 8 by 12 screen pixels. Direction 0 has its middle at (10, 25) and
            // so fills columns 6 to 13 and rows 19 to 30; the two samples are opposite corners.
            EXPECT_THAT(screen.at(left, 19), IsColor(colorOf(direction)));
            EXPECT_THAT(screen.at(left + 7, 30), IsColor(colorOf(direction)));
            EXPECT_EQ(countPixelsOtherThan(colors::black, screen, {0, 0, 64, 48}), 8 * 12);
        }
        // The next form would otherwise be drawn together with this role, and the pixel count
        // would be off.
        destroyNow(role);
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

C_Animator2D& roleFrom(const std::string& lines, const std::string& offsets = "") {
    const Handle<SceneObject> role = SceneObject::create("Role");
    // The role stays inactive until its child, texts and texture are in place, because activation
    // is what reads them.
    role->setActive(false);
    role->createChild("anim2d")->addComponent<MeshRenderer>();
    C_Animator2D& animator = *role->addComponent<C_Animator2D>();
    animator.o_spriteDatas = {std::make_shared<TextAsset>(bytesOf(lines))};
    animator.offectTxt = std::make_shared<TextAsset>(bytesOf(offsets));
    animator.o_texture2Ds = {solidTexture(colors::red, 16, 16)};
    animator.o_texture2Ds[0]->setName("sheet");
    role->setActive(true);
    return animator;
}

// Broken entries are dropped one by one while the good ones around them stay. Neither idle line
// leaves a clip: the first lacks its height and the second has "x" for a direction.
TEST(Animator2DData, KeepsWhatItCanReadAndLogsTheRest) {
    const LogRecorder log;
    const std::string lines = eightTimes("run_$d/9;0;0;1;1\n", "") +
                              " Run_0/10;0;0;2;2\n"
                              "idle_0/1;0;0;10\n"
                              "idle_x/1;0;0;10;10\n"
                              "hit_0/h0;0;0;1;1\nhit_2/h2;0;0;1;1";
    const C_Anim2DData& data = *roleFrom(lines, "a_1_2#b_3#c_x_1#d_1_1#d_3.5_-12").o_animator;

    EXPECT_THAT(data.o_clipDic->keys(), ElementsAre("run", "hit"));
    // The line " Run_0" joins "run" in spite of its space and capital. Image 10 stands before 9,
    // as text sorts them, although its line comes later.
    EXPECT_THAT(data.findClip("run")->o_uint2Ds[0]->o_texNames.snapshot(), ElementsAre("10", "9"));
    EXPECT_EQ(data.findClip("hit")->framesIn(0).size(), 1u);
    EXPECT_TRUE(data.findClip("hit")->framesIn(2).empty()) << "the missing direction 1 stops the clip";
    // "b" lacks a number and "c" has one that cannot be read, so both are left out. The second "d"
    // replaces the first.
    EXPECT_THAT(data.o_offectDic->values(), ElementsAre(Vector2{1, 2}, Vector2{3.5f, -12}));
    // The middle message lists the number of images for each direction: "run" has two in direction
    // 0 and one in each of the others, yet the clip is kept.
    EXPECT_THAT(log.errors(), ElementsAre(StartsWith("Role....图片数据解析.错误....Message=="),
                                          "图片数量不一样.........Role...run...2,_1,_1,_1,_1,_1,_1,_1.",
                                          StartsWith("Role....图片.错误....Message==")));
}

TEST(Animator2DData, TheListFormKeepsTheTemplatesFramesAndSaysWhatItCannotUse) {
    const LogRecorder log;
    const Handle<SceneObject> role = SceneObject::create("Role");
    role->setActive(false);
    role->createChild("anim2d")->addComponent<MeshRenderer>();
    C_Animator2D& animator = *role->addComponent<C_Animator2D>();
    animator.o_spriteDatas = {nullptr};
    animator.o_texture2Ds = {solidTexture(colors::red, 16, 16)};
    animator.o_texture2Ds[0]->setName("sheet");
    animator.offectDatasKeys = {"a", "a"};
    animator.offectDatasValues = {Vector2{1, 1}, Vector2{2, 2}};
    animator.o_spriteDatasTexNames = {"sheet", "sheet", "sheet"};
    animator.o_spriteDatasAnimNames = {"idle", "walk", "walk"};
    animator.o_spriteDatasImageNames = {"a", "b", "c"};
    // Three images need 15 numbers and only 10 are here, so "a" and "b" are read and "c" ends in
    // the logged parse error.
    animator.o_spriteDatasValues = {0, 0, 0, 4, 4, 0, 4, 0, 4, 4};  // The third frame's numbers are missing.
    const auto idle = std::make_shared<AnimClip2D>("idle");
    for (int direction = 0; direction < 8; ++direction) {
        idle->setFrames(direction, {"b"});
    }
    animator.o_animator->o_clip2Ds = {idle};
    role->setActive(true);

    const C_Anim2DData& data = *animator.o_animator;
    EXPECT_THAT(data.o_clipDic->keys(), ElementsAre("idle", "walk"));
    EXPECT_THAT(data.findClip("idle")->framesIn(0), ElementsAre("b")) << "the groups do not replace frames";
    EXPECT_TRUE(data.findClip("walk")->framesIn(0).empty());
    EXPECT_THAT(data.o_spriteDataDic->keys(), ElementsAre("a", "b"));
    EXPECT_EQ(data.o_offectDic->at("a"), (Vector2{2, 2}));
    // The messages are compared in order, so the offsets have to be read before the images. The
    // later offset for "a" wins.
    EXPECT_THAT(log.messages(), ElementsAre(R"(Role lists an offset for the image "a" twice)",
                                            StartsWith("Role....图片数据解析.错误....Message==")));
}

// The image is 0 wide and 10 high with an offset of (5, 5). Offsets are subtracted, so y becomes
// -5 * 0.028 = -0.14, while x stays 0.
TEST(Animator2DData, AFrameOfNoWidthIsNotShiftedSidewaysAndAMissingImageIsLoggedOnce) {
    const LogRecorder log;
    C_Animator2D& animator = roleFrom(eightTimes("idle_$d/a;0;0;0;10\n", ""), "a_5_5");
    EXPECT_THAT(animator.anim2d->localPosition(), IsAt(0, -5 * 0.028, 0));

    // As its own successor the clip repeats, so the cleared dictionary is asked for "a" again and
    // again during the 60 frames, yet one error is expected.
    animator.o_animator->findClip("idle")->o_nextAnimName = "idle";
    animator.o_animator->o_spriteDataDic->clear();
    runFrames(60);
    EXPECT_THAT(log.errors(), ElementsAre(R"(Role has no image "a" for its clip "idle")"));
}

TEST(Animator2DData, LoadingOtherArtJoinsTheOldAndLeavesTheRoleWhereItStood) {
    C_Animator2D& animator = roleFrom(eightTimes("idle_$d/a;0;0;10;10\n", ""), "a_5_5");
    const Vector3 before = animator.anim2d->localPosition();
    animator.o_spriteDatas = {std::make_shared<TextAsset>(bytesOf(eightTimes("run_$d/b;0;0;1;1\n", "")))};
    Script script;
    script.set("role", &animator);
    // Awake is called a second time on a role that already has art. The clip "run" must be there
    // afterwards, while the image shown is still "a".
    script.run(R"(
        role:Awake(); role:OnEnable()
        assert(role:GetCurrentAnimatorStateInfo(0):IsName("Run") and not role:IsName("fly"))
        expect(role.o_animator.o_clipDic["run"].o_uint2Ds[7].o_tex_names[0], "b")
        expect(role.spriteName, "a")
    )");
    // Fails if the second Awake takes the already shifted position as its origin and applies the
    // offset again.
    EXPECT_EQ(animator.anim2d->localPosition(), before);
}

}  // namespace
}  // namespace hollin
