#pragma once

#include <memory>

#include "base/vectors.h"
#include "engine/anim/transform_tweens.h"
#include "engine/anim/tween.h"

namespace hollin {

/// Tweens for the scripts beyond the engine's own. Scripts also reach the setters of `Tween` through this class.
class TweenExt {
    template <auto startTween, float Vector3::*axis>
    static std::shared_ptr<Tween> aboutAxis(Transform& node, float angle, float duration, RotateMode mode) {
        Vector3 angles;
        angles.*axis = angle;
        return startTween(node, angles, duration, mode);
    }

public:
    /// To the local or world angles that are `angle` about one axis and 0 about the others.
    static constexpr auto LocalRotateX = aboutAxis<tweenLocalRotation, &Vector3::x>;
    static constexpr auto LocalRotateY = aboutAxis<tweenLocalRotation, &Vector3::y>;
    static constexpr auto LocalRotateZ = aboutAxis<tweenLocalRotation, &Vector3::z>;
    static constexpr auto RotateX = aboutAxis<tweenRotation, &Vector3::x>;
    static constexpr auto RotateY = aboutAxis<tweenRotation, &Vector3::y>;
    static constexpr auto RotateZ = aboutAxis<tweenRotation, &Vector3::z>;

    /// These add their turn, and so blend with other tweens of the node.
    static constexpr auto BlendableLocalRotateByX = aboutAxis<tweenLocalRotationBy, &Vector3::x>;
    static constexpr auto BlendableLocalRotateByY = aboutAxis<tweenLocalRotationBy, &Vector3::y>;
    static constexpr auto BlendableLocalRotateByZ = aboutAxis<tweenLocalRotationBy, &Vector3::z>;
    static constexpr auto BlendableRotateByX = aboutAxis<tweenRotationBy, &Vector3::x>;
    static constexpr auto BlendableRotateByY = aboutAxis<tweenRotationBy, &Vector3::y>;
    static constexpr auto BlendableRotateByZ = aboutAxis<tweenRotationBy, &Vector3::z>;

    /// Orbits the node around `point`, one turn per `duration`, until the node is destroyed. The duration must be
    /// positive.
    static std::shared_ptr<Tween> DoAround(Transform& node, Vector3 point, Vector3 axis, float duration);

    /// Moves nothing: its callbacks serve as a timer.
    static std::shared_ptr<Tween> CreateTimerTween(float duration) { return Tween::timer(duration); }
};

}  // namespace hollin
