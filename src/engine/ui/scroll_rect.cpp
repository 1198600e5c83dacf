/*
 * Moves the content by drag, wheel and leftover speed, and reports where it has come to. Pointer
 * events shift the content at once, while the late update either measures the speed of a drag or
 * lets the content coast, then raises `onValueChanged`. Both rely on `contentBounds` and
 * `overshootAfter`, which compare content and view in the view's space. `lastPosition_` ties the
 * updates together: it is the position from which the next one measures speed.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/host/clock.h"

namespace hollin {
namespace {

/// How far content follows a pointer that pulls it beyond its end: ever less, and never as far as the view is long.
float rubberBand(float pull, float viewSize) {
    // Pulling 100 beyond the end of a view 200 long gives 55 * 200 / 255, about 43. Only the
    // divisor uses the absolute value, so the direction is kept.
    return viewSize > 0 ? pull * 0.55f * viewSize / (std::abs(pull) * 0.55f + viewSize) : 0;
}

}  // namespace

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) {
        return {};
    }
    const Rect bounds = contentBounds();
    const Rect window = view().rect();
    // Content 500 long in a view of 200 hides 300; with 150 of that passed, the result is 0.5. An
    // axis with nothing hidden reports 0.
    return combine(window.min() - bounds.min(), bounds.size() - window.size(),
                   [](float passed, float hidden) { return hidden > 1e-3f ? passed / hidden : 0; });
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    for (Axis axis : bothAxes) {
        setNormalizedAlong(axis, along(position, axis));
    }
}

void ScrollRect::setNormalizedAlong(Axis axis, float position) {
    if (content) {
        const Rect bounds = contentBounds();
        const Rect window = view().rect();
        // The reverse of `normalizedPosition`: with 300 hidden, 0.5 puts the content's lower edge
        // 150 below the view's. The position is not clamped.
        const Vector2 movement = window.min() - (bounds.size() - window.size()) * position - bounds.min();
        moveBy(withComponent({}, axis, along(movement, axis)));
        velocity = withComponent(velocity, axis, 0);
    }
}

void ScrollRect::shiftContent(Vector2 offset) {
    moveBy(offset);
    // Without these two, a drag would jump back by the offset and the shift would count as speed.
    contentAtStart_ += offset;
    lastPosition_ += offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    const std::optional<Vector2> point = view().screenToLocal(event.position, event.pressEventCamera());
    if (content && point && event.button == InputButton::Left) {
        draggingPointer_ = event.pointerId;
        pointerAtStart_ = *point;
        contentAtStart_ = content->anchoredPosition();
    }
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const std::optional<Vector2> point = view().screenToLocal(event.position, event.pressEventCamera());
    if (!content || !point || draggingPointer_ != event.pointerId) {
        return;
    }
    // Measured from the start of the drag and not from the last event, so the damping below does
    // not add up from event to event.
    const Vector2 movement = allowed(contentAtStart_ + *point - pointerAtStart_ - content->anchoredPosition());
    const Vector2 overshoot = overshootAfter(movement);
    const bool stretches = movementType == MovementType::Elastic;
    // Takes the overshoot out and, if elastic, puts a damped share back. Unrestricted movement has
    // no overshoot to take out.
    moveBy(movement - overshoot + (stretches ? combine(overshoot, view().rect().size(), rubberBand) : Vector2()));
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (draggingPointer_ == event.pointerId) {
        draggingPointer_.reset();
    }
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (content) {
        const Vector2 notches = event.scrollDelta;
        // A list that only scrolls sideways follows the ordinary wheel as well.
        const Vector2 steps = vertical ? -notches : Vector2{notches.y - notches.x, 0};
        const Vector2 movement = allowed(steps * scrollSensitivity);
        // The wheel stops at the ends even for elastic content.
        moveBy(movement - overshootAfter(movement));
        stopMovement();
    }
}

void ScrollRect::onDisable() {
    // Later drag events of that pointer are then ignored until a new drag begins.
    draggingPointer_.reset();
    stopMovement();
    UIComponent::onDisable();
}

void ScrollRect::onLateUpdate() {
    // Unscaled, so scrolling goes on while the game's time stands still.
    const float seconds = Time::unscaledDeltaTime();
    if (!content || seconds <= 0) {
        return;
    }
    if (!isDragging()) {
        coast(seconds);
    } else if (inertia) {
        // Blends the latest speed in by a weight of ten times the frame's seconds, about 0.17 at
        // 60 frames a second, so one uneven frame does not decide the throw.
        velocity = lerp(velocity, (content->anchoredPosition() - lastPosition_) / seconds, seconds * 10);
    }
    lastPosition_ = content->anchoredPosition();
    if (assignIfChanged(lastReported_, normalizedPosition())) {
        onValueChanged(*lastReported_);
    }
}

/// In the view's space. Content that is smaller than the view counts as filling it, and so rests at its pivot's side.
Rect ScrollRect::contentBounds() const {
    const Rect bounds = content->boundsIn(view().worldToLocal());
    const Vector2 lack = componentMax(view().rect().size() - bounds.size(), {});
    // Content 60 high in a view of 100 lacks 40. With a pivot of 1 all of it is added below, so
    // the content rests at the top.
    const Vector2 corner = bounds.min() - scaled(lack, content->pivot());
    return Rect::between(corner, corner + bounds.size() + lack);
}

Vector2 ScrollRect::overshootAfter(Vector2 movement) const {
    if (movementType == MovementType::Unrestricted) {
        return {};
    }
    const Rect bounds = contentBounds();
    const Rect window = view().rect();
    // Positive when the lower edge has come inside the view, negative when the upper one falls
    // short. Subtracting it from the movement ends exactly on the edge.
    const Vector2 overshoot = componentMax(bounds.min() + movement - window.min(), {}) +
                              componentMin(bounds.max() + movement - window.max(), {});
    // The bounds have been through two matrices, so content at rest is never exactly on the edge.
    return allowed(combine(overshoot, overshoot, [](float by, float) { return std::abs(by) < 0.01f ? 0 : by; }));
}

void ScrollRect::moveBy(Vector2 movement) const {
    // A NaN or infinite movement is dropped, since it would stay in the anchored position for
    // good.
    if (content && movement != Vector2() && std::isfinite(squaredLength(movement))) {
        content->setAnchoredPosition(content->anchoredPosition() + movement);
    }
}

void ScrollRect::coast(float seconds) {
    const Vector2 overshoot = overshootAfter({});
    // The share of the overshoot to undo in this frame, independent of the frame rate: about 63%
    // once `elasticity` seconds have passed. The lower bound avoids a division by zero.
    const float springBack = 1 - std::exp(-seconds / std::max(elasticity, 1e-3f));
    const float slowing = inertia ? std::pow(clamp01(decelerationRate), seconds) : 0;
    velocity = allowed(combine(velocity, overshoot, [&](float speed, float beyond) {
        // Beyond an end the speed also fades with the cube of what the spring leaves, so a throw
        // does not fight the way back for long.
        const float slowed = speed * slowing * (beyond == 0 ? 1 : std::pow(1 - springBack, 3.0f));
        // Speeds below one unit a second become 0, so the content comes to rest.
        return std::abs(slowed) >= 1 ? slowed : 0;
    }));
    const Vector2 movement = velocity * seconds;
    // Clamped content loses the whole overshoot at once, elastic content only this frame's share.
    moveBy(movement - (movementType == MovementType::Clamped ? overshootAfter(movement) : overshoot * springBack));
}

}  // namespace hollin
