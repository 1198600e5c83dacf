/*
 * Follows one mouse button or finger and tells the objects under it about hovering, pressing,
 * dragging, clicking and dropping. A single event object lives as long as the pointer and carries
 * the state from one call to the next. `locate` has to come first in each frame, since the other
 * steps work with the position, movement and hit that it stores. A press chooses the objects that
 * later get the drag and the release.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/host/clock.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace hollin {
namespace {

/// Presses on one object count up while they follow each other within this many seconds.
constexpr float repeatedClickTime = 0.3f;

bool holds(const std::vector<Handle<SceneObject>>& objects, const Handle<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

Pointer::Pointer(int id, InputButton button) : event_(std::make_shared<PointerEventData>()) {
    event_->pointerId = id;
    event_->button = button;
}

void Pointer::locate(Vector2 position, const RaycastResult& hit) {
    // Measured from the position of the last call, so a second call in one frame would wipe out
    // the movement.
    event_->delta = position - event_->position;
    event_->position = position;
    event_->scrollDelta = {};
    event_->pointerCurrentRaycast = hit;
}

void Pointer::hover() {
    PointerEventData& event = *event_;
    std::vector<Handle<SceneObject>> now;
    // An object counts as hovered while the pointer is over anything below it. Moving between two
    // children of one panel therefore sends the panel neither an exit nor an enter.
    for (SceneObject* object = event.pointerCurrentRaycast.sceneObject.get(); object; object = object->parent()) {
        now.emplace_back(object);
    }
    const std::vector<Handle<SceneObject>> before = std::exchange(event.hovered, now);
    for (const Handle<SceneObject>& object : before) {
        if (!holds(now, object)) {
            sendEvent(object, &PointerExitHandler::OnPointerExit, event);
        }
    }
    event.pointerEnter = event.pointerCurrentRaycast.sceneObject;
    for (const Handle<SceneObject>& object : now) {
        if (!holds(before, object)) {
            sendEvent(object, &PointerEnterHandler::OnPointerEnter, event);
        }
    }
}

void Pointer::leave() {
    event_->pointerCurrentRaycast = {};
    hover();
}

void Pointer::press(EventSystem& system) {
    PointerEventData& event = *event_;
    const Handle<SceneObject> hit = event.pointerCurrentRaycast.sceneObject;
    isPressed_ = true;
    // The way to the place of the press is not part of a drag.
    event.delta = {};
    event.pressPosition = event.position;
    event.pointerPressRaycast = event.pointerCurrentRaycast;
    event.eligibleForClick = true;
    event.useDragThreshold = true;
    // Pressing anything but the selected object clears the selection. Selecting the new object is
    // not done here.
    if (findHandler<SelectHandler>(hit) != system.currentSelected()) {
        system.setSelected(nullptr);
    }

    const Handle<SceneObject> lastTarget = std::exchange(clickTarget_, findHandler<PointerClickHandler>(hit));
    // The click time still holds the previous press here, so it may only be set afterwards.
    // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1.
    const bool repeats = clickTarget_ == lastTarget && Time::unscaledTime() - event.clickTime < repeatedClickTime;
    event.clickCount = repeats ? wrappingAdd(event.clickCount, 1) : 1;
    event.clickTime = Time::unscaledTime();

    const Handle<SceneObject> downTarget = findHandler<PointerDownHandler>(hit);
    // Without a handler for the press, the click target is remembered, so that it is still told of
    // the release.
    event.pointerPress = downTarget ? downTarget : clickTarget_;
    sendEvent(downTarget, &PointerDownHandler::OnPointerDown, event);
    event.pointerDrag = findHandler<DragHandler>(hit);
    sendEvent(event.pointerDrag, &InitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void Pointer::drag(const EventSystem& system) {
    PointerEventData& event = *event_;
    if (!event.pointerDrag || event.delta == Vector2()) {
        return;
    }
    // The distance counts from the press and not from the last frame, so a slow movement also
    // becomes a drag in the end.
    const bool isFarEnough = distance(event.position, event.pressPosition) >= system.pixelDragThreshold;
    if (!event.dragging && (isFarEnough || !event.useDragThreshold)) {
        beginDrag();
    }
    if (event.dragging) {
        sendEvent(event.pointerDrag, &DragHandler::OnDrag, event);
    }
}

void Pointer::scroll(Vector2 notches) {
    if (notches != Vector2()) {
        event_->scrollDelta = notches;
        sendEvent(findHandler<ScrollHandler>(event_->pointerEnter), &ScrollHandler::OnScroll, *event_);
    }
}

void Pointer::release(bool cancelled) {
    PointerEventData& event = *event_;
    // When cancelled, the hit is left empty so that no click is sent. The pressed object still
    // hears of the release, and a running drag still ends.
    const Handle<SceneObject> hit = cancelled ? nullptr : event.pointerCurrentRaycast.sceneObject;
    isPressed_ = false;
    sendEvent(event.pointerPress, &PointerUpHandler::OnPointerUp, event);
    if (event.eligibleForClick && clickTarget_ && findHandler<PointerClickHandler>(hit) == clickTarget_) {
        sendEvent(clickTarget_, &PointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) {
        sendEvent(findHandler<DropHandler>(hit), &DropHandler::OnDrop, event);
        sendEvent(event.pointerDrag, &EndDragHandler::OnEndDrag, event);
    }
    // Cleared last, because the handlers above still read these fields. The click target stays, as
    // the next press compares itself with it.
    event.eligibleForClick = false;
    event.dragging = false;
    event.pointerPress = nullptr;
    event.pointerDrag = nullptr;
}

void Pointer::beginDrag() {
    PointerEventData& event = *event_;
    // Sent while `dragging` is still false. An object that takes both the press and the drag keeps
    // its press and can still get a click at the end.
    sendEvent(event.pointerDrag, &BeginDragHandler::OnBeginDrag, event);
    event.dragging = true;
    // A button in a scrolling list lets go when the list takes over.
    if (event.pointerPress != event.pointerDrag) {
        sendEvent(event.pointerPress, &PointerUpHandler::OnPointerUp, event);
        event.eligibleForClick = false;
        event.pointerPress = nullptr;
    }
}

}  // namespace hollin
