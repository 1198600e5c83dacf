// From a chain of cells to a route: a way-point on each wall that it crosses, less those that a straight line saves.

#include "world/navigation/g_nav_mesh.h"
#include "world/navigation/g_path.h"

namespace hollin {
namespace {

/// Where a mover that heads from `from` to `goal` passes the wall by which the cell is left.
Vector2 passageThrough(const GCell& cell, Vector2 from, Vector2 goal, float radius) {
    const GLine2D& wall = cell.getWall(cell.getArrivalWall());
    const Vector2 p = wall.getPointA();
    const Vector2 q = wall.getPointB();
    const float wallLength = wall.length();

    Vector2 crossing;
    const LineIntersect meeting = GLine2D(from, goal).intersect(wall, crossing);
    // No point of a wall shorter than the radius keeps clear of both its ends, and one a radius from the near end
    // would lie past the far one, outside the passage. Its middle at least lies within it.
    if (meeting == LineIntersect::CoLinear || meeting == LineIntersect::Parallel || wallLength < radius) {
        return cell.getWallMidpoint(cell.getArrivalWall());
    }

    bool passesNearP = false;
    if (meeting == LineIntersect::SegmentsIntersect) {
        const float fromP = distance(p, crossing);
        const float fromQ = distance(q, crossing);
        if (fromP > radius && fromQ > radius) {
            return crossing;
        }
        passesNearP = fromP < fromQ;
    } else {
        const Vector2 heading = normalized(goal - from);
        passesNearP = dot(heading, normalized(p - from)) >= dot(heading, normalized(q - from));
    }
    const float inset = radius / wallLength;
    return passesNearP ? GNavMesh::interpolateLocal(p, q, inset) : GNavMesh::interpolateLocal(q, p, inset);
}

}  // namespace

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

GNavMesh::WalkEnd GNavMesh::walk(GPath& path, float entityRadius) const {
    const GPath::Waypoint end = path.getEnd();
    Vector2 last = path.getStart().position;
    GCell* cell = path.getStart().cell;

    // Links that are not mutual can lead in circles, hence the bound.
    while (cell && cell != end.cell && path.size() < getNumCells()) {
        const Vector2 point = passageThrough(*cell, last, end.position, entityRadius);
        if (path.size() > 0 && point == last) {
            return WalkEnd::RepeatedPoint;
        }
        path.addWaypoint(point, cell);
        if (sees(point, end.position)) {
            break;
        }
        cell = cell->getLink(cell->getArrivalWall());
        last = point;
    }
    return WalkEnd::Complete;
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
