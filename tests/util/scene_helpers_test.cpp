/*
 * Covers helpers that remove child objects, fetch sprites from an atlas and place templates in the
 * scene. The first test separates detaching a child from ending its life, which happens at
 * different times. The second writes small resource files and then calls the helpers from a Lua
 * script, so it also checks that they are reachable there.
 */
#include "base/files.h"
#include "engine/host/application.h"
#include "engine/render/picture.h"
#include "resources/asset_bundle_manager.h"
#include "support/helpers.h"
#include "support/script.h"
#include "util/eternal_scene_object.h"
#include "util/object_util.h"

namespace hollin {
namespace {

TEST(UtilObjects, ChildrenLeaveAtOnceAndEndWithTheFrame) {
    const Handle<SceneObject> parent = WW::EternalSceneObject::getInstance();
    EXPECT_EQ(Application::sleepTimeout, Application::neverSleep);
    const Handle<SceneObject> first = parent->createChild("first");
    const Handle<SceneObject> second = parent->createChild("second");
    ObjectUtil::DestroyChildren(parent->transform());
    // The children are detached at once, but their handles stay valid until the frame ends. Code
    // in the same frame may therefore still use them.
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_TRUE(first && second);
    runFrames(1);
    EXPECT_FALSE(first || second);

    const Handle<SceneObject> third = parent->createChild("third");
    ObjectUtil::DestroyChildrenNow(parent->transform());
    // The immediate variant needs no frame to pass: the handle is already empty here.
    EXPECT_FALSE(third);
}

TEST(UtilObjects, ScriptsGetItemSpritesAndPlacedTemplates) {
    replaceFile(scratchPath("app/Resources/items.png"), Picture::filled(2, 2, {}).encodePng());
    replaceFile(scratchPath("app/Resources/Atlas/prop Sprite Atlas.spriteatlas"),
                R"({"texture": "items", "sprites": [{"name": "sword"}]})");
    // The position and scale differ from the defaults so that the script can see them being reset.
    replaceFile(scratchPath("app/Resources/Chest.prefab"), R"({"name": "Chest",
        "components": [{"type": "Transform", "localPosition": [1, 2, 3], "localScale": [4, 4, 4]}]})");
    // With an empty table the lookup has to go through the local resources, whose key is the name
    // in lower case.
    AssetBundleManager::assetTable = Map<std::string, std::string>();
    AssetBundleManager::localResources.set("chest", "Chest");

    // The sprite handed out is a copy, hence "(Clone)", and an unknown name gives nil. The chest
    // drops its own offset and scale: with the offset of 1 kept, its x would be 9 + 2 * 1 = 11.
    // Without a parent it becomes a root object, and a template that does not exist raises an
    // error.
    Script().run(R"lua(
        expect(WW.UtilPic.GetGUISpriteByAtlas("sword").name, "sword(Clone)")
        expect(WW.UtilPic.GetGUISpriteByAtlas("shield"), nil)
        WW.UtilPic.UnloadSprite()

        local room = QuarlEngine.SceneObject.New("room")
        room.transform.position = Vector3.New(9, 0, 0)
        room.transform.localScale = Vector3.New(2, 2, 2)
        local chest = WW.UtilPic.addPerfabByAllPathName("Chest", room).transform
        expect(chest.position.x, 9)
        expect(chest.localScale.x, 1)
        expect(WW.UtilPic.addPerfabByAllPathName("Chest", nil).transform.parent, nil)
        fails("Barrel", WW.UtilPic.addPerfabByAllPathName, "Barrel", room)
    )lua");
}

}  // namespace
}  // namespace hollin
