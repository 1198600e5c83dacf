#pragma once

#include <cstdint>
#include <vector>

namespace hollin {

/// The sides of an outline that a sweep across it meets, from the bottom up, each with a turn of +1 or -1. The sum of
/// the turns of a side and of those below it is how often the outline goes round the gap just above that side, so it
/// is kept for each subtree of the balanced tree that holds them. Each operation takes time logarithmic in the number
/// of sides held. The order comes only from the comparisons that placed each side: a caller whose comparisons are not
/// consistent gets an order that is wrong, never undefined behaviour.
class SideOrder {
public:
    static constexpr int none = -1;

    /// For sides numbered from 0 to `count` - 1.
    explicit SideOrder(int count);

    /// Places `side` below every side for which `liesBelow` says so, and above the rest.
    template <class LiesBelow>
    void insert(int side, int turn, LiesBelow liesBelow) {
        int parent = none;
        bool goesLow = false;
        for (int node = root_; node != none; node = goesLow ? nodes_[node].low : nodes_[node].high) {
            parent = node;
            goesLow = liesBelow(node);
        }
        attach(side, turn, parent, goesLow);
    }

    void erase(int side);
    bool holds(int side) const { return nodes_[side].held; }

    /// The next side down or up, or `none`.
    int below(int side) const;
    int above(int side) const;

    /// The lowest side for which `reaches` holds, where it holds for the sides above it too; or `none`.
    template <class Reaches>
    int lowestThat(Reaches reaches) const {
        int found = none;
        for (int node = root_; node != none;) {
            if (reaches(node)) {
                found = node;
                node = nodes_[node].low;
            } else {
                node = nodes_[node].high;
            }
        }
        return found;
    }

    /// The sum of the turns of `side` and of every side below it.
    int windingAbove(int side) const;

private:
    struct Node {
        int low = none;
        int high = none;
        int parent = none;
        std::uint32_t priority = 0;
        int turn = 0;
        int sum = 0;
        bool held = false;
    };

    void attach(int side, int turn, int parent, bool goesLow);
    int sumOf(int node) const { return node == none ? 0 : nodes_[node].sum; }
    void pull(int node);
    void rotateUp(int node);

    std::vector<Node> nodes_;
    int root_ = none;
};

}  // namespace hollin
