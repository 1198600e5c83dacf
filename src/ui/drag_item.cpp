/*
 * Carries a UI item along with the pointer and settles where it is dropped. OnBeginDrag sets
 * dragging, OnDrag moves the item through follow while that flag holds, and OnEndDrag clears it
 * and offers the item to the static dragReceivers. Each DragReceiver tests the drop point against
 * its own rectangle and writes the outcome back into the item, where the next receiver and the
 * scripts find it.
 */
#include "ui/drag_item.h"

#include <utility>

#include "core/cs_lua_component.h"
#include "core/event_code.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "diagnostics/slog.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace hollin {
namespace {

constexpr int rightMouseButton = 1;

bool hasSecondFinger() {
    return Input::touchCount() > 1;
}

// Starts at the parent, so a T on the component's own object does not count. Inactive ancestors
// do.
template <class T>
Handle<T> findAbove(const Component& component) {
    const SceneObject* parent = component.sceneObject().parent();
    return parent ? parent->getComponentInParent<T>(Inactive::Include) : nullptr;
}

}  // namespace

void DragItem::onStart() {
    thisRt = RectTransform::findOn(sceneObject());
    parentTrans = transform().parent();
}

void DragItem::findParentRectTrans() {
    parentRectTrans = findAbove<RectTransform>(*this);
}

void DragItem::OnBeginDrag(PointerEventData& event) {
    if (hasSecondFinger() || Input::getMouseButton(rightMouseButton)) {
        return;
    }
    dragging = true;
    if (const Handle<CSUIBase> screen = findAbove<CSUIBase>(*this)) {
        fromUIName = screen->name();
    }
    // A script may have cleared it, or the drag may come before the first frame of the item.
    if (!thisRt) {
        thisRt = RectTransform::findOn(sceneObject());
    }
    if (thisRt) {
        startPos = thisRt->anchoredPosition();
    }
    // Sent before the item first moves, so a handler still finds it at startPos.
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_DRAG_START, this});
    follow(event.position);
}

void DragItem::OnDrag(PointerEventData& event) {
    // Once false, this stays false until the next OnBeginDrag: lifting the second finger does not
    // resume the drag.
    dragging = dragging && !Input::getMouseButton(rightMouseButton) && !hasSecondFinger();
    if (!dragging) {
        return;
    }
    if (!parentRectTrans) {
        findParentRectTrans();
    }
    follow(event.position);
}

void DragItem::OnEndDrag(PointerEventData& event) {
    // The exchange clears the flag on both ways out, so an abandoned drag cannot end twice.
    if (!std::exchange(dragging, false) || hasSecondFinger()) {
        return;
    }
    endPos = event.position;
    if (!dragReceivers.empty()) {
        hasReceiver = false;
        raiseGuarded(dragReceivers, Handle<DragItem>(this));
    }
    // Comes after the receivers, so that toUIName and hasReceiver already tell of this drop.
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_DRAG_END, this, Any::boxed(endPos)});
}

void DragItem::follow(Vector2 screenPoint) {
    if (!parentRectTrans || !thisRt) {
        return;
    }
    if (const auto point = parentRectTrans->screenToLocal(screenPoint, GameMain::uiCamera().get())) {
        thisRt->setAnchoredPosition(*point + offset);
    }
}

void DragReceiver::receiveDragItem(Handle<DragItem> item) {
    const RectTransform* rect = RectTransform::findOn(sceneObject());
    const Handle<CSLuaComponent> script = sceneObject().getComponent<CSLuaComponent>();
    if (!item || item->hasReceiver || !script || !rect ||
        !rect->containsScreenPoint(item->endPos, GameMain::uiCamera().get())) {
        return;
    }
    const Handle<CSUIBase> screen = findAbove<CSUIBase>(*this);
    item->toUIName = screen ? screen->name() : "";
    // A target whose screen is missing or inactive leaves this false, so a later one may still
    // take the item.
    item->hasReceiver = screen && screen->sceneObject().activeInHierarchy();
    try {
        script->DragReveive(item);
    } catch (const Error& error) {
        SLog::error(error);
    }
}

}  // namespace hollin
