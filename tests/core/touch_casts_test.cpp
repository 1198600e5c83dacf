/*
 * Sends taps through the whole client and checks which world objects the scripts hear about. The
 * fixture lays out a ground with two tiles, an npc above one of them and a bird, and sets the
 * camera so that screen pixels and world units agree. A test presses or taps a point, runs a frame
 * and reads the collected events as one line of text. Covers in the UI decide by name and tag
 * whether a touch reaches the world. The last test goes past the events to the listener registry
 * and the casts offered to scripts.
 */
#include "core/game_main.h"
#include "core/raycast_mgr.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/screens.h"
#include "world/map_create_mgr.h"

namespace hollin {
namespace {

class TouchCasts : public testing::Test {
protected:
    TouchCasts() {
        Screen::setSize(200, 200);
        // The manager left by the client is removed before another is added, so mInstance cannot
        // go on pointing to the old one. The new one is disabled, yet it has to exist: once it is
        // destroyed, a tap on the ground gives no events.
        destroyNow(MapCreateMgr::mInstance);
        mapView = SceneObject::create()->addComponent<MapCreateMgr>();
        mapView->setEnabled(false);

        Camera& camera = *GameMain::instance->mainCamera;
        // The size is half the visible height, so 200 units fill 200 pixels. With the camera
        // centred on (100, 100), the pixel (50, 150) looks straight at the bird at (50, 150).
        camera.orthographicSize = 100;
        camera.transform().setPosition({100, 100, -10});
        camera.transform().setRotation({});

        ground->setTag("Map");
        addBox(ground->createChild("tile"), {50, 50, 5});
        addBox(ground->createChild("under"), {150, 50, 5});
        addBox(SceneObject::create("npc"), {150, 50, 0});
        addBox(SceneObject::create("bird"), {50, 150, 0});
    }

    // A box reaches 10 units to each side and 1 unit in depth, so one placed at z = 5 is hit at z
    // = 4.
    static void addBox(const Handle<SceneObject>& object, Vector3 position) {
        object->addComponent<BoxCollider>();
        object->transform().setPosition(position);
        object->transform().setLocalScale({20, 20, 2});
    }

    // Each cover fills the whole UI root, and a cover made later lies in front of the earlier
    // ones.
    static Handle<SceneObject> cover(const std::string& name, const std::string& tag) {
        const Handle<SceneObject> object = GameMain::uiRoot()->sceneObject().createChild(name);
        object->setTag(tag);
        object->addComponent<Image>();
        RectTransform::of(*object).stretchOverParent();
        return object;
    }

