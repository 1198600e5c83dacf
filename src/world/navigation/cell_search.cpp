// The A* search over the cells. The steps of the open list, of a cell and of the mesh share this file so that the
// compiler can inline them into one loop.

#include <bit>

#include "base/numbers.h"
#include "world/navigation/g_nav_mesh.h"

namespace hollin {

int GNode::Order::operator()(const GNode& a, const GNode& b) const {
    // Costs are never negative, so their bits order as they do, and one comparison without a branch decides.
    const auto keyOf = [](const GNode& node) {
        return std::uint64_t{std::bit_cast<std::uint32_t>(node.cost)} << 32 |
               static_cast<std::uint32_t>(node.triangleId);
    };
    return (keyOf(a) > keyOf(b)) - (keyOf(a) < keyOf(b));
}

void GNavHeap::initialize(int searchNumber, Vector2 searchGoal) {
    nodes.clear();
    sessionID = searchNumber;
    goal = searchGoal;
}

void GNavHeap::addCell(GCell& cell) {
    nodes.add({&cell, cell.getTotalCost(), cell.triangleId});
}

void GNavHeap::adjustCell(const GCell& cell) {
    const int index = indexOf(cell);
    if (index < nodes.count()) {
        nodes.replace(index, {nodes[index].cell, cell.getTotalCost(), cell.triangleId});
    }
}

GNode GNavHeap::getTop() {
    return nodes.deleteMin();
}

GNode GNavHeap::findNodeIterator(const GCell& cell) const {
    return nodes[std::min(indexOf(cell), nodes.count() - 1)];
}

int GNavHeap::indexOf(const GCell& cell) const {
    return static_cast<int>(std::ranges::find(nodes, &cell, &GNode::cell) - nodes.begin());
}

void GCell::arriveFrom(const GCell* caller, float cost) {
    arrivalCost = cost;
    for (int side = 2; side >= 0; --side) {
        arrivalWall = links[side] == caller ? side : arrivalWall;
    }
}

bool GCell::queryForPath(GNavHeap& heap, const GCell* caller, float cost) {
    if (sessionID == heap.getSessionID()) {
        const bool isCheaper = open && cost + heuristic < arrivalCost + heuristic;
        if (isCheaper) {
            arriveFrom(caller, cost);
            heap.adjustCell(*this);
        }
        return isCheaper;
    }

    sessionID = heap.getSessionID();
    open = caller != nullptr;
    if (caller) {
        computeHeuristic(heap.getGoal());
        arriveFrom(caller, cost);
    } else {
        arrivalCost = 0;
        heuristic = 0;
        arrivalWall = 0;
    }
    heap.addCell(*this);
    // On a large mesh the search waits mostly for memory, and it will soon want these.
    for (const GCell* neighbour : links) {
        __builtin_prefetch(neighbour);
    }
    return true;
}

bool GCell::processCell(GNavHeap& heap) {
    if (sessionID != heap.getSessionID()) {
        return false;
    }
    open = false;
    for (int side = 0; side < 3; ++side) {
        if (GCell* neighbour = links[side]) {
            // Between AB and BC this charges the distance from BC to CA. Changing that would change routes.
            neighbour->queryForPath(heap, this, arrivalCost + wallDistances[std::abs(side - arrivalWall)]);
        }
    }
    return true;
}

[[gnu::flatten]] bool GNavMesh::search(GCell& origin, const GCell& wanted, Vector2 goal) {
    if (islandOf_[origin.triangleId] != islandOf_[wanted.triangleId]) {
        return false;
    }
    sessionID = wrappingAdd(sessionID, 1);
    heap.initialize(sessionID, goal);
    origin.queryForPath(heap, nullptr, 0);
    while (heap.isNotEmpty()) {
        GCell* cell = heap.getTop().cell;
        if (cell == &wanted) {
            return true;
        }
        cell->processCell(heap);
    }
    return false;
}

}  // namespace hollin
