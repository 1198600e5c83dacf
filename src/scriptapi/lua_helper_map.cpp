/*
 * Works out where bullets can go on the current map, as 2D tests against the edges of its obstacle
 * polygons. CheckForBullet and GetBlockedLine2DPoint share the edge walk in anyObstacleEdge: the
 * one stops at the first hit, the other visits every edge for the nearest crossing.
 * SetNewPosForBullet needs no obstacles, just an agent's path and position.
 */
#include <limits>
#include <vector>

#include "engine/scene/transform.h"
#include "scriptapi/lua_helper.h"
#include "world/agents/map_nav_agent.h"
#include "world/geometry/p_utils.h"
#include "world/map_create_mgr.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

constexpr float shortestAim = 0.5f;

const MapCreateMgr& mapView() {
    return required(MapCreateMgr::mInstance, "the map view");
}

// On a map 100 wide and 50 high, (10, 50) lies beyond the top, while (10, 49) and (-1, 60) do not.
bool liesBeyondTop(Vector2 point) {
    return point.x > 0 && point.x < mapView().mapWidth && point.y > 0 && point.y >= mapView().mapHeight;
}

const std::vector<GPolygonEx>& obstaclesOfMap() {
    return required(mapView().mapNav, "the map").obstaclePolygons;
}

/// Calls `test` with the ends of each obstacle edge in turn, until it answers true.
template <class Test>
bool anyObstacleEdge(Test test) {
    for (const GPolygonEx& obstacle : obstaclesOfMap()) {
        const std::span<const Vector2> points = obstacle.points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The remainder closes the outline: with four points, the last edge runs from point 3
            // back to point 0.
            if (test(points[i], points[(i + 1) % points.size()])) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool LuaHelper::CheckForBullet(Vector2 start, Vector2 target) {
    return !liesBeyondTop(start) && !liesBeyondTop(target) &&
           !anyObstacleEdge([&](Vector2 a, Vector2 b) { return PUtils::hasFocusInServer2(start, target, a, b); });
}

Vector2 LuaHelper::GetBlockedLine2DPoint(Vector2 start, Vector2 target) {
    if (liesBeyondTop(start) || liesBeyondTop(target) || obstaclesOfMap().empty()) {
        return start;
    }
    Vector2 nearest = target;
    float least = std::numeric_limits<float>::infinity();
    anyObstacleEdge([&](Vector2 a, Vector2 b) {
        const Vector2 crossing = PUtils::segcross(start, target, a, b);
        // A crossing close to the zero vector counts as none. Squared lengths are enough to tell
        // which is nearer.
        if (!nearlyEqual(crossing, Vector2()) && squaredLength(crossing - start) < least) {
            least = squaredLength(crossing - start);
            nearest = crossing;
        }
        // Answering false keeps the walk going, as a later edge may be nearer.
        return false;
    });
    return nearest;
}

// With a chaseDistance of 3, a last leg of 10 gives the point 3 before its end, and one of 2 gives
// the point 0.5 past its start. A leg of 0.4, or a path of fewer than two points, gives the
// agent's own position.
Vector3 LuaHelper::SetNewPosForBullet(MapNavAgent& agent, float chaseDistance) {
    const List<Vector2>& path = agent.gpath.pathList;
    if (path.size() >= 2) {
        const Vector2 last = path[path.size() - 1];
        const Vector2 previous = path[path.size() - 2];
        const Vector2 leg = last - previous;
        if (squaredLength(leg) > chaseDistance * chaseDistance) {
            return MapCreateMgr::tov3(last - normalized(leg) * chaseDistance, 0);
        }
        if (squaredLength(leg) > shortestAim * shortestAim) {
            return MapCreateMgr::tov3(previous + normalized(leg) * shortestAim, 0);
        }
    }
    return agent.transform().position();
}

}  // namespace hollin
