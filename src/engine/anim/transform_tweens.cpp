/*
 * Builds tweens that write a transform's position, scale or rotation. A public function picks a
 * Property, which pairs a getter with a setter, and tweenProperty joins it with a step maker into
 * a motion for Tween::start. Each step gets the present value and the eased share. Steps that
 * ignore the present value overwrite what others did to the property, while those of tweenAxis and
 * tweenTurnBy build on it.
 */
#include "engine/anim/transform_tweens.h"

#include <utility>

#include "engine/scene/transform.h"

namespace hollin {
namespace {

using Motion = Tween::Motion;

template <class Value>
struct Property {
    Value (Transform::*get)() const;
    void (Transform::*set)(Value);
};

constexpr Property<Vector3> position{&Transform::position, &Transform::setPosition};
constexpr Property<Vector3> localPosition{&Transform::localPosition, &Transform::setLocalPosition};
constexpr Property<Vector3> localScale{&Transform::localScale, &Transform::setLocalScale};
constexpr Property<Quaternion> rotation{&Transform::rotation, &Transform::setRotation};
constexpr Property<Quaternion> localRotation{&Transform::localRotation, &Transform::setLocalRotation};

/// `makeStep` gets the value at the start, and gives the function from the present value and the share to the new
/// value.
template <class Value>
std::shared_ptr<Tween> tweenProperty(Transform& transform, Property<Value> property, float duration, auto makeStep) {
    // A tween moves only while its target lives.
    return Tween::start(&transform, duration, [=, target = &transform] {
        // makeStep runs here and not in tweenProperty, so a delayed tween starts from where the
        // transform stands after the delay. The motion is mutable because a step may keep state,
        // as in tweenTurnBy.
        return Motion([=, step = makeStep((target->*property.get)())](float share) mutable {
            (target->*property.set)(step((target->*property.get)(), share));
        });
    });
}

/// Lands on `to` exactly.
Vector3 between(Vector3 from, Vector3 to, float share) {
    return combine(from, to, [share](float a, float b) { return std::lerp(a, b, share); });
}

// The step ignores the present value, so of two such tweens on one property the one that runs
// later in the frame wins.
std::shared_ptr<Tween> tweenVector(Transform& transform, Property<Vector3> property, Vector3 to, float duration) {
    return tweenProperty(transform, property, duration,
                         [to](Vector3 from) { return [=](Vector3, float share) { return between(from, to, share); }; });
}

// Replaces one coordinate of the present value. With x going from 2 to 6, share 0.5 writes x = 4
// and keeps y and z as they are now.
std::shared_ptr<Tween> tweenAxis(Transform& transform, Property<Vector3> property, float Vector3::*axis, float to,
                                 float duration) {
    return tweenProperty(transform, property, duration, [=](Vector3 from) {
        return [=](Vector3 present, float share) {
            present.*axis = std::lerp(from.*axis, to, share);
            return present;
        };
    });
}

/// Unlike `slerp`, it follows an ease beyond the ends.
Quaternion turnTowards(Quaternion from, Quaternion to, float share) {
    const Quaternion turn = from.inverse() * to;
    // A quaternion and its negative are the same rotation, and a negative w means more than 180
    // degrees. A turn of 270 has w = -0.71; with the axis flipped and w made positive, it becomes
    // 90 degrees the other way.
    const Vector3 axis = Vector3{turn.x, turn.y, turn.z} * (turn.w < 0 ? -1.0f : 1.0f);
    const float angle = 2 * std::atan2(length(axis), std::abs(turn.w)) * radiansToDegrees;
    return from * Quaternion::angleAxis(angle * share, axis);
}

// The share may pass 1, and the turn then goes on beyond the end. FastBeyond360 blends the angles
// as numbers, so 0 to 360 stands at 180 halfway.
Quaternion rotationAt(Quaternion from, Vector3 angles, RotateMode mode, float share) {
    switch (mode) {
        case RotateMode::FastBeyond360:
            return Quaternion::euler(between(from.eulerAngles(), angles, share));
        case RotateMode::WorldAxisAdd:
            return Quaternion::euler(angles * share) * from;
        case RotateMode::LocalAxisAdd:
            return from * Quaternion::euler(angles * share);
        default:
            return turnTowards(from, Quaternion::euler(angles), share);
    }
}

std::shared_ptr<Tween> tweenTurnTo(Transform& transform, Property<Quaternion> property, Vector3 angles, float duration,
                                   RotateMode mode) {
    return tweenProperty(transform, property, duration, [=](Quaternion from) {
        return [=](Quaternion, float share) { return rotationAt(from, angles, mode, share); };
    });
}

std::shared_ptr<Tween> tweenTurnBy(Transform& transform, Property<Quaternion> property, Vector3 angles, float duration,
                                   RotateMode mode) {
    // `added` is the turn this tween has put in so far. Each step takes that off and puts the new
    // one in, so other tweens' turns stay, and a yoyo loop or a restart takes back only its own.
    return tweenProperty(transform, property, duration, [=](Quaternion) {
        return [=, added = Quaternion()](Quaternion present, float share) mutable {
            const Quaternion before = std::exchange(added, rotationAt({}, angles, mode, share));
            const bool aboutOwnAxes = mode == RotateMode::LocalAxisAdd;
            // The old turn has to be undone on the side where it was multiplied in. Each result
            // builds on the last, and normalizing keeps rounding errors from piling up.
            return normalized(aboutOwnAxes ? present * before.inverse() * added : added * before.inverse() * present);
        };
    });
}

}  // namespace

std::shared_ptr<Tween> tweenPosition(Transform& transform, Vector3 to, float duration) {
    return tweenVector(transform, position, to, duration);
}

std::shared_ptr<Tween> tweenLocalPosition(Transform& transform, Vector3 to, float duration) {
    return tweenVector(transform, localPosition, to, duration);
}

std::shared_ptr<Tween> tweenScale(Transform& transform, Vector3 to, float duration) {
    return tweenVector(transform, localScale, to, duration);
}

std::shared_ptr<Tween> tweenCoordinate(Transform& transform, float Vector3::*axis, float to, float duration) {
    return tweenAxis(transform, position, axis, to, duration);
}

std::shared_ptr<Tween> tweenLocalCoordinate(Transform& transform, float Vector3::*axis, float to, float duration) {
    return tweenAxis(transform, localPosition, axis, to, duration);
}

std::shared_ptr<Tween> tweenRotation(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    return tweenTurnTo(transform, rotation, angles, duration, mode);
}

std::shared_ptr<Tween> tweenLocalRotation(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    return tweenTurnTo(transform, localRotation, angles, duration, mode);
}

std::shared_ptr<Tween> tweenRotationBy(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    return tweenTurnBy(transform, rotation, angles, duration, mode);
}

std::shared_ptr<Tween> tweenLocalRotationBy(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    return tweenTurnBy(transform, localRotation, angles, duration, mode);
}

}  // namespace hollin
