#pragma once

#include <vector>

#include "world/navigation/plane_point.h"
#include "world/navigation/side_order.h"
#include "world/navigation/walk_file.h"

namespace hollin {

/// The corners of an outline, without a point that repeats the one before it, nor a last one that repeats the first.
std::vector<PlanePoint> cornersOf(const WalkFile::Outline& outline);

/// A side that is not along y, from its end of lesser x.
struct Span {
    double heightAt(double x) const { return left.y + (x - left.x) * (right.y - left.y) / (right.x - left.x); }

    PlanePoint left;
    PlanePoint right;
    int turn;  ///< +1 for a side towards greater x, which an outline that goes round counter-clockwise has below.
};

/// A piece of an outline's inside: what lies between two sides, from one corner's x to another's.
struct InsidePiece {
    Span lower;
    Span upper;
    double from;
    double to;
};

/// Sweeps the strips between the corners of an outline along x in order. Between two corners the sides do not cross,
/// so their order up a strip tells how often the outline goes round each piece of it; the order is kept from strip to
/// strip, and only the sides that end or begin at a corner move. Each side is tested against those that it comes next
/// to, which finds a crossing before the sweep passes it. So an outline of n corners is swept in time n log n,
/// whatever its shape.
class OutlineSweep {
public:
    explicit OutlineSweep(const std::vector<PlanePoint>& corners);

    /// Whether the outline goes round each point of the plane once or not at all, and always the same way. When it
    /// does, `inside` gets pieces that cover its inside without overlapping. The sweep runs once: ask only once.
    bool windsOnceRound(std::vector<InsidePiece>* inside = nullptr);

private:
    /// The piece of a strip just above a span, up to the next span: how often the outline goes round it, and where
    /// the piece began, as long as neither the two spans nor that count have changed.
    struct Gap {
        bool open = false;
        int winding = 0;
        int upper = SideOrder::none;
        double firstBound = 0;
        double firstMiddle = 0;
    };

    /// A side along y.
    struct Upright {
        PlanePoint from;
        PlanePoint to;
    };

    void remove(int span);
    void insert(int span);
    void cover(const Upright& upright);
    void reopen(int span);
    void testCrossing(int first, int second);
    void open(int span);
    void close(int span);

    std::vector<Span> spans_;
    std::vector<Upright> uprights_;
    std::vector<double> bounds_;
    std::vector<Gap> gaps_;
    std::vector<int> touched_;
    std::vector<InsidePiece>* inside_ = nullptr;
    SideOrder order_;
    double bound_ = 0;
    double lastMiddle_ = 0;
    double nextMiddle_ = 0;
    int way_ = 0;
    bool failed_ = false;
};

}  // namespace hollin
