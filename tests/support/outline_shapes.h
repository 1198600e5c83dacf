#pragma once

#include "world/navigation/walk_file.h"

namespace hollin {

// Obstacle outlines that are hard on a check of how an outline touches itself: many long slanted or tall sides. Each
// goes once round its inside, the same way round all of it; `windingAgainst` turns one lobe of it the other way.

/// A star whose `corners` alternate between radius 1 and radius 299 around (300, 300). It touches itself nowhere.
WalkFile::Outline spikyStar(int corners);

/// A long bottom side from (0, 0), and lobes above it, one unit wide and one high, whose feet stand on that side.
WalkFile::Outline lobesOnALongSide(int corners);

/// Thin spikes about 1,000 long, fanned out over 120 degrees from one hinge corner that they all share, with their
/// tips at distinct x.
WalkFile::Outline spikeFan(int corners);

/// Each of these maps has one of the outlines above as its obstacle, and triangles in the notches between its spikes
/// or lobes, which leave the obstacle out.
WalkFile spikyStarWithNotches(int corners);
WalkFile lobesWithNotches(int corners);
WalkFile spikeFanWithGaps(int corners);

/// The star's map with a small square rock over the middle of the star, which overlaps it.
WalkFile spikyStarUnderARock(int corners);

/// Square rocks of four corners in rows, each with two triangles beside it, and two triangles that overlap one another
/// far from them all, so that no sweep of the whole map proves it.
WalkFile rocksBesideOverlappingTriangles(int corners);

/// The same outline with the corners from `first` to `last` in the other order. A lobe that starts and ends on one
/// corner, as the spikes of the fan do, then winds the other way.
WalkFile::Outline windingAgainst(WalkFile::Outline outline, int first, int last);

}  // namespace hollin
