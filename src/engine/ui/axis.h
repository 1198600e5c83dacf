/*
 * Lets code that treats both dimensions alike take the axis as an argument, with x standing for
 * Horizontal and y for Vertical.
 */
#pragma once

#include "base/vectors.h"

namespace hollin {

enum class Axis { Horizontal, Vertical };

inline constexpr Axis bothAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr float along(Vector2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

/// `v` with one component replaced.
constexpr Vector2 withComponent(Vector2 v, Axis axis, float value) {
    return axis == Axis::Horizontal ? Vector2{value, v.y} : Vector2{v.x, value};
}

}  // namespace hollin
