/*
 * Finds a route over a mesh of linked triangles with obstacles. `findPath` picks a target on the
 * mesh; if an obstacle blocks the direct line, `exitsTowards` searches from the target back to the
 * start and notes for each reached cell the side to leave by. `walk` follows those sides and sets
 * way-points at the walls it crosses, and `smooth` drops points that a clear line of sight makes
 * needless. Side `s` of cell `c` is entry `3 * c + s` of `links_`, and a negative entry means no
 * neighbour.
 */
#include "support/linear_navigation.h"

#include <tuple>

#include "world/geometry/p_utils.h"

namespace hollin {
namespace {

// Gives the point at which to cross the wall from `p` to `q`. `nearP` and `nearQ` lie `radius`
// away from their ends: on a wall from (0, 0) to (10, 0) with radius 1 they are (1, 0) and (9, 0).
// On a wall shorter than the radius they fall outside it: length 2 and radius 3 give (3, 0) and
// (-1, 0).
Vector2 pointOnWall(Vector2 p, Vector2 q, Vector2 last, Vector2 goal, float radius) {
    const float k = radius / distance(q, p);
    const Vector2 nearP = p * (1 - k) + q * k;
    const Vector2 nearQ = q * (1 - k) + p * k;
    const Vector2 middle = (p + q) / 2;
    Vector2 x;
    switch (GLine2D(last, goal).intersect({p, q}, x)) {
        case LineIntersect::CoLinear:
        case LineIntersect::Parallel:
            return middle;
        case LineIntersect::SegmentsIntersect:
            if (std::min(distance(p, x), distance(q, x)) > radius) {
                return x;
            }
            return distance(p, x) < distance(q, x) ? nearP : nearQ;
        default:
            // The line to the goal misses the wall, so the end at the smaller angle to the goal's
            // direction wins, `p` on a tie.
            const Vector2 g = normalized(goal - last);
            return dot(g, normalized(p - last)) >= dot(g, normalized(q - last)) ? nearP : nearQ;
    }
}

}  // namespace

LinearNavigation::LinearNavigation(const WalkFile& file, ShortWalls shortWalls)
    : shortWalls_(shortWalls), links_(file.links) {
    for (const auto& [a, b, c] : file.triangles) {
        cells_.emplace_back().initialize(a, b, c);
    }
    for (const WalkFile::Outline& outline : file.obstacles) {
        obstacles_.emplace_back(outline);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            edges_.emplace_back(outline[i], outline[(i + 1) % outline.size()]);
        }
    }
}

