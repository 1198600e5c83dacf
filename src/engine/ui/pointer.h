#pragma once

#include <memory>

#include "engine/ui/event_data.h"

namespace hollin {

class EventSystem;

/// Turns what one finger or mouse button does into UI events.
class Pointer {
public:
    Pointer(int id, InputButton button);

    /// Moves to `position`, where `hit` is the front-most object. It sends nothing.
    void locate(Vector2 position, const RaycastResult& hit);

    /// Exit for the objects that it has left, then enter for those that it has reached; each from the innermost up.
    void hover();

    /// For a finger that was lifted: it is over nothing any more.
    void leave();

    void press(EventSystem& system);
    void drag(const EventSystem& system);
    void scroll(Vector2 notches);

    /// Up, then click, or drop and the end of the drag. A cancelled press neither clicks nor drops.
    void release(bool cancelled);

    bool isPressed() const { return isPressed_; }
    bool isOverObject() const { return static_cast<bool>(event_->pointerCurrentRaycast.sceneObject); }

private:
    void beginDrag();

    std::shared_ptr<PointerEventData> event_;
    Handle<SceneObject> clickTarget_;
    bool isPressed_ = false;
};

}  // namespace hollin
