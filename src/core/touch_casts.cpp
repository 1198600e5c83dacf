/*
 * Turns a touch that has just begun into script events by casting a ray from the main camera. Each
 * pass finds the touch, casts, and asks the UI before it sends its event. Nothing is carried over
 * between the passes, so the second may find other hits than the first.
 */
#include "core/touch_casts.h"

#include "core/event_code.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "world/map_create_mgr.h"

namespace hollin {
namespace {

bool standsForWorld(const SceneObject& object) {
    const std::string& tag = object.tag();
    return tag == "Item" || tag == "Monster" || tag == "NPC" || tag == "Map";
}

bool isGround(const Raycast& hit) {
    const SceneObject* parent = hit.transform()->sceneObject().parent();
    return parent && parent->tag() == "Map";
}

// The event holds the id, a point, and then the transform of each hit in cast order. The point
// keeps index 1 even without a ground hit, as a default Vector3; with several ground hits the last
// one stays.
std::vector<Any> listEvent(int id, const std::vector<Raycast>& hits) {
    std::vector<Any> event = {id, Any::boxed(Vector3())};
    for (const Raycast& hit : hits) {
        event.emplace_back(hit.transform());
        if (isGround(hit)) {
            event[1] = Any::boxed(hit.point);
        }
    }
    return event;
}

// Here the point comes last and only for ground, so the event has two or three elements.
std::vector<Any> singleEvent(int id, const Raycast& hit) {
    std::vector<Any> event = {id, hit.transform()};
    if (isGround(hit)) {
        event.push_back(Any::boxed(hit.point));
    }
    return event;
}

void castPass(const GameMain& main, int singleId, int listId) {
    const std::optional<Vector2> position = isWorldTouched() ? newTouchPosition() : std::nullopt;
    if (!position) {
        return;
    }
    const std::vector<Raycast> hits = Physics::raycastAll(main.mainCamera->screenPointToRay(*position));
    // Several hits under the UI still send the list event, with just the id and the default point;
    // a single hit under the UI sends nothing.
    if (hits.size() > 1) {
        LuaScriptMgr::SendEventToLua(listEvent(listId, isCoveredByUi(*position) ? std::vector<Raycast>() : hits));
    } else if (hits.size() == 1 && !isCoveredByUi(*position)) {
        LuaScriptMgr::SendEventToLua(singleEvent(singleId, hits.front()));
    }
}

}  // namespace

bool isWorldTouched() {
    return MapCreateMgr::mInstance && Input::touchCount() > 0;
}

std::optional<Vector2> newTouchPosition() {
    const std::vector<Touch>& touches = Input::touches();
    if (touches.empty() || touches.size() > 2 || touches.back().phase != TouchPhase::Began) {
        return std::nullopt;
    }
    return touches.back().position;
}

bool isCoveredByUi(Vector2 screenPosition) {
    const std::vector<RaycastResult> results = EventSystem::raycastAll(screenPosition);
    if (results.empty()) {
        return false;
    }
    // A top result named "UI_DragItem" is looked through: the result beneath it decides, and with
    // none beneath the touch is not covered.
    if (results[0].sceneObject->name() == "UI_DragItem") {
        return results.size() > 1 && !standsForWorld(*results[1].sceneObject) && results[1].sceneObject->tag() != "UI";
    }
    // A lone result tagged "NPC" lets the touch through, but two results cover it whatever their
    // tags.
    return results.size() > 1 || !standsForWorld(*results[0].sceneObject);
}

void castTouches(const GameMain& main) {
    // The second pass casts afresh, since the scripts may have changed the world in the first.
    castPass(main, EventCode::EVENT_CLICK_OBJ, EventCode::EVENT_CLICK_OBJ_ARRAY);
    castPass(main, EventCode::EVENT_RightCLICK_OBJ, EventCode::EVENT_RightCLICK_OBJ_ARRAY);
}

}  // namespace hollin
