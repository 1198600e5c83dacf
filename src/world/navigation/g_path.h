#pragma once

#include <string>
#include <vector>

#include "base/sequences.h"
#include "base/vectors.h"

namespace hollin {

class GCell;
class GNavMesh;

/// A route over a navigation mesh. The mesh and the cells that it names are not owned: use them only while their map
/// is held. An index out of range is an IndexError.
class GPath {
public:
    struct Waypoint {
        Vector2 position;
        GCell* cell = nullptr;

        Vector2 getPosition() const { return position; }
        void setPosition(Vector2 value) { position = value; }
        GCell* getCell() const { return cell; }
        void setCell(GCell* value) { cell = value; }
        void reset() { cell = nullptr; }
        std::string ToString() const;
    };

    /// Empties the lists and forgets the mesh and the cells.
    void reset();
    void initialize(GNavMesh* mesh, Vector2 startPoint, GCell* startCell, Vector2 endPoint, GCell* endCell);

    void addWaypoint(Vector2 point, GCell* cell);

    /// Appends the end record.
    void finishPath() { addWaypoint(end.position, end.cell); }
    void reverse();
    void remove(int index, int count = 1);
    void clear();

    /// Replaces the way-points and leaves `pathList` as it is.
    void apply(GNavMesh* mesh, std::vector<Waypoint> waypoints);

    int size() const { return static_cast<int>(waypointList.size()); }
    const Waypoint& get(int index) const { return waypointList[checkedIndex(index, waypointList.size())]; }
    const Waypoint& getFirst() const { return get(0); }
    const Waypoint& getLast() const { return get(size() - 1); }
    const Waypoint& getStart() const { return start; }
    const Waypoint& getEnd() const { return end; }
    GNavMesh* getOwner() const { return owner; }
    const std::vector<Waypoint>& getWaypoints() const { return waypointList; }

    std::string toString() const;

    /// The positions of the way-points. An agent consumes this very list as it goes.
    const List<Vector2> pathList;

private:
    GNavMesh* owner = nullptr;
    Waypoint start;
    Waypoint end;
    std::vector<Waypoint> waypointList;
};

}  // namespace hollin
