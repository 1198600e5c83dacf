#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/event_data.h"

namespace hollin {

/// Knows which UI object is selected, and what lies under a point. An input module on its object feeds it.
class EventSystem final : public Component {
public:
    /// Whether the arrows, Return and Escape reach the selected object.
    bool sendNavigationEvents = true;

    /// How far a pressed pointer moves before that is a drag.
    int pixelDragThreshold = 10;

    /// The first enabled one; only that one sends events.
    static Handle<EventSystem> current();

    Handle<SceneObject> currentSelected() const { return selected_; }

    /// Tells the old object, then the new. Ignored from within those two calls.
    void setSelected(Handle<SceneObject> object);

    /// Every ray-cast target under the point, the front-most first.
    static std::vector<RaycastResult> raycastAll(Vector2 screenPoint);

    /// As of this frame's events. Finger 0 and the mouse are one pointer.
    bool isPointerOverObject(int pointerId = PointerEventData::mouseId) const;

private:
    void onEnable() override;
    void onDisable() override;

    Handle<SceneObject> selected_;
    bool isSelecting_ = false;
};

}  // namespace hollin
