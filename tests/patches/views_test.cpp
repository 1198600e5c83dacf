/*
 * Checks five rendering helpers: a rectangle packer, a sprite cache, a background scaler, a
 * texture that can be drawn into, and a component that pins an object's height. The packer is
 * judged by its return values alone; the others need textures or scene objects. The two components
 * are set up first and given a frame before their results are read.
 */
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "patches/assign_texture.h"
#include "patches/atlas_qv.h"
#include "patches/const_height.h"
#include "patches/gl_texture.h"
#include "patches/shelf_packer.h"
#include "resources/asset_file_manager.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"

namespace hollin {
namespace {

TEST(ShelfPacker, OpensARowOrAPageWhenTheSpacingWouldReachTheEdge) {
    const struct {
        PixelRect block;
        bool opensPage;
    } cases[] = {
        {{0, 0, 40, 10}, false},  {{42, 0, 55, 10}, false}, {{0, 22, 10, 20}, false},
        {{12, 22, 8, 75}, false}, {{0, 0, 8, 76}, true},    {{0, 78, 100, 5}, false},
    };
    // Blocks are placed in order, so each expectation rests on those before it. With side 100 and
    // spacing 2, the second block reaches 42 + 55 + 2 = 99 and fits. The third opens a row at 22,
    // its own height of 20 plus 2, not the 10 of the row it leaves. Then 22 + 75 + 2 = 99 fits,
    // while 76 makes 100 and opens a page.
    ShelfPacker packer(100, 2);
    for (const auto& c : cases) {
        const ShelfPacker::Place place = packer.place(c.block.width, c.block.height);
        EXPECT_EQ(place.block, c.block) << c.block.width << "x" << c.block.height;
        EXPECT_EQ(place.opensPage, c.opensPage);
    }
}

TEST(AtlasQV, HandsOutOneSpriteForEachNameAndDestroysThemWithItself) {
    const auto atlas = std::make_shared<SpriteAtlas>();
    const std::shared_ptr<Sprite> star = Sprite::ofWhole(solidTexture(colors::red));
    star->setName("star");
    atlas->add(star);
    AtlasQV cache(atlas);
    const std::shared_ptr<Sprite> first = cache.getSprite("star");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.getSprite("star"), first);
    // The atlas hands out a different object, so the identity checked above is the cache's doing.
    EXPECT_NE(atlas->getSprite("star"), first);
    EXPECT_EQ(cache.getSprite("moon"), nullptr);

    cache.destory();
    // The cached sprite dies with the cache, but the one added to the atlas must survive.
    EXPECT_FALSE(isPresent(first));
    EXPECT_TRUE(isPresent(star));
    EXPECT_EQ(cache.getSprite("star"), nullptr);
}

TEST(AssignTexture, CoversTheRootInThePicturesProportions) {
    AssetFileManager::InitPathInfo();
    shipFile("wide.png", textOf(Picture::filled(8, 1, colors::red).encodePng()));
    shipFile("tall.png", textOf(Picture::filled(1, 2, colors::red).encodePng()));
    const struct {
        const char* file;
        Vector2 size;
    } cases[] = {{"wide.png", {800, 100}}, {"tall.png", {200, 400}}, {"none.png", {10, 10}}};
    SceneObject& screen = addScreen(200, 100);
    for (const auto& c : cases) {
        SceneObject& object = addRect(screen, {0, 0, 10, 10});
        // Inactive until image and textureName are set, so that the component does not start
        // without them.
        object.setActive(false);
        const Handle<AssignTexture> background = object.addComponent<AssignTexture>();
        background->image = object.addComponent<Image>();
        background->textureName = c.file;
        object.setActive(true);
        runFrames(1);
        // To cover 200 by 100, the 8:1 picture fills the height and becomes 800 wide; the 1:2 one
        // fills the width and becomes 400 high. Without a file the size stays as it was.
        EXPECT_EQ(RectTransform::of(object).sizeDelta(), c.size) << c.file;
    }
}

TEST(GLTexture, ShowsWhatWasDrawnIntoItsRectangles) {
    GLTexture composite(*addWidget<RawImage>(addScreen(16, 16), {0, 0, 16, 16}), 16);
    composite.SetTexture(solidTexture(colors::white), {0, 0, 1, 1});
    // Without this the white fill would still show at (3, 3). The next rectangle covers pixels 8
    // to 15 both ways.
    composite.Clear();
    composite.SetTexture(fourColorTexture(), {0.5f, 0.5f, 0.5f, 0.5f});
    const Picture screen = drawnScreen();
    EXPECT_THAT(screen.at(9, 9), IsColor(colors::red));
    EXPECT_THAT(screen.at(14, 14), IsColor(colors::yellow));
    EXPECT_THAT(screen.at(3, 3), IsColor(colors::black));
}

TEST(ConstHeight, PinsItsObjectAndSharesMaterialsByName) {
    std::vector<Handle<SpriteRenderer>> renderers;
    for (const char* name : {"shadow", "shadow", "ring"}) {
        const Handle<SceneObject> object = SceneObject::create();
        object->transform().setPosition({1, 2, 3});
        object->addComponent<ConstHeight>();
        renderers.push_back(object->createChild(name)->addComponent<SpriteRenderer>());
    }
    runFrames(1);
    EXPECT_EQ(renderers[0]->transform().position(), (Vector3{1, 0, 3}));
    EXPECT_EQ(renderers[0]->sharedMaterial(), renderers[1]->sharedMaterial());
    EXPECT_NE(renderers[0]->sharedMaterial(), renderers[2]->sharedMaterial());

    const LogRecorder log;
    // The component must get through a frame after one of its renderers has gone.
    destroyNow(&renderers[0]->sceneObject());
    runFrames(1);
    EXPECT_THAT(log.errors(), IsEmpty());
}

}  // namespace
}  // namespace hollin