int LinearNavigation::findCell(Vector2 point) const {
    const auto found = std::ranges::find_if(cells_, [&](const GCell& cell) { return cell.contains(point); });
    return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

bool LinearNavigation::isInObstacle(Vector2 point) const {
    return std::ranges::any_of(obstacles_, [&](const GPolygonEx& obstacle) { return obstacle.inPolygon(point); });
}

// Looks only at obstacle edges; a line that leaves the mesh elsewhere still counts as clear.
bool LinearNavigation::sees(Vector2 from, Vector2 to) const {
    for (const GLine2D& edge : edges_) {
        if (PUtils::hasFocusInServer(from, to, edge.getPointA(), edge.getPointB())) {
            return false;
        }
    }
    return true;
}

std::optional<LinearNavigation::Route> LinearNavigation::findPath(Vector2 start, Vector2 goal, float radius,
                                                                  Walk* unsmoothed) const {
    // In order of preference: the goal, the point `radius` short of it, then points around it,
    // half a unit off on one or both axes. From (0, 0) to (10, 0) with radius 1 the second is (9,
    // 0).
    std::vector<Vector2> targets = {goal, start + normalized(goal - start) * (distance(goal, start) - radius)};
    for (const Vector2 probe : {Vector2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
        targets.push_back(goal + probe / 2);
    }
    const auto target = std::ranges::find_if(targets, [&](Vector2 point) { return findCell(point) >= 0; });
    if (findCell(start) < 0 || target == targets.end()) {
        return std::nullopt;
    }
    const Place from{start, findCell(start)};
    const Place to{*target, findCell(*target)};

    Walk walked;
    if (!sees(from.point, to.point)) {
        const std::vector<int> exits = exitsTowards(from, to);
        if (exits.empty()) {
            return std::nullopt;
        }
        if (!walk(from, to, exits, radius, walked)) {
            // The walk stopped at a repeated point. Its partial route is dropped, and a walk from
            // the other end is turned round instead.
            walked = {};
            walk(to, from, exitsTowards(to, from), radius, walked);
            std::ranges::reverse(walked.points);
        }
    }
    if (unsmoothed) {
        *unsmoothed = walked;
    }
    Route route = std::move(walked.points);
    smooth(start, route);
    route.push_back(to.point);
    return route;
}

std::vector<int> LinearNavigation::exitsTowards(Place from, Place to) const {
    std::vector<int> exits(cells_.size(), -1);
    std::vector<float> costs(cells_.size());
    const auto total = [&](int cell, float cost) { return cost + distance(from.point, cells_[cell].center); };

    // A value of 0 or more marks the target's cell as reached; this one also serves as its side in
    // the first costs.
    exits[to.cell] = 0;
    for (std::vector<int> open = {to.cell}; !open.empty();) {
        const int cell = std::ranges::min(open, {}, [&](int i) { return std::tuple(total(i, costs[i]), i); });
        if (cell == from.cell) {
            return exits;
        }
        std::erase(open, cell);
        for (int side = 0; side < 3; ++side) {
            const int next = links_[3 * cell + side];
            if (next < 0) {
                continue;
            }
            const float cost = costs[cell] + cells_[cell].wallDistances[std::abs(side - exits[cell])];
            // A cell that has left the open list is final; one still on it changes only for a
            // strictly lower cost.
            if (exits[next] < 0) {
                open.push_back(next);
            } else if (std::ranges::count(open, next) == 0 || total(next, cost) >= total(next, costs[next])) {
                continue;
            }
            costs[next] = cost;
            const auto sides = links_.begin() + 3 * next;
            exits[next] = static_cast<int>(std::find(sides, sides + 3, cell) - sides);
        }
    }
    return {};
}

bool LinearNavigation::walk(Place from, Place to, const std::vector<int>& exits, float radius, Walk& walk) const {
    Route& route = walk.points;
    // For each way-point past the end of a short wall, the middle of that wall.
    std::vector<std::optional<Vector2>> middles;
    const auto keepToTheGround = [&](Vector2 next) {
        bool moved = false;
        // Works back from the last way-point. A point that cannot see its successor moves to the
        // middle of its wall, and the exchange empties the entry, so a point moves at most once.
        for (auto i = std::ssize(route) - 1; i >= 0 && middles[i] && !sees(route[i], next); --i) {
            next = route[i] = *std::exchange(middles[i], std::nullopt);
            moved = true;
        }
        return moved;
    };
    for (int cell = from.cell; cell != to.cell; cell = links_[3 * cell + exits[cell]]) {
        const auto& corners = cells_[cell].verticies;
        const Vector2 p = corners[exits[cell]];
        const Vector2 q = corners[(exits[cell] + 1) % 3];
        const bool isShort = distance(p, q) < radius;
        const auto pass = [&] {
            const Vector2 last = route.empty() ? from.point : route.back();
            const Vector2 point = pointOnWall(p, q, last, to.point, radius);
            if (!isShort || shortWalls_ == ShortWalls::PastTheFarEnd) {
                return std::pair(point, std::optional<Vector2>());
            }
            if (findCell(point) < 0 || !sees(last, point)) {
                return std::pair((p + q) / 2, std::optional<Vector2>());
            }
            return std::pair(point, std::optional((p + q) / 2));
        };
        auto [point, middle] = pass();
        // The last way-point may just have moved, and the crossing was computed from it, so it is
        // computed again.
        if (keepToTheGround(point)) {
            std::tie(point, middle) = pass();
        }
        if (!route.empty() && point == route.back()) {
            return false;
        }
        route.push_back(point);
        middles.push_back(middle);
        walk.onShortWalls += isShort;
        if (sees(point, to.point)) {
            break;
        }
    }
    keepToTheGround(to.point);
    return true;
}

void LinearNavigation::smooth(Vector2 start, Route& route) const {
    int first = std::max(0, static_cast<int>(route.size()) - 1);
    while (first > 0 && !sees(start, route[first])) {
        --first;
    }
    route.erase(route.begin(), route.begin() + first);
    // After an erase the same point is compared again, now one place lower: in A B C D, if D sees
    // B then C goes, and D is next held against A.
    for (auto k = std::ssize(route) - 1; k >= 2; --k) {
        if (sees(route[k], route[k - 2])) {
            route.erase(route.begin() + k - 1);
        }
    }
}

}  // namespace hollin
