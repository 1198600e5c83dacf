/*
 * Sweeps an outline's sides along x to tell whether it goes round its inside once and one way, and
 * cuts that inside into pieces. The constructor sorts the sides into spans and uprights; a span's
 * index also names its side in `order_` and its gap in `gaps_`. At each bound, ended sides leave,
 * new ones enter and uprights are applied, and the gaps this alters are closed and their spans
 * listed in `touched_`. Those gaps reopen once the order is settled. A crossing or a bad count
 * sets `failed_`, which stops the sweep.
 */
#include "world/navigation/outline_sweep.h"

#include <algorithm>
#include <cmath>

namespace hollin {
namespace {

/// Thinner than rounding can make a piece between two sides that meet, or lie along one another.
constexpr double leastHeight = 1e-9;

/// Whether each of the two sides has the ends of the other strictly on either side of it.
bool crossProperly(PlanePoint a, PlanePoint b, PlanePoint c, PlanePoint d) {
    const double abc = turnOf(a, b, c);
    const double abd = turnOf(a, b, d);
    const double cda = turnOf(c, d, a);
    const double cdb = turnOf(c, d, b);
    // A turn of 0, as where two sides share a corner, has neither sign, so sides that merely touch
    // do not cross.
    return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

}  // namespace

std::vector<PlanePoint> cornersOf(const WalkFile::Outline& outline) {
    std::vector<PlanePoint> corners;
    for (const Vector2 point : outline) {
        if (corners.empty() || planePointOf(point) != corners.back()) {
            corners.push_back(planePointOf(point));
        }
    }
    // Of A, A, B, C, A the loop above keeps A, B, C, A, and this one leaves A, B, C. A lone point
    // stays.
    while (corners.size() > 1 && corners.back() == corners.front()) {
        corners.pop_back();
    }
    return corners;
}

// Each corner starts one side, so `order_` has a node for every span. Without corners there are no
// bounds, and the sweep succeeds with no pieces.
OutlineSweep::OutlineSweep(const std::vector<PlanePoint>& corners) : order_(static_cast<int>(corners.size())) {
    const std::size_t count = corners.size();
    for (std::size_t index = 0; index < count; ++index) {
        const PlanePoint from = corners[index];
        const PlanePoint to = corners[(index + 1) % count];
        if (from.x < to.x) {
            spans_.push_back({from, to, 1});
        } else if (to.x < from.x) {
            spans_.push_back({to, from, -1});
        } else {
            uprights_.push_back({from, to});
        }
        bounds_.push_back(from.x);
    }
    std::ranges::sort(bounds_);
    bounds_.erase(std::ranges::unique(bounds_).begin(), bounds_.end());
    gaps_.resize(spans_.size());
}

bool OutlineSweep::windsOnceRound(std::vector<InsidePiece>* inside) {
    inside_ = inside;
    std::vector<int> byLeft(spans_.size());
    for (int span = 0; span < std::ssize(spans_); ++span) {
        byLeft[span] = span;
    }
    std::vector<int> byRight = byLeft;
    std::ranges::sort(byLeft, {}, [&](int span) { return spans_[span].left.x; });
    std::ranges::sort(byRight, {}, [&](int span) { return spans_[span].right.x; });
    std::ranges::sort(uprights_, {}, [](const Upright& upright) { return upright.from.x; });
    std::size_t nextLeft = 0;
    std::size_t nextRight = 0;
    std::size_t nextUpright = 0;
    for (std::size_t bound = 0; bound < bounds_.size() && !failed_; ++bound) {
        bound_ = bounds_[bound];
        // Heights are taken in the middle of a strip, because two sides that meet at a bound have
        // no height between them there.
        lastMiddle_ = bound > 0 ? (bounds_[bound - 1] + bound_) / 2 : bound_;
        nextMiddle_ = bound + 1 < bounds_.size() ? (bound_ + bounds_[bound + 1]) / 2 : bound_;
        // Ended sides go first, so a new side is never placed against one that stops where it
        // begins. The ends equal the bounds exactly, being copies of the same values.
        for (; nextRight < byRight.size() && spans_[byRight[nextRight]].right.x == bound_; ++nextRight) {
            remove(byRight[nextRight]);
        }
        for (; nextLeft < byLeft.size() && spans_[byLeft[nextLeft]].left.x == bound_; ++nextLeft) {
            insert(byLeft[nextLeft]);
        }
        for (; nextUpright < uprights_.size() && uprights_[nextUpright].from.x == bound_; ++nextUpright) {
            cover(uprights_[nextUpright]);
        }
        // A span may be listed twice, or have been removed after it was listed; `open` passes over
        // both.
        for (const int span : touched_) {
            open(span);
        }
        touched_.clear();
    }
    if (failed_ && inside_) {
        inside_->clear();
    }
    return !failed_;
}

void OutlineSweep::remove(int span) {
    // Both neighbours are read before `erase` cuts the links that lead to them.
    const int below = order_.below(span);
    const int above = order_.above(span);
    close(span);
    order_.erase(span);
    if (below != SideOrder::none) {
        close(below);
        touched_.push_back(below);
        if (above != SideOrder::none) {
            testCrossing(below, above);
        }
    }
}

void OutlineSweep::insert(int span) {
    const Span& placed = spans_[span];
    order_.insert(span, placed.turn, [&](int other) {
        const Span& held = spans_[other];
        // The left end decides. Where it lies on the held side's line, as when both start at one
        // corner, the right end does; if that lies on it too, the new side goes above.
        const double side = turnOf(held.left, held.right, placed.left);
        return (side != 0 ? side : turnOf(held.left, held.right, placed.right)) < 0;
    });
    touched_.push_back(span);
    if (const int below = order_.below(span); below != SideOrder::none) {
        // This gap reached up to the side that is now above the new one, so it ends here.
        close(below);
        touched_.push_back(below);
        testCrossing(span, below);
    }
    if (const int above = order_.above(span); above != SideOrder::none) {
        testCrossing(span, above);
    }
}

/// The count changes across a side along y for the pieces beside it, and for no others.
void OutlineSweep::cover(const Upright& upright) {
    const PlanePoint low = upright.from.y < upright.to.y ? upright.from : upright.to;
    const PlanePoint high = upright.from.y < upright.to.y ? upright.to : upright.from;
    const auto sideOf = [&](int span, PlanePoint point) {
        return turnOf(spans_[span].left, spans_[span].right, point);
    };
    // The lowest side that passes through the low end or above it. The gap beneath that side can
    // change too, so it is reopened as well.
    int span = order_.lowestThat([&](int other) { return sideOf(other, low) <= 0; });
    if (span == SideOrder::none) {
        return;
    }
    if (const int below = order_.below(span); below != SideOrder::none) {
        reopen(below);
    }
    for (; span != SideOrder::none && sideOf(span, high) >= 0; span = order_.above(span)) {
        if (crossProperly(spans_[span].left, spans_[span].right, upright.from, upright.to)) {
            failed_ = true;
        }
        reopen(span);
    }
}

void OutlineSweep::reopen(int span) {
    close(span);
    touched_.push_back(span);
}

void OutlineSweep::testCrossing(int first, int second) {
    if (crossProperly(spans_[first].left, spans_[first].right, spans_[second].left, spans_[second].right)) {
        failed_ = true;
    }
}

void OutlineSweep::open(int span) {
    Gap& gap = gaps_[span];
    const int upper = order_.holds(span) ? order_.above(span) : SideOrder::none;
    if (gap.open || upper == SideOrder::none) {
        return;
    }
    // The count and the upper side stay fixed until the gap closes, so they are read after all
    // changes at this bound.
    gap = {true, order_.windingAbove(span), upper, bound_, nextMiddle_};
}

/// Judges the piece that ends here. Its two sides are straight, so it is widest where it begins or ends.
void OutlineSweep::close(int span) {
    Gap& gap = gaps_[span];
    if (!gap.open) {
        return;
    }
    gap.open = false;
    if (gap.winding != 0 && inside_) {
        inside_->push_back({spans_[span], spans_[gap.upper], gap.firstBound, bound_});
    }
    const auto heightAt = [&](double x) { return spans_[gap.upper].heightAt(x) - spans_[span].heightAt(x); };
    if (gap.winding == 0 || std::max(heightAt(gap.firstMiddle), heightAt(lastMiddle_)) <= leastHeight) {
        return;
    }
    // The first piece judged sets the way. A figure of eight has 1 in one loop and -1 in the
    // other, so it fails.
    if (std::abs(gap.winding) > 1 || (way_ != 0 && gap.winding != way_)) {
        failed_ = true;
    }
    way_ = gap.winding;
}

}  // namespace hollin
