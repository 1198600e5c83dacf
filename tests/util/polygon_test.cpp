/*
 * Checks that splitting a ring of points into triangles covers the ring exactly. Fixed outlines
 * and random stars are tried from each starting corner and in both directions, and the triangle
 * areas are compared with the area of the outline. Points that nearly coincide are merged, and a
 * ring with fewer than three points left must not touch the mesh.
 */
#include <algorithm>

#include "engine/host/random.h"
#include "engine/render/mesh.h"
#include "support/helpers.h"
#include "util/polygon_fill.h"

namespace hollin {
namespace {

using Fill = C_PointArrCreatePolaygon;
using Outline = std::vector<Vector2>;

std::vector<Vector3> onGround(const Outline& outline) {
    std::vector<Vector3> ring;
    for (const Vector2 point : outline) {
        ring.push_back({point.x, 0, point.y});
    }
    return ring;
}

/// By the shoelace formula; positive for a counter-clockwise outline.
float signedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return twice / 2;
}

// The angle grows by at most 72 degrees per corner, so the outline runs counter-clockwise and
// cannot cross itself, whatever the radii. With radii from 1 and up to 14 corners, neighbours are
// at least 0.43 apart and are not merged.
Outline randomStar(int corners) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * i / corners;
        outline.push_back(Vector2{std::cos(angle), std::sin(angle)} * Random::range(1.0f, 9.0f));
    }
    return outline;
}

// The outline must not contain points close enough to be merged, since both the triangle count and
// the indices refer to the points as given.
void expectExactFill(const Outline& outline) {
    const auto mesh = std::make_shared<Mesh>();
    // The return value tells whether the ring ran clockwise.
    EXPECT_EQ(Fill::S_CreatePolygon(onGround(outline), *mesh, "test"), signedArea(outline) < 0);
    const std::vector<int> indices = mesh->triangles();
    // A simple polygon with n corners always splits into n - 2 triangles. Asserting it first also
    // keeps the loop below within the index list.
    ASSERT_EQ(indices.size(), 3 * (outline.size() - 2));
    float covered = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const float area = signedArea({outline[indices[i]], outline[indices[i + 1]], outline[indices[i + 2]]});
        // Zero is allowed because corners on a straight edge, such as (2, 0) between (0, 0) and
        // (4, 0), can give a flat triangle.
        EXPECT_GE(area, 0) << "all triangles face the same way";
        covered += area;
    }
    // As no area is negative, a gap or an overlap cannot cancel out and would change this sum.
    EXPECT_NEAR(covered, std::abs(signedArea(outline)), 1e-3);
}

TEST(UtilPolygon, EveryRingIsCoveredExactlyFromAnyStartAndInBothWindings) {
    Log::setEnabled(false);
    // A fixed seed makes the random outlines the same on each run.
    Random::seed(1);
    std::vector<Outline> outlines = {
        {{0, 0}, {3, 0}, {0, 2}},
        {{0, 0}, {2, 0}, {2, 2}, {0, 2}},
        {{0, 0}, {2, 1}, {4, 0}, {2, 4}},
        {{0, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}},
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}},
        {{0, 0}, {6.3f, 0}, {6.3f, 5}, {4.1f, 5}, {4.1f, 1.7f}, {2.2f, 1.7f}, {2.2f, 5}, {0, 5}},
    };
    for (int corners = 5; corners <= 14; ++corners) {
        outlines.push_back(randomStar(corners));
    }
    // Copied on purpose, because the loop rotates the outline to move its starting corner.
    for (Outline outline : outlines) {
        for (std::size_t start = 0; start < outline.size(); ++start) {
            SCOPED_TRACE(toText(outline.front()) + " of " + std::to_string(outline.size()));
            expectExactFill(outline);
            expectExactFill({outline.rbegin(), outline.rend()});
            std::ranges::rotate(outline, outline.begin() + 1);
        }
    }
}

TEST(UtilPolygon, TheLastOfNearPointsStaysAndTooFewLeaveTheMeshAlone) {
    const auto mesh = std::make_shared<Mesh>();
    const std::vector<Vector3> kept = onGround({{1, 0}, {0, 1}, {0.01f, 0}});
    // The ring closes on itself, so the first point is compared with the last one, 0.01 away. The
    // earlier of the two is dropped.
    Fill::S_CreatePolygon(onGround({{0, 0}, {1, 0}, {0, 1}, {0.01f, 0}}), *mesh, "closed");
    EXPECT_EQ(mesh->vertices(), kept);
    // Merging leaves two points, which is no area, so the call returns false and the mesh keeps
    // the earlier triangle.
    EXPECT_FALSE(Fill::S_CreatePolygon(onGround({{0, 0}, {5, 0}, {5, 0.01f}}), *mesh, "line"));
    EXPECT_EQ(mesh->vertices(), kept);
}

}  // namespace
}  // namespace hollin