    // Points are written as rounded coordinates, numbers as they are and objects by name. The list
    // is emptied afterwards, so each call returns only what is new.
    std::string takeEvents() {
        return client
            .run(R"(
            local words = {}
            for _, event in ipairs(events) do
                for _, value in ipairs(event) do
                    words[#words + 1] = type(value) == "table" and ('(%.0f,%.0f,%.0f)'):format(value:Get())
                        or type(value) == "number" and value or value.name
                end
            end
            events = {}
            return table.concat(words, " ")
        )")
            .text();
    }

    std::string tap(Vector2 position) {
        clickAt(position);
        runFrames(1);
        return takeEvents();
    }

    Client client;
    Handle<MapCreateMgr> mapView;
    Handle<SceneObject> ground = SceneObject::create("ground");
};

TEST_F(TouchCasts, EachHitGivesTwoEvents) {
    EXPECT_EQ(tap({150, 150}), "");
    EXPECT_EQ(tap({50, 150}), "-30 bird -33 bird");
    EXPECT_EQ(tap({50, 50}), "-30 tile (50,50,4) -33 tile (50,50,4)");
    // The npc stands in front of the ground here, and the events carry the ground point and both
    // objects: the npc and the tile under it.
    EXPECT_EQ(tap({150, 50}), "-31 (150,50,4) npc under -32 (150,50,4) npc under");
    destroyNow(mapView);
    EXPECT_EQ(tap({50, 50}), "");
}

TEST_F(TouchCasts, OnlyTheNewestOfTwoFingersCounts) {
    InputFeed::pressFinger(0, {150, 150});
    runFrames(1);
    // Finger 0 moves onto the tile at (50, 50) while finger 1 goes down on the bird. Any event
    // from finger 0 would add "tile" to the text. Both bird events come although no finger is
    // lifted.
    InputFeed::moveFinger(0, {50, 50});
    InputFeed::pressFinger(1, {50, 150});
    runFrames(5);
    EXPECT_EQ(takeEvents(), "-30 bird -33 bird");
}

TEST_F(TouchCasts, TheUiKeepsTouchesFromTheWorldByItsTags) {
    // A UI panel blocks alone but not beneath UI_DragItem, while an untagged button blocks in both
    // places. One plate tagged NPC lets the touch through, and a second plate tagged Item in front
    // of it blocks.
    const struct {
        std::vector<std::pair<std::string, std::string>> backToFront;
        bool blocks;
    } cases[] = {
        {{{"button", "Untagged"}}, true},
        {{{"plate", "NPC"}}, false},
        {{{"panel", "UI"}}, true},
        {{{"plate", "NPC"}, {"plate", "Item"}}, true},
        {{{"UI_DragItem", "Untagged"}}, false},
        {{{"panel", "UI"}, {"UI_DragItem", "Untagged"}}, false},
        {{{"button", "Untagged"}, {"UI_DragItem", "Untagged"}}, true},
    };
    for (const auto& c : cases) {
        std::vector<Handle<SceneObject>> covers;
        for (const auto& [name, tag] : c.backToFront) {
            covers.push_back(cover(name, tag));
        }
        // The covers need a frame in the UI before the tap can meet them.
        runFrames(1);
        EXPECT_EQ(tap({50, 150}).empty(), c.blocks) << &c - cases;
        // A blocked tap at the npc's place still sends both events, with a zero point and no
        // objects. The row number is printed on failure, since the rows have no names.
        EXPECT_EQ(tap({150, 50}) == "-31 (0,0,0) -32 (0,0,0)", c.blocks) << &c - cases;
        std::ranges::for_each(covers, [](const auto& object) { destroyNow(object); });
    }
}

TEST_F(TouchCasts, ListenersOfTheMainCameraComeFirstAndMayConsumeTheHit) {
    struct Listener : INoticeRaycast {
        // Returning true consumes the hit, so listeners further down do not hear of it.
        bool onRaycastHit(const Raycast& hit) override {
            heard += hit.transform()->name();
            return true;
        }

        std::string heard;
    };
    const auto ofMap = std::make_shared<Listener>();
    const auto ofMain = std::make_shared<Listener>();
    RaycastMgr& registry = *GameMain::instance->GetRaycastMgr();
    registry.addListener(ofMap, CAMERA_TYPE::MAP);
    registry.addListener(ofMain, CAMERA_TYPE::MAIN);
    // The listener is added twice on purpose. A single removal below must take it out completely,
    // so that the next hit reaches the map listener, which was registered first but is asked last.
    registry.addListener(ofMain, CAMERA_TYPE::MAIN);
    InputFeed::pressFinger(0, {50, 150});
    runFrames(1);

    registry.update();
    EXPECT_EQ(ofMain->heard + "," + ofMap->heard, "bird,");
    registry.removeListener(ofMain);
    registry.update();
    EXPECT_EQ(ofMain->heard + "," + ofMap->heard, "bird,bird");

    // The finger still rests on the bird, which is what the cast without a position hits. The
    // camera is at z = -10 and the tile's face at z = 4, so the hit is 14 units away: within 100
    // but beyond 5. An unknown layer gives false, not an error.
    client.run(R"(
        local camera = GameMain.instance.mainCamera
        local isHit, hit = cs.Raycast("Default", camera, 100)
        expect(isHit and hit.collider.name, "bird")
        expect(cs.Raycast("no such layer", camera, 100), false)
        expect(select(2, cs.Raycast2(-1, camera, Vector2.New(50, 50), 100)).point.z, 4)
        expect(cs.Raycast2(-1, camera, Vector2.New(50, 50), 5), false)
    )");
}

}  // namespace
}  // namespace hollin
