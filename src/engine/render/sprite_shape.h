#pragma once

#include <array>
#include <vector>

#include "base/vectors.h"

namespace hollin {

/// The outline of what a sprite shows. Its points are fractions of the sprite's rectangle, from the lower left.
struct SpriteShape {
    using Triangle = std::array<Vector2, 3>;
    using Polygon = std::vector<Vector2>;

    std::vector<Triangle> mesh{{{{0, 0}, {0, 1}, {1, 1}}}, {{{1, 1}, {1, 0}, {0, 0}}}};

    /// Where the sprite can be touched, when that is less than its mesh. A polygon inside another is a hole.
    std::vector<Polygon> physicsShape;

    /// Within the mesh and, if there is one, within the physics shape or on its edge.
    bool contains(Vector2 point) const;
};

}  // namespace hollin
