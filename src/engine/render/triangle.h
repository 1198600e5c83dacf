#pragma once

#include <optional>
#include <span>

#include "engine/render/geometry.h"

namespace hollin {

/// The shares of `a`, `b` and `c` in a point of their triangle. None outside it, give or take rounding, and for a
/// triangle without area.
std::optional<Vector3> weightsInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c);

/// The texture coordinate at a point, from the first of the quads that covers it in x and y.
std::optional<Vector2> uvInQuads(Vector2 point, std::span<const Vertex> quads);

}  // namespace hollin
