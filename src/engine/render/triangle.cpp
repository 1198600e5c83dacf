/*
 * Finds where a point lies in a triangle as three weights that add up to 1, and uses them to blend
 * texture coordinates across quads.
 */
#include "engine/render/triangle.h"

namespace hollin {

std::optional<Vector3> weightsInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    constexpr float smallestArea = 1e-5f;
    constexpr float slack = 1e-4f;
    const float area = cross(b - a, c - a);
    // Written as a negation so that a NaN area is turned away too. The area is signed, and
    // dividing by it makes both windings work.
    if (!(std::abs(area) > smallestArea)) {
        return std::nullopt;
    }
    const float ofB = cross(point - a, c - a) / area;
    const float ofC = cross(b - a, point - a) / area;
    const float ofA = 1 - ofB - ofC;
    if (ofA >= -slack && ofB >= -slack && ofC >= -slack) {
        return Vector3{ofA, ofB, ofC};
    }
    return std::nullopt;
}

std::optional<Vector2> uvInQuads(Vector2 point, std::span<const Vertex> quads) {
    // Fewer than four vertices left at the end are ignored.
    for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
        for (std::size_t half : {0, 2}) {
            const Vertex& a = quads[first + half];
            const Vertex& b = quads[first + half + 1];
            // The halves use corners 0, 1, 2 and 2, 3, 0; the remainder closes the second one.
            const Vertex& c = quads[first + (half + 2) % 4];
            if (const auto weights = weightsInTriangle(point, a.position.xy(), b.position.xy(), c.position.xy())) {
                return a.uv * weights->x + b.uv * weights->y + c.uv * weights->z;
            }
        }
    }
    return std::nullopt;
}

}  // namespace hollin
