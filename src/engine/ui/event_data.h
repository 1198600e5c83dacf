#pragma once

#include <vector>

#include "base/handle.h"
#include "base/vectors.h"

namespace hollin {

class Camera;
class SceneObject;

/// A UI object that lies under a point of the screen.
struct RaycastResult {
    Handle<SceneObject> sceneObject;
    Handle<Camera> camera;  ///< That of its canvas; absent for an overlay.
    Vector2 screenPosition;
    int sortingOrder = 0;
};

/// Events always live in a `shared_ptr`, so a handler may keep one with `sharedOf`. The event system goes on using it.
struct BaseEventData : AnyObject {
    bool used = false;  ///< Set in `OnUpdateSelected` to keep the keys of this frame from navigating.
};

enum class MoveDirection { Left, Up, Right, Down };

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::Left;
};

enum class InputButton { Left, Right, Middle };

/// The state of one finger or mouse button. Positions are pixels from the lower left of the screen.
struct PointerEventData : BaseEventData {
    /// The left mouse button; the right is -2 and the middle -3. A finger has its own id.
    static constexpr int mouseId = -1;

    int pointerId = mouseId;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<SceneObject> pointerEnter;  ///< The object under the pointer.
    Handle<SceneObject> pointerPress;  ///< The object that took the press.
    Handle<SceneObject> pointerDrag;
    std::vector<Handle<SceneObject>> hovered;  ///< `pointerEnter` and all above it.

    /// For `RectTransform::screenToLocal`.
    Camera* pressEventCamera() const { return pointerPressRaycast.camera.get(); }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.get(); }
};

}  // namespace hollin
