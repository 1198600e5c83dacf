#pragma once

#include "base/vectors.h"
#include "world/navigation/g_heap.h"

namespace hollin {

class GCell;

/// An entry of the open list.
struct GNode {
    GCell* cell = nullptr;
    float cost = 0;
    int triangleId = 0;  ///< The cell's, so that comparing nodes need not visit cells.

    /// By cost, then by the lower `triangleId`, so that a route does not depend on the heap's history.
    struct Order {
        int operator()(const GNode& a, const GNode& b) const;
    };
};

/// The open list of the path search.
class GNavHeap {
public:
    /// Starts a search with an empty list.
    void initialize(int searchNumber, Vector2 searchGoal);

    void addCell(GCell& cell);

    /// Takes over the cell's present cost; nothing happens for a cell that is not in the list.
    void adjustCell(const GCell& cell);

    /// Removes the cheapest node.
    GNode getTop();
    bool isNotEmpty() const { return nodes.count() > 0; }

    /// The cell's node, or the last one when it has none. Throws an IndexError for an empty list.
    GNode findNodeIterator(const GCell& cell) const;

    int getSessionID() const { return sessionID; }
    Vector2 getGoal() const { return goal; }

private:
    int indexOf(const GCell& cell) const;

    GMinHeap<GNode, GNode::Order> nodes;
    int sessionID = 0;
    Vector2 goal;
};

}  // namespace hollin
