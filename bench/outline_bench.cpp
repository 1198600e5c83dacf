#include "base/errors.h"
#include "base/format.h"
#include "figures.h"
#include "support/outline_shapes.h"

namespace hollin {
namespace {

struct Shape {
    const char* name;
    WalkFile::Outline (*outline)(int corners);
    WalkFile (*withTriangles)(int corners);
};

constexpr Shape shapes[] = {
    {"spiky star", spikyStar, spikyStarWithNotches},
    {"lobes on a long side", lobesOnALongSide, lobesWithNotches},
    {"fan of spikes", spikeFan, spikeFanWithGaps},
};

double crossingCheckSecondsPerCorner(const Shape& shape, int corners) {
    const WalkFile file{.obstacles = {shape.outline(corners)}};
    return secondsPerCall([&] {
               if (file.findSelfCrossingObstacle()) {
                   throw StateError(concat("the ", shape.name, " crosses itself"));
               }
           }) /
           corners;
}

void measureCrossingCheck() {
    // Time that grows as n log n gives 1.25; a check that meets each side with a share of all the others gives 10.
    for (const Shape& shape : shapes) {
        const double growth =
            crossingCheckSecondsPerCorner(shape, 100'000) / crossingCheckSecondsPerCorner(shape, 10'000);
        report(concat("Outline check per corner, ", shape.name, ", 100,000 / 10,000 corners"), growth, Goal::atMost(2));
    }
}

/// Per corner and triangle.
double triangleCheckSecondsPerItem(const char* name, WalkFile (*map)(int corners), int corners) {
    const WalkFile file = map(corners);
    return secondsPerCall([&] {
               if (file.findTriangleInObstacle()) {
                   throw StateError(concat("a triangle reaches into the ", name));
               }
           }) /
           static_cast<double>(corners + file.triangles.size());
}

/// Clipping the whole outline for each triangle in its box would give 10.
void reportTriangleCheck(const char* name, WalkFile (*map)(int corners)) {
    const double growth =
        triangleCheckSecondsPerItem(name, map, 100'000) / triangleCheckSecondsPerItem(name, map, 10'000);
    report(concat("Triangle check per item, ", name, ", 100,000 / 10,000 corners"), growth, Goal::atMost(2));
}

void measureTriangleCheck() {
    for (const Shape& shape : shapes) {
        reportTriangleCheck(shape.name, shape.withTriangles);
    }
    // Where obstacles or triangles overlap one another, each obstacle is swept alone with the triangles near it.
    reportTriangleCheck("spiky star under a rock", spikyStarUnderARock);
    reportTriangleCheck("rocks beside overlapping triangles", rocksBesideOverlappingTriangles);
}

const Benchmark crossingCheck("outline check", measureCrossingCheck);
const Benchmark triangleCheck("outline triangle check", measureTriangleCheck);

}  // namespace
}  // namespace hollin
