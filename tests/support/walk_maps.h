#pragma once

#include <random>
#include <vector>

#include "base/shapes.h"
#include "world/navigation/walk_file.h"

namespace hollin {

/// A map of `rowCount` blocks along x and `colCount` along y, walkable everywhere but in the rectangles, which must
/// lie within it. Its known walkable point is (1, 1).
WalkFile walkMapAround(int rowCount, int colCount, const std::vector<Rect>& obstacles = {});

/// An uneven map of about 1.6 * side * side triangles, the same for the same seed. It has slivers, walls shorter than
/// a mover's radius, corners on whole coordinates, obstacles of many sizes, and a walled-in island.
WalkFile irregularWalkMap(int side, unsigned seed);

/// A square map of `side` by `side` square cells of `cellWidth`, two triangles each, with rectangular obstacles of one
/// to four cells a side. The same for the same seed.
WalkFile fineWalkMap(int side, float cellWidth, unsigned seed);

/// Evenly spread over the map's blocks.
Vector2 randomPointOn(const WalkFile& map, std::mt19937& random);

}  // namespace hollin
