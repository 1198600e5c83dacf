#pragma once

#include "base/vectors.h"
#include "engine/anim/tween.h"

// Each tween goes from where the transform stands when the tween begins to move, and has the transform as its target.

namespace hollin {

class Transform;

enum class RotateMode {
    Fast,           ///< The shortest way to the angles.
    FastBeyond360,  ///< Each angle runs from its present value to the number given, so 360 is a full turn.
    WorldAxisAdd,   ///< Adds the angles, about the axes of the world or the parent.
    LocalAxisAdd,   ///< Adds the angles, about the object's own axes.
};

std::shared_ptr<Tween> tweenPosition(Transform& transform, Vector3 to, float duration);
std::shared_ptr<Tween> tweenLocalPosition(Transform& transform, Vector3 to, float duration);
std::shared_ptr<Tween> tweenScale(Transform& transform, Vector3 to, float duration);

/// One coordinate, such as `&Vector3::x`. Others may move the rest meanwhile.
std::shared_ptr<Tween> tweenCoordinate(Transform& transform, float Vector3::*axis, float to, float duration);
std::shared_ptr<Tween> tweenLocalCoordinate(Transform& transform, float Vector3::*axis, float to, float duration);

std::shared_ptr<Tween> tweenRotation(Transform& transform, Vector3 angles, float duration,
                                     RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tween> tweenLocalRotation(Transform& transform, Vector3 angles, float duration,
                                          RotateMode mode = RotateMode::Fast);

/// These add their turn bit by bit, so that several blend on one transform.
std::shared_ptr<Tween> tweenRotationBy(Transform& transform, Vector3 angles, float duration,
                                       RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tween> tweenLocalRotationBy(Transform& transform, Vector3 angles, float duration,
                                            RotateMode mode = RotateMode::Fast);

}  // namespace hollin
