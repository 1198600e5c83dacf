// From a chain of cells to a route: a way-point on each wall that it crosses, less those that a straight line saves.

#include <utility>

#include "world/navigation/g_nav_mesh.h"
#include "world/navigation/g_path.h"

namespace hollin {

bool GNavMesh::buildNavigationPath(GPath& path, GCell& startCell, Vector2 startPos, GCell& endCell, Vector2 endPos,
                                   float entityRadius, bool isRevers) {
    if (!isRevers && sees(startPos, endPos)) {
        path.addWaypoint(endPos, &endCell);
        return true;
    }

    // The search runs backwards, so that the walk can follow the arrival walls forwards.
    bool found = search(endCell, startCell, startPos);
    if (found) {
        path.initialize(this, startPos, &startCell, endPos, &endCell);
        found = walk(path, entityRadius) == WalkEnd::Complete || isRevers;
    }
    if (!found) {
        path.reset();
        return !isRevers && buildNavigationPath(path, endCell, endPos, startCell, startPos, entityRadius, true);
    }

    if (isRevers) {
        path.reverse();
    }
    smooth(path);
    path.finishPath();
    return true;
}

GNavMesh::Passage GNavMesh::passageThrough(const GCell& cell, Vector2 from, Vector2 goal, float radius) const {
    const int side = cell.getArrivalWall();
    const GLine2D& wall = cell.getWall(side);
    const Vector2 p = wall.getPointA();
    const Vector2 q = wall.getPointB();

    Vector2 crossing;
    const LineIntersect meeting = GLine2D(from, goal).intersect(wall, crossing);
    if (meeting == LineIntersect::CoLinear || meeting == LineIntersect::Parallel) {
        return {cell.getWallMidpoint(side)};
    }

    bool passesNearP = false;
    if (meeting == LineIntersect::SegmentsIntersect) {
        const float fromP = distance(p, crossing);
        const float fromQ = distance(q, crossing);
        if (fromP > radius && fromQ > radius) {
            return {crossing};
        }
        passesNearP = fromP < fromQ;
    } else {
        const Vector2 heading = normalized(goal - from);
        passesNearP = dot(heading, normalized(p - from)) >= dot(heading, normalized(q - from));
    }
    const float inset = radius / wall.length();
    const Vector2 point = passesNearP ? interpolateLocal(p, q, inset) : interpolateLocal(q, p, inset);
    if (inset <= 1) {
        return {point};
    }
    // A radius from the near end of a short wall lies past its far end. Past the end of a narrow gap between two
    // obstacles lies no ground, or none that the mover reaches straight, and it would stop at the obstacle for good.
    // The middle of the gap lies within the passage.
    if (!findCell(point) || !sees(from, point)) {
        return {cell.getWallMidpoint(side)};
    }
    return {point, cell.getWallMidpoint(side)};
}

GNavMesh::WalkEnd GNavMesh::walk(GPath& path, float entityRadius) const {
    const GPath::Waypoint end = path.getEnd();
    std::vector<Step> steps;
    const auto last = [&] { return steps.empty() ? path.getStart().position : steps.back().passage.point; };
    WalkEnd result = WalkEnd::Complete;
    // Links that are not mutual can lead in circles, hence the bound.
    for (GCell* cell = path.getStart().cell; cell && cell != end.cell && std::ssize(steps) < getNumCells();
         cell = cell->getLink(cell->getArrivalWall())) {
        Passage passage = passageThrough(*cell, last(), end.position, entityRadius);
        if (keepToTheGround(steps, passage.point)) {
            passage = passageThrough(*cell, last(), end.position, entityRadius);
        }
        if (!steps.empty() && passage.point == last()) {
            result = WalkEnd::RepeatedPoint;
            break;
        }
        steps.push_back({passage, cell});
        if (sees(passage.point, end.position)) {
            break;
        }
    }
    if (result == WalkEnd::Complete) {
        keepToTheGround(steps, end.position);
    }
    for (const Step& step : steps) {
        path.addWaypoint(step.passage.point, step.cell);
    }
    return result;
}

bool GNavMesh::keepToTheGround(std::vector<Step>& steps, Vector2 next) const {
    // The way on from a point past the end of a wall runs outside the chain of cells. Where it is blocked, the point
    // moves into the wall's middle, and the way to that middle from the point before is the next to check. A point on
    // its wall sees the middle of the cell's other wall.
    bool moved = false;
    for (auto step = steps.rbegin(); step != steps.rend() && step->passage.middle; ++step) {
        if (sees(step->passage.point, next)) {
            break;
        }
        next = *std::exchange(step->passage.middle, std::nullopt);
        step->passage.point = next;
        moved = true;
    }
    return moved;
}

void GNavMesh::smooth(GPath& path) const {
    for (int i = path.size() - 1; i >= 1; --i) {
        if (sees(path.getStart().position, path.get(i).position)) {
            path.remove(0, i);
            break;
        }
    }
    for (int k = path.size() - 1; k >= 2; --k) {
        if (sees(path.get(k).position, path.get(k - 2).position)) {
            path.remove(k - 1);
        }
    }
}

}  // namespace hollin
