/*
 * Works out the fixed geometry of a navigation triangle and ties neighbouring triangles together.
 * A link is made in one cell and confirmed by the other, so that it leads both ways. The search
 * then follows the links and takes its step costs from the wall distances computed here.
 */
#include "world/navigation/g_cell.h"

#include <algorithm>

#include "base/format.h"
#include "world/geometry/p_utils.h"

namespace hollin {
namespace {

int after(int corner) {
    return (corner + 1) % 3;
}

}  // namespace

std::string GPlane::ToString() const {
    return concat("Plane:", pointA, pointB, pointC);
}

// Corners that move need this call and not computeCellData() alone, which leaves the bounding box
// as it was. It also drops the cell's own links, so linking comes afterwards.
void GCell::initialize(Vector2 a, Vector2 b, Vector2 c) {
    verticies = {a, b, c};
    links = {};
    rminx = std::min({a.x, b.x, c.x});
    rminy = std::min({a.y, b.y, c.y});
    rmaxx = std::max({a.x, b.x, c.x});
    rmaxy = std::max({a.y, b.y, c.y});
    computeCellData();
}

void GCell::computeCellData() {
    const auto [a, b, c] = verticies;
    cellPlane = {0, a, b, c};
    center = (a + b + c) / 3;
    for (int i = 0; i < 3; ++i) {
        sides[i] = {verticies[i], verticies[after(i)]};
        wallMidpoints[i] = (verticies[i] + verticies[after(i)]) / 2;
    }
    for (int i = 0; i < 3; ++i) {
        wallDistances[i] = distance(wallMidpoints[i], wallMidpoints[after(i)]);
    }
}

bool GCell::contains(Vector2 p) const {
    if (p.x < rminx || p.x > rmaxx || p.y < rminy || p.y > rmaxy) {
        return false;
    }
    // Inside is the non-negative side of each wall, which is why the corners must keep their
    // winding.
    return std::ranges::all_of(sides, [p](const GLine2D& side) { return side.signedDistance(p) >= -PUtils::Epsilon; });
}

bool GCell::requestLink(Vector2 p, Vector2 q, GCell* caller, float epsilon) {
    const auto isAt = [&](int corner, Vector2 point) { return squaredLength(verticies[corner] - point) <= epsilon; };
    for (int first = 0; first < 3; ++first) {
        for (int second = 0; second < 3; ++second) {
            if (first != second && isAt(first, p) && isAt(second, q)) {
                // The side is numbered by its earlier corner, whichever way the points run:
                // corners 0 and 1 give side 0 in both orders, and corners 2 and 0 give side 2.
                links[second == after(first) ? first : second] = caller;
                return true;
            }
        }
    }
    return false;
}

void GCell::checkAndLink(GCell& other, float epsilon) {
    for (int side = 0; side < 3; ++side) {
        if (!links[side] && other.requestLink(verticies[side], verticies[after(side)], this, epsilon)) {
            links[side] = &other;
            return;
        }
    }
}

void GCell::unLink(GCell& other) {
    std::ranges::replace(links, &other, nullptr);
    std::ranges::replace(other.links, this, nullptr);
}

std::string GCell::ToString() const {
    return concat("GCell: ", cellPlane.ToString(), ",triId=", triangleId);
}

}  // namespace hollin
