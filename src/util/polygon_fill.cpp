/*
 * Fills a ring of points with triangles and writes them to a mesh. S_CreatePolygon first drops
 * near-duplicate points, then finds which way the ring turns, and that direction decides what
 * counts as inside. Rings of five points or more get diagonals, shortest first, and three points
 * joined pairwise by edges or diagonals become a triangle; smaller rings have fixed patterns. The
 * indices refer to the cleaned ring, so the mesh must get its vertices from that same list.
 */
#include "util/polygon_fill.h"

#include <algorithm>
#include <array>

#include "base/errors.h"
#include "base/format.h"
#include "engine/host/log.h"
#include "engine/render/mesh.h"
#include "util/vector_geometry.h"

namespace hollin {
namespace {

using KX_Util::C_Vector3;
using Ring = C_PointArrCreatePolaygon::Ring;

constexpr float duplicateDistance = 0.02f;

int sizeOf(Ring ring) {
    return static_cast<int>(ring.size());
}

/// The two edges that leave a point of the ring.
struct Corner {
    // Adding the size before taking 1 keeps index 0 in range: in a ring of 5, its previous point
    // is (0 + 5 - 1) % 5 = 4. The ring must not be empty.
    Corner(Ring ring, int index)
        : toNext(ring[(index + 1) % ring.size()] - ring[index]),
          toPrevious(ring[(index + ring.size() - 1) % ring.size()] - ring[index]) {}

