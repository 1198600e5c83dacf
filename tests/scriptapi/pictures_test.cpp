/*
 * Exercises the helpers that turn files, bytes and atlases into sprites, and those that show
 * numbers, models and light in a scene. Pictures made of four coloured quarters are written to
 * scratch folders or shipped as game files, then loaded through Lua. Where the result is something
 * drawn, a camera with one unit to the pixel renders it and single pixels are compared. Because
 * the quarters differ in colour, a wrong or flipped cut shows up as a wrong colour.
 */
#include "base/files.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "support/game_files.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "support/script.h"

namespace hollin {
namespace {

using namespace colors;

// Ships an atlas of four glyphs and reads back the row that they form on the screen. A test must
// call shipGlyphs before it asks for the atlas, and needs a camera 576 wide for expectRow to
// sample the right places.
class HelperPictures : public GameFiles {
protected:
    /// Glyphs of 20 by 20: a red minus, a green 1, a blue 2 and a yellow 3.
    static void shipGlyphs() {
        // The image is 40 by 40, made of quarters of 20, and the atlas file cuts it by the rects
        // given here. Those rects and the colours tested below have to change together.
        startWith({{"numbers",
                    {},
                    {{"glyphs.png", std::string(textOf(fourColorPicture(20).encodePng()))},
                     {"piaotext.spriteatlas", R"({ "texture": "glyphs", "sprites": [
            { "name": "diren_jianhao", "rect": [0, 0, 20, 20] }, { "name": "diren_1", "rect": [20, 0, 20, 20] },
            { "name": "diren_2", "rect": [0, 20, 20, 20] }, { "name": "diren_3", "rect": [20, 20, 20, 20] } ] })"}}}});
    }

    /// The colour in the middle of each of the four glyphs around the strip's centre, and beside them.
    static void expectRow(std::vector<Color32> expected) {
        // The samples start at 238 and are 20 apart, so four glyphs centred on 288 are hit in
        // their middles at 258, 278, 298 and 318, with 238 and 338 falling just outside.
        const Picture screen = drawnScreen();
        for (int index = 0; index < std::ssize(expected); ++index) {
            EXPECT_THAT(screen.at(238 + 20 * index, 81), IsColor(expected[index])) << index;
        }
    }
};

// The folder has a dot in its name, so the extension must be taken from the last part of the path.
// Panel.meta supplies the border, and the clone's pivot is the middle of the 64 by 64 picture
// although the original's is zero. An empty file gives nil, but a missing one raises an error that
// names it. On an image, a missing file leaves the earlier sprite in place.
TEST_F(HelperPictures, MakesSpritesFromFilesAndBytes) {
    const Bytes png = fourColorPicture(32).encodePng();
    replaceFile(scratchPath("a.b/Panel.Png"), png);
    replaceFile(scratchPath("a.b/Panel.meta"), std::string_view("2|3|4|5\n"));
    replaceFile(scratchPath("a.b/empty.png"), std::string_view());
    ship("loose.png", png);
    Script script;
    script.set("folder", scratchPath("a.b/"));
    script.set("png", textOf(png));
    script.run(R"(
        local panel = LuaHelper.LoadSpriteFromFile(folder .. "Panel.Png")
        local clone = LuaHelper.SpriteClone(panel)
        expect(panel.name, "panel")
        expect(panel.pivot, Vector2.zero)
        expect(clone.pivot, Vector2.New(32, 32))
        expect(clone.border, Vector4.New(2, 3, 4, 5))
        expect(clone.texture, panel.texture)
        expect(LuaHelper.LoadSpriteFromFile(folder .. "empty.png"), nil)
        fails("none.png", LuaHelper.LoadSpriteFromFile, folder .. "none.png")

        local corner = LuaHelper.GetSpriteFromBytes(png, 32, 16)
        expect(corner.texture.width .. " " .. corner.rect.y .. " " .. corner.rect.height, "64 0 16")
        expect(LuaHelper.GetSpriteFromBytes("", 1, 1) or LuaHelper.GetSpriteFromBytes(nil, 1, 1), nil)

        local image = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.Image)
        LuaHelper.SetSprite(image, "loose.png", 8, 8, true)
        LuaHelper.SetSprite(image, "none.png", 8, 8, true)
        expect(image.sprite.rect.width, 64)
        expect(image.transform.sizeDelta, Vector2.New(64, 64))
    )");
}

// All five files hold the same picture, so it is the extension that leaves out notes.txt; files in
// subfolders are skipped too. Frames are ordered by bare name: sorting with extensions would put
// a-1.png before a.jpg, because a hyphen sorts before a dot. The atlas path ends at the folder's
// dot, which turns run.v2 into run.
TEST_F(HelperPictures, MakesFramesOfAFolder) {
    for (const char* name : {"b.PNG", "a-1.png", "a.jpg", "notes.txt", "deep/c.png"}) {
        replaceFile(scratchPath("run.v2/") + name, fourColorPicture(3).encodePng());
    }
    Script script;
    script.set("folder", scratchPath("run.v2"));
    script.run(R"(
        local atlas = LuaHelper.loadMyAtlasForAnimator(folder)
        local list = atlas.spriteList
        expect(table.concat({ atlas.atlasPath, list.Count, list[0].name, list[1].name, list[2].name }, " "),
            "run 3 a a-1 b")
        expect(atlas.spriteDic["b"].sprite.rect.width, 6)
        expect(LuaHelper.loadMyAtlasForAnimator(folder .. "/none"), nil)
    )");
    // Now a.png and a.jpg both yield the name a, and loading must fail rather than pick one of
    // them.
    replaceFile(scratchPath("run.v2/a.png"), fourColorPicture().encodePng());
    script.run("assert(not pcall(LuaHelper.loadMyAtlasForAnimator, folder))");
}

// Dropping the readable copy forces the cut to fetch its pixels from the device. Pixel 19, 19 is
// the last one of a 20 by 20 glyph, so its blue shows that the cut reaches its corner. Asking
// twice must give the same texture, not a second copy.
TEST_F(HelperPictures, CutsAnAtlasWhosePixelsAreOnlyOnTheDevice) {
    shipGlyphs();
    addPixelCamera(8, 8);
    drawnScreen();
    Script script;
    const Any sprite = script.run("return LuaHelper.getAtlas('PiaoText', true):GetSprite('diren_1')");
    const std::shared_ptr<Texture2D> whole = sprite.objectAs<Sprite>()->texture();
    whole->apply(Readable::Drop);
    whole->bind();
    script.run(R"(
        local cut = LuaHelper.S_GetSpriteAtlasToTexture2D
        expect(cut("PiaoText", "diren_2"):GetPixel(19, 19), Color.New(0, 0, 1, 1))
        expect(cut("PiaoText", "diren_2"), cut("PiaoText", "diren_2"))
        expect(cut("PiaoText", "none") or cut("none", "diren_2") or LuaHelper.getAtlas("glyphs"), nil)
    )");
}

// The quad fills the camera's view exactly, so a pixel of the strip is a pixel of the screen.
TEST_F(HelperPictures, CentresAFloatingNumber) {
    shipGlyphs();
    addPixelCamera(576, 162);
    const Handle<SceneObject> quad = createPrimitive(PrimitiveType::Quad);
    quad->transform().setPosition({288, 81, 0});
    quad->transform().setLocalScale({576, 162, 1});
    quad->getComponent<Renderer>()->setSharedMaterial(Material::withShader("Custom/PiaoZi"));
    Script script;
    script.set("quad", quad);

    // Four glyphs of 20 by 20 cover 80 x 20 = 1600 pixels. Finding the same count in the tight box
    // and on the whole screen proves that nothing is drawn outside the row.
    script.run("LuaHelper.S_SetPiaoZhi(quad, '-123', 4)");
    expectRow({black, red, green, blue, yellow, black});
    EXPECT_EQ(countPixelsOtherThan(black, drawnScreen(), {248, 71, 80, 20}), 1600);
    EXPECT_EQ(countPixelsOtherThan(black, drawnScreen(), {0, 0, 576, 162}), 1600);

    // Two glyphs span 268 to 308, so only the third and fourth samples are coloured. The two
    // failing calls come before the check to show that a bad digit, or a bad last argument, leaves
    // the earlier number standing; 19 fails as a whole although its 1 exists.
    script.run(R"(
        LuaHelper.S_SetPiaoZhi(quad, "31", 4)
        fails("diren_9", LuaHelper.S_SetPiaoZhi, quad, "19", 4)
        fails("5", LuaHelper.S_SetPiaoZhi, quad, "1", 5)
    )");
    expectRow({black, black, yellow, green, black, black});

    // Of 30 glyphs, the sixteenth is the first to the right of the centre.
    script.run("LuaHelper.S_SetPiaoZhi(quad, ('1'):rep(15) .. ('2'):rep(15), 4)");
    // The blue at 298 is the sixteenth glyph, and the black at 318 shows that the seventeenth is
    // not drawn.
    expectRow({green, green, green, blue, black, black});
}

// The helper accepts the side pictures as a scene object or as a transform, so one of each is
// passed.
TEST(HelperModels, PreviewsAModelInAPicture) {
    addPixelCamera(192, 108);
    SceneObject& screen = addScreen(192, 108);
    const Handle<Image> left = addWidget<Image>(screen, {0, 0, 96, 108});
    const Handle<Image> right = addWidget<Image>(screen, {96, 0, 96, 108});
    right->setSprite(Sprite::ofWhole(solidTexture(blue, 100, 100)));
    const Handle<SceneObject> root = SceneObject::create();
    root->transform().setPosition({0, 1000, 0});
    const Handle<SceneObject> model = createPrimitive(PrimitiveType::Cube);
    model->transform().setParent(&root->transform(), Keep::LocalPlacement);
    model->transform().setLocalPosition({0, 0, 5});
    model->getComponent<Renderer>()->material()->setColor(red.toColor());
    Script script;
    script.set("image", addWidget<RawImage>(screen, {0, 0, 192, 108}));
    script.set("root", root);
    script.set("left", &left->sceneObject());
    script.set("right", &right->transform());

    // Without a camera under the root the call logs an error and stops early: no child is added
    // and the left image keeps its colour.
    LogRecorder log;
    script.run("LuaHelper.SetRenderTexture(image, root, left, right)");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("错误.相机渲染图层出错.无法显示角色模型...")));
    EXPECT_EQ(root->children().size(), 1u);
    EXPECT_EQ(left->color(), Color::white());

