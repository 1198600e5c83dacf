/*
 * Keeps the sides in a binary tree ordered from low to high, in which a parent's priority is never
 * less than its child's, so that the pseudo-random priorities keep it balanced. Nodes are indices
 * into `nodes_`, fixed in number by the constructor. `attach` and `erase` move a node by
 * `rotateUp`, and `pull` renews the sums on which `windingAbove` relies.
 */
#include "world/navigation/side_order.h"

namespace hollin {

SideOrder::SideOrder(int count) : nodes_(count) {
    // A fixed sequence, so that the same outline always builds the same tree.
    std::uint32_t state = 2463534242u;
    for (Node& node : nodes_) {
        // Each step maps only zero to zero, so a start other than zero never gets stuck with equal
        // priorities.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        node.priority = state;
    }
}

void SideOrder::attach(int side, int turn, int parent, bool goesLow) {
    Node& node = nodes_[side];
    node.low = none;
    node.high = none;
    node.parent = parent;
    node.turn = turn;
    node.held = true;
    if (parent == none) {
        root_ = side;
    } else if (goesLow) {
        nodes_[parent].low = side;
    } else {
        nodes_[parent].high = side;
    }
    // Every ancestor gains the new turn. This comes before the rotations, which leave the sum of
    // the whole subtree they turn as it was.
    for (int up = side; up != none; up = nodes_[up].parent) {
        pull(up);
    }
    while (node.parent != none && nodes_[node.parent].priority < node.priority) {
        rotateUp(side);
    }
}

// The side must be held: one that is not has no parent, and would be taken for the root.
void SideOrder::erase(int side) {
    Node& node = nodes_[side];
    // The side sinks until it has no children. Lifting the child of greater priority keeps the two
    // children rightly placed to one another.
    while (node.low != none || node.high != none) {
        const bool lowFirst =
            node.high == none || (node.low != none && nodes_[node.low].priority > nodes_[node.high].priority);
        rotateUp(lowFirst ? node.low : node.high);
    }
    const int parent = node.parent;
    if (parent == none) {
        root_ = none;
    } else if (nodes_[parent].low == side) {
        nodes_[parent].low = none;
    } else {
        nodes_[parent].high = none;
    }
    node.parent = none;
    node.held = false;
    for (int up = parent; up != none; up = nodes_[up].parent) {
        pull(up);
    }
}

int SideOrder::below(int side) const {
    if (int node = nodes_[side].low; node != none) {
        while (nodes_[node].high != none) {
            node = nodes_[node].high;
        }
        return node;
    }
    // Without a lower subtree, the next side down is the first ancestor reached from its high
    // child. From the lowest side the climb ends at `none`.
    int child = side;
    int parent = nodes_[side].parent;
    while (parent != none && nodes_[parent].low == child) {
        child = parent;
        parent = nodes_[parent].parent;
    }
    return parent;
}

int SideOrder::above(int side) const {
    if (int node = nodes_[side].high; node != none) {
        while (nodes_[node].low != none) {
            node = nodes_[node].low;
        }
        return node;
    }
    int child = side;
    int parent = nodes_[side].parent;
    while (parent != none && nodes_[parent].high == child) {
        child = parent;
        parent = nodes_[parent].parent;
    }
    return parent;
}

int SideOrder::windingAbove(int side) const {
    int winding = nodes_[side].turn + sumOf(nodes_[side].low);
    // An ancestor lies below the side only if the climb comes from its high child; then its turn
    // and its low subtree count. With turns 1, -1, 1 from the bottom and the middle one as root,
    // the top side starts at 1 and adds -1 + 1, giving 1.
    for (int child = side, parent = nodes_[side].parent; parent != none;
         child = parent, parent = nodes_[parent].parent) {
        if (nodes_[parent].high == child) {
            winding += nodes_[parent].turn + sumOf(nodes_[parent].low);
        }
    }
    return winding;
}

void SideOrder::pull(int node) {
    Node& held = nodes_[node];
    held.sum = held.turn + sumOf(held.low) + sumOf(held.high);
}

/// Lifts `node` above its parent, keeping the order.
void SideOrder::rotateUp(int node) {
    const int parent = nodes_[node].parent;
    const int grandparent = nodes_[parent].parent;
    if (nodes_[parent].low == node) {
        // The subtree between the two nodes changes parent, which keeps the order.
        const int moved = nodes_[node].high;
        nodes_[parent].low = moved;
        if (moved != none) {
            nodes_[moved].parent = parent;
        }
        nodes_[node].high = parent;
    } else {
        const int moved = nodes_[node].low;
        nodes_[parent].high = moved;
        if (moved != none) {
            nodes_[moved].parent = parent;
        }
        nodes_[node].low = parent;
    }
    nodes_[parent].parent = node;
    nodes_[node].parent = grandparent;
    if (grandparent == none) {
        root_ = node;
    } else if (nodes_[grandparent].low == parent) {
        nodes_[grandparent].low = node;
    } else {
        nodes_[grandparent].high = node;
    }
    // The old parent is now the child, so its sum must be renewed first.
    pull(parent);
    pull(node);
}

}  // namespace hollin