    Vector3 toNext;
    Vector3 toPrevious;
};

float sweptAngle(Vector3 from, Vector3 to, bool clockwise) {
    Vector3 square;
    return C_Vector3::S_GetAngle(from, to, clockwise, square);
}

// Measured the way the ring turns, the sweep from the next edge to the previous one is the inner
// angle; above 180 the ring bends inward here.
bool isReflex(Corner corner, bool clockwise) {
    return sweptAngle(corner.toNext, corner.toPrevious, clockwise) > 180;
}

/// Segments that share an end do not count as crossing.
bool cross(Ring ring, const C_LineNode& a, const C_LineNode& b) {
    if (a.o_index1 == b.o_index1 || a.o_index1 == b.o_index2 || a.o_index2 == b.o_index1 || a.o_index2 == b.o_index2) {
        return false;
    }
    const auto point = [ring](int index) { return ring[checkedIndex(index, ring.size())]; };
    Vector3 hitPoint;
    return C_Vector3::S_GetIntersection(point(a.o_index1), point(a.o_index2), point(b.o_index1), point(b.o_index2),
                                        hitPoint) == 1;
}

bool runsInside(Ring ring, const C_LineNode& diagonal, bool clockwise) {
    // Looking at one end is enough: a line that sets out into the inner angle and crosses no edge
    // cannot get outside.
    const Corner corner(ring, diagonal.o_index1);
    const Vector3 direction = ring[diagonal.o_index2] - ring[diagonal.o_index1];
    if (!C_Vector3::S_判断向量是否在夹角内(corner.toNext, corner.toPrevious, clockwise, direction)) {
        return false;
    }
    for (int k = 0; k < sizeOf(ring); ++k) {
        if (cross(ring, diagonal, {k, (k + 1) % sizeOf(ring)})) {
            return false;
        }
    }
    return true;
}

std::vector<C_Triangle> fillQuadrilateral(Ring ring, bool clockwise) {
    if (isReflex({ring, 1}, clockwise) || isReflex({ring, 3}, clockwise)) {
        return {{1, 0, 3}, {2, 1, 3}};
    }
    return {{1, 0, 2}, {2, 0, 3}};
}

}  // namespace

// Order does not matter, so S_CheckAddTriangle recognises a triangle it meets again from another
// of its diagonals.
bool C_Triangle::operator==(const C_Triangle& other) const {
    return std::ranges::is_permutation(std::array{o_index1, o_index2, o_index3},
                                       std::array{other.o_index1, other.o_index2, other.o_index3});
}

bool C_PointArrCreatePolaygon::S_CreatePolygon(Ring polygon, Mesh& mesh, std::string_view tag) {
    const std::vector<Vector3> ring = S_ClearRepeatVector3(polygon);
    if (ring.size() < 3) {
        return false;
    }
    const bool clockwise = S_多边形否顺时针旋转(ring, tag);
    // S_CreateTriangle lists corners against the ring's order. For a counter-clockwise ring the
    // flag swaps two of them, (1, 0, 2) becoming (0, 1, 2), so the triangles face the same side in
    // both cases.
    S_CreateMesh(ring, S_CreateTriangle(ring, clockwise), mesh, !clockwise);
    return clockwise;
}

std::vector<Vector3> C_PointArrCreatePolaygon::S_ClearRepeatVector3(Ring polygon) {
    std::vector<Vector3> kept;
    for (auto point = polygon.begin(); point != polygon.end(); ++point) {
        const auto isNear = [&](Vector3 later) { return distance(*point, later) < duplicateDistance; };
        // Compares with all later points, not just the next, so the last of a cluster is kept. A
        // ring closed by repeating its first point loses the first one.
        if (std::none_of(point + 1, polygon.end(), isNear)) {
            kept.push_back(*point);
        }
    }
    return kept;
}

bool C_PointArrCreatePolaygon::S_多边形否顺时针旋转(Ring polygon, std::string_view tag) {
    const int count = sizeOf(polygon);
    if (count < 3) {
        return false;
    }
    // The inner angles of a ring add up to less than its outer ones.
    float swept = 0;
    float opposite = 0;
    for (int i = 0; i < count; ++i) {
        const Corner corner(polygon, i);
        const float angle = sweptAngle(corner.toPrevious, corner.toNext, false);
        swept += angle;
        opposite += 360 - angle;
    }
    // A clockwise square sweeps 90 at each corner, so 360 stands against 1080; the other way round
    // the sums swap.
    const bool clockwise = opposite > swept;
    Log::error(formatText("{0}......{1}.....{2}.....{3}....{4}...{5}....{6}", tag, count, 180 * count - 360,
                          180 * count + 360, swept, opposite, clockwise));
    return clockwise;
}

std::vector<C_Triangle> C_PointArrCreatePolaygon::S_CreateTriangle(Ring polygon, bool _是否顺时针) {
    const int count = sizeOf(polygon);
    if (count == 3) {
        return {C_Triangle(1, 0, 2)};
    }
    if (count == 4) {
        return fillQuadrilateral(polygon, _是否顺时针);
    }
    const std::vector<C_LineNode> diagonals = S_获取多边形的三角形填充线(polygon, _是否顺时针);
    std::vector<C_LineNode> links = diagonals;
    for (int i = 0; i < count; ++i) {
        links.push_back({(i + count - 1) % count, i});
    }

    // Wherever the third corner lies, the corners go in as middle, lowest, highest, so all triangles turn one way.
    std::vector<C_Triangle> triangles;
    for (const C_LineNode& diagonal : diagonals) {
        // With five or more points each triangle has a diagonal as a side, so starting from the
        // diagonals misses none.
        for (int k = 0; k < count; ++k) {
            std::array corners = {diagonal.o_index1, diagonal.o_index2, k};
            std::ranges::sort(corners);
            S_CheckAddTriangle(&links, corners[1], corners[0], corners[2], triangles);
        }
    }
    return triangles;
}

std::vector<C_LineNode> C_PointArrCreatePolaygon::S_获取多边形的三角形填充线(Ring polygon,
                                                                             bool _a向量是否顺时针旋转到b向量) {
    const int count = sizeOf(polygon);
    std::vector<C_LineNode> diagonals;
    if (count < 5) {
        // Every edge of so small a ring touches an end of each diagonal, so none can be shown to run inside.
        return diagonals;
    }
    for (int i = 0; i < count; ++i) {
        // Neighbours are joined by an edge already, and 0 and the last point are neighbours too.
        // For five points this leaves 0-2, 0-3, 1-3, 1-4 and 2-4.
        for (int j = i + 2; j < (i == 0 ? count - 1 : count); ++j) {
            const C_LineNode diagonal = {i, j, distance(polygon[i], polygon[j])};
            if (runsInside(polygon, diagonal, _a向量是否顺时针旋转到b向量)) {
                diagonals.push_back(diagonal);
            }
        }
    }
    std::ranges::stable_sort(diagonals, {}, &C_LineNode::o_distance);
    S_递归给多边形添加最近的连线直到全部填充成三角形(polygon, diagonals);
    return diagonals;
}

void C_PointArrCreatePolaygon::S_递归给多边形添加最近的连线直到全部填充成三角形(Ring polygon,
                                                                                std::vector<C_LineNode>& lineList) {
    // False sorts before true, so open lines come first, and a confirmed one in front means that
    // none is open.
    const auto openThenShort = [](const C_LineNode& line) { return std::pair(line.o_isComfirm, line.o_distance); };
    for (;;) {
        const auto shortest = std::ranges::min_element(lineList, {}, openThenShort);
        if (shortest == lineList.end() || shortest->o_isComfirm) {
            return;
        }
        shortest->o_isComfirm = true;
        // The chosen line is copied, because erase_if moves elements while it runs. Of a convex
        // pentagon's diagonals, choosing 0-2 removes 1-3 and 1-4, then choosing 0-3 removes 2-4,
        // which leaves two lines and three triangles.
        std::erase_if(lineList,
                      [polygon, chosen = *shortest](const C_LineNode& line) { return cross(polygon, line, chosen); });
    }
}

void C_PointArrCreatePolaygon::S_CheckAddTriangle(const std::vector<C_LineNode>* links, int i1, int i2, int i3,
                                                  std::vector<C_Triangle>& triangles) {
    // A triple that names one point twice is dropped here. Without links any two different points
    // count as joined.
    const auto isSide = [links](int from, int to) {
        return from != to && (!links || std::ranges::count(*links, C_LineNode{from, to}) > 0);
    };
    const C_Triangle triangle(i1, i2, i3);
    if (isSide(i1, i2) && isSide(i2, i3) && isSide(i3, i1) && std::ranges::count(triangles, triangle) == 0) {
        triangles.push_back(triangle);
    }
}

void C_PointArrCreatePolaygon::S_CreateMesh(Ring polygon, std::span<const C_Triangle> triangles, Mesh& mesh,
                                            bool _是否顺时针) {
    // Too small a ring leaves the mesh's earlier content in place.
    if (polygon.size() < 3) {
        return;
    }
    std::vector<int> indices;
    for (const C_Triangle& triangle : triangles) {
        indices.push_back(_是否顺时针 ? triangle.o_index2 : triangle.o_index1);
        indices.push_back(_是否顺时针 ? triangle.o_index1 : triangle.o_index2);
        indices.push_back(triangle.o_index3);
    }
    mesh.clear();
    mesh.setVertices({polygon.begin(), polygon.end()});
    mesh.setTriangles(std::move(indices));
}

}  // namespace hollin