    // The camera is looked up by the name of this child. The red cube then fills the centre, with
    // blue on both sides of it although only the right image was given the blue sprite, and black
    // in the corners.
    root->createChild("modelCamera")->addComponent<Camera>();
    script.run("LuaHelper.SetRenderTexture(image, root, left, right)");
    const Picture shown = drawnScreen();
    EXPECT_THAT(shown.at(96, 54), IsColor(red));
    EXPECT_THAT(shown.at(73, 52), IsColor(blue));
    EXPECT_THAT(shown.at(162, 52), IsColor(blue));
    EXPECT_THAT(shown.at(10, 100), IsColor(black));
    EXPECT_THAT(shown.at(180, 100), IsColor(black));
}

// The first call comes before any light exists and must pass quietly. One sum then checks place,
// direction and strength together: a light at 1, 1, 1 that points straight down with intensity 2
// reaches 1, -1, 1.
TEST(HelperModels, SetsTheSceneLightWhenThereIsOne) {
    Script().run(R"(
        LuaHelper.setIntensity(3)
        local light = QuarlEngine.SceneObject.New("Directional Light"):AddComponent(QuarlEngine.Light)
        LuaHelper.setLight(Vector3.one, Vector3.New(90, 0, 0), 2)
        expect(light.transform.position + light.transform.forward * light.intensity, Vector3.New(1, -1, 1))
        LuaHelper.setIntensity(0.5)
        expect(light.intensity, 0.5)
    )");
}

}  // namespace
}  // namespace hollin
