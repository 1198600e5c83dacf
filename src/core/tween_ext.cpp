/*
 * Builds the orbit from an endless timer tween whose update callback turns the node a little each
 * frame.
 */
#include "core/tween_ext.h"

#include "engine/host/clock.h"
#include "engine/scene/transform.h"

namespace hollin {

std::shared_ptr<Tween> TweenExt::DoAround(Transform& node, Vector3 point, Vector3 axis, float duration) {
    // Written as a negation so that NaN is refused along with zero and negative durations.
    if (!(duration > 0)) {
        throw ArgumentError("the duration of an orbit must be positive");
    }
    const std::shared_ptr<Tween> tween = Tween::timer(duration, &node);
    // A duration of 4 gives 90 degrees a second, so a frame of 0.02 seconds turns the node by 1.8
    // degrees.
    tween->setLoops(-1).onUpdate([node = Handle(&node), point, axis, speed = 360 / duration] {
        const Quaternion turn = Quaternion::angleAxis(Time::deltaTime() * speed, axis);
        // Only the offset from the point is turned, which keeps the node's distance to it.
        node->setPosition(point + turn * (node->position() - point));
        node->setRotation(normalized(turn * node->rotation()));
    });
    return tween;
}

}  // namespace hollin
