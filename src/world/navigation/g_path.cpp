/*
 * Keeps a route as two lists, the way-points with their cells and the bare positions in
 * `pathList`. Adding, removing, reversing and clearing change both, so that an index means the
 * same point in each.
 */
#include "world/navigation/g_path.h"

#include "base/format.h"
#include "world/navigation/g_cell.h"

namespace hollin {
namespace {

void eraseRange(auto& elements, int index, int count) {
    // Checked first, because erasing past the end of a vector is undefined.
    checkRange(index, count, elements.size());
    elements.erase(elements.begin() + index, elements.begin() + index + count);
}

}  // namespace

std::string GPath::Waypoint::ToString() const {
    return concat("Waypoint[position=", position.x, ", ", position.y, " cell:", cell ? cell->ToString() : "", "]");
}

void GPath::reset() {
    // The end positions survive a reset; only their cells are dropped.
    initialize(nullptr, start.position, nullptr, end.position, nullptr);
}

void GPath::initialize(GNavMesh* mesh, Vector2 startPoint, GCell* startCell, Vector2 endPoint, GCell* endCell) {
    clear();
    owner = mesh;
    start = {startPoint, startCell};
    end = {endPoint, endCell};
}

void GPath::addWaypoint(Vector2 point, GCell* cell) {
    waypointList.push_back({point, cell});
    pathList.add(point);
}

void GPath::reverse() {
    // The end records turn round with the lists, so a later `finishPath` appends what was the
    // start.
    std::swap(start, end);
    std::ranges::reverse(waypointList);
    std::ranges::reverse(pathList.items());
}

void GPath::remove(int index, int count) {
    eraseRange(waypointList, index, count);
    eraseRange(pathList.items(), index, count);
}

void GPath::clear() {
    waypointList.clear();
    pathList.clear();
}

void GPath::apply(GNavMesh* mesh, std::vector<Waypoint> waypoints) {
    owner = mesh;
    waypointList = std::move(waypoints);
}

std::string GPath::toString() const {
    std::string text;
    for (const Waypoint& waypoint : waypointList) {
        text += waypoint.ToString() + "\n";
    }
    return text;
}

}  // namespace hollin
