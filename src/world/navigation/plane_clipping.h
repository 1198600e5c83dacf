#pragma once

#include <vector>

#include "world/navigation/plane_point.h"
#include "world/navigation/walk_file.h"

namespace hollin {

/// The part of the polygon that lies at least `inset` to the left of the line through a and b, looking from a to b.
std::vector<PlanePoint> clipped(const std::vector<PlanePoint>& polygon, PlanePoint a, PlanePoint b, double inset);

/// The part of the polygon that lies at least `inset` inside each side of the triangle, in either winding; nothing for
/// a triangle without area.
std::vector<PlanePoint> clippedInside(std::vector<PlanePoint> polygon, const WalkFile::Triangle& triangle,
                                      double inset);

/// The area of a polygon that goes round its inside once, either way.
double areaOf(const std::vector<PlanePoint>& polygon);

}  // namespace hollin
