#pragma once

#include <span>

#include "world/navigation/walk_file.h"

namespace hollin {

/// For authoring: false proves that no triangle, shrunk by `WalkFile::overlapTolerance`, shares a part of its inside
/// with an obstacle, in time n log n in the corners and triangles, whatever their shapes. True says that one may:
/// where two triangles overlap, or two obstacles, or where an obstacle reaches into a shrunk triangle, or an outline
/// crosses itself.
bool mayReachIntoObstacles(const WalkFile& walk);

/// The same for one obstacle and the given triangles alone, so that obstacles that overlap one another are each proven
/// apart from the others.
bool mayReachInto(const WalkFile& walk, int obstacle, std::span<const int> triangles);

}  // namespace hollin
