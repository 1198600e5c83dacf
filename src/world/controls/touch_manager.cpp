/*
 * Follows up to two touches and reports them by the screen half where they began. Each frame a new
 * finger is given its half, then its phase updates the stored positions and calls the listeners
 * with the half as a number. Three tables share the state: finger to half, finger to last touch,
 * and half to position.
 */
#include "world/controls/touch_manager.h"

#include "base/scope_exit.h"
#include "engine/render/screen.h"

namespace hollin {

TouchManager::TouchManager() : halfWith(Screen::size().x / 2) {}

void TouchManager::onCreate() {
    // The first manager stays the instance, and a later one destroys itself.
    if (instance) {
        destroy(this);
    } else {
        instance = this;
    }
}

Event<int>& TouchManager::eventOf(TouchEventType type) {
    switch (type) {
        case TouchEventType::Began:
            return onTouchBegan;
        case TouchEventType::Moved:
            return onTouchMoved;
        case TouchEventType::Ended:
            return onTouchEnded;
    }
    // Reached for a number that matches no enumerator, as a cast can produce.
    throw ArgumentError("argument out of range: type");
}

TouchManager::Listener TouchManager::listenersOf(TouchEventType type) {
    const auto listeners = eventOf(type).snapshot();
    if (!listeners || listeners->size() == 1) {
        return listeners ? listeners->front() : nullptr;
    }
    // The callable shares ownership of the snapshot, so the list lives as long as the callable
    // does.
    return [listeners](int half) {
        for (const Listener& listener : *listeners) {
            listener(half);
        }
    };
}

void TouchManager::replaceListeners(TouchEventType type, Listener listener) {
    eventOf(type).clear();
    AddEvent(type, std::move(listener));
}

void TouchManager::onUpdate() {
    for (int i = 0; i < std::min(Input::touchCount(), 2); ++i) {
        const Touch touch = Input::getTouch(i);
        if (touch.phase == TouchPhase::Began) {
            // Decided once, when the finger lands: a thumb that slides across the middle keeps its
            // half.
            touchIndexType.set(touch.fingerId, touch.position.x < halfWith ? TouchDirType::Left : TouchDirType::Right);
        }
        // A finger whose start was not seen, such as one that landed as the third touch, has no
        // half and is passed over.
        if (const TouchDirType* half = touchIndexType.find(touch.fingerId)) {
            follow(touch, *half);
        }
    }
}

// `half` is taken by value because the end of a touch removes the table entry that it came from.
void TouchManager::follow(const Touch& touch, TouchDirType half) {
    const Vector2 ahead = touch.position + touch.deltaPosition;
    switch (touch.phase) {
        case TouchPhase::Began:
            moveHalf(half, touch.position);
            dirTouch.set(touch.fingerId, touch);
            onTouchBegan(static_cast<int>(half));
            break;
        case TouchPhase::Moved:
            // If the stored position already equals the touch's, one more delta is added so that
            // listeners see a change: (100, 50) with delta (4, 0) gives (104, 50).
            moveHalf(half, nearlyEqual(GetPosition(half), touch.position) ? ahead : touch.position);
            dirTouch.set(touch.fingerId, touch);
            onTouchMoved(static_cast<int>(half));
            break;
        case TouchPhase::Stationary:
            // Must compare before the next `set` overwrites the last touch. No listener is called
            // for a resting finger.
            if (!nearlyEqual(dirTouch[touch.fingerId].deltaPosition, touch.deltaPosition)) {
                moveHalf(half, ahead);
            }
            dirTouch.set(touch.fingerId, touch);
            break;
        case TouchPhase::Ended: {
            // The listeners still read the half's position, and an error of theirs must not leave the thumb down.
            const ScopeExit release([&] {
                dirTypeTouch.set(half, {});
                dirTypeTouch.set(TouchDirType::Empty, touch.position);
                touchIndexType.remove(touch.fingerId);
                dirTouch.remove(touch.fingerId);
            });
            onTouchEnded(static_cast<int>(half));
            break;
        }
        case TouchPhase::Canceled:
            break;
    }
}

// The `Empty` entry follows whichever half moved last.
void TouchManager::moveHalf(TouchDirType half, Vector2 position) {
    dirTypeTouch.set(half, position);
    dirTypeTouch.set(TouchDirType::Empty, position);
}

}  // namespace hollin
