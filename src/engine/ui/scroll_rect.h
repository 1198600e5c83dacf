#pragma once

#include "base/event.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_component.h"

namespace hollin {

/// Moves its content within a view by dragging and by the wheel. It clips nothing itself: the view has a mask for that.
class ScrollRect : public UIComponent,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  ///< Its own rectangle when absent.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< Roughly the seconds in which content springs back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< What is left of the speed after a second.
    float scrollSensitivity = 30;     ///< Units per notch of the wheel.
    Vector2 velocity;

    /// Raised with the normalized position after the updates of a frame in which that has changed.
    Event<Vector2> onValueChanged;

    /// (0, 0) shows the lower left of the content, (1, 1) the upper right.
    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    void setNormalizedAlong(Axis axis, float position);

    void stopMovement() { velocity = {}; }
    bool isDragging() const { return draggingPointer_.has_value(); }

    /// For a list that moves its rows within the content: shifts the content, and a drag in progress goes on from
    /// there.
    void shiftContent(Vector2 offset);

    void OnInitializePotentialDrag(PointerEventData&) override { stopMovement(); }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void onDisable() override;
    void onLateUpdate() override;

private:
    const RectTransform& view() const { return viewport ? *viewport : rectTransform(); }
    Vector2 allowed(Vector2 movement) const { return {horizontal ? movement.x : 0, vertical ? movement.y : 0}; }
    Rect contentBounds() const;
    Vector2 overshootAfter(Vector2 movement) const;
    void moveBy(Vector2 movement) const;
    void coast(float seconds);

    std::optional<int> draggingPointer_;
    Vector2 pointerAtStart_;
    Vector2 contentAtStart_;
    Vector2 lastPosition_;
    std::optional<Vector2> lastReported_;
};

}  // namespace hollin
