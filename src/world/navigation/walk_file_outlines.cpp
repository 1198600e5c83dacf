// Whether an obstacle's outline goes once around its inside, the same way round all of it. One that crosses itself
// goes round some of its inside the other way, or twice; one that only touches itself, at a corner, with a corner on a
// side or along a cut there and back, may still pass over to the other side there and turn the other way round the
// next lobe, or go round a lobe twice.

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/navigation/plane_point.h"
#include "world/navigation/side_order.h"
#include "world/navigation/walk_file.h"

namespace hollin {
namespace {

/// Whether each of the two sides has the ends of the other strictly on either side of it.
bool crossProperly(PlanePoint a, PlanePoint b, PlanePoint c, PlanePoint d) {
    const double abc = turnOf(a, b, c);
    const double abd = turnOf(a, b, d);
    const double cda = turnOf(c, d, a);
    const double cdb = turnOf(c, d, b);
    return ((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0));
}

/// The corners of an outline, without a point that repeats the one before it, nor a last one that repeats the first.
std::vector<PlanePoint> cornersOf(const WalkFile::Outline& outline) {
    std::vector<PlanePoint> corners;
    for (const Vector2 point : outline) {
        if (corners.empty() || planePointOf(point) != corners.back()) {
            corners.push_back(planePointOf(point));
        }
    }
    while (corners.size() > 1 && corners.back() == corners.front()) {
        corners.pop_back();
    }
    return corners;
}

/// A side that is not along y, from its end of lesser x.
struct Span {
    double heightAt(double x) const { return left.y + (x - left.x) * (right.y - left.y) / (right.x - left.x); }

    PlanePoint left;
    PlanePoint right;
    int turn;  ///< +1 for a side towards greater x, which an outline that goes round counter-clockwise has below.
};

/// A side along y.
struct Upright {
    PlanePoint from;
    PlanePoint to;
};

/// The piece of a strip just above a span, up to the next span: how often the outline goes round it, and where the
/// piece began, as long as neither the two spans nor that count have changed.
struct Gap {
    bool open = false;
    int winding = 0;
    int upper = SideOrder::none;
    double firstMiddle = 0;
};

/// Sweeps the strips between the corners along x in order. Between two corners the sides do not cross, so their order
/// up a strip tells how often the outline goes round each piece of it; the order is kept from strip to strip, and only
/// the sides that end or begin at a corner move. Each side is tested against those that it comes next to, which finds a
/// crossing before the sweep passes it. So an outline of n corners is checked in time n log n, whatever its shape.
class OutlineSweep {
public:
    explicit OutlineSweep(const std::vector<PlanePoint>& corners) : order_(static_cast<int>(corners.size())) {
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

    bool windsOnceRound() {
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
            const double x = bounds_[bound];
            lastMiddle_ = bound > 0 ? (bounds_[bound - 1] + x) / 2 : x;
            nextMiddle_ = bound + 1 < bounds_.size() ? (x + bounds_[bound + 1]) / 2 : x;
            for (; nextRight < byRight.size() && spans_[byRight[nextRight]].right.x == x; ++nextRight) {
                remove(byRight[nextRight]);
            }
            for (; nextLeft < byLeft.size() && spans_[byLeft[nextLeft]].left.x == x; ++nextLeft) {
                insert(byLeft[nextLeft]);
            }
            for (; nextUpright < uprights_.size() && uprights_[nextUpright].from.x == x; ++nextUpright) {
                cover(uprights_[nextUpright]);
            }
            for (const int span : touched_) {
                open(span);
            }
            touched_.clear();
        }
        return !failed_;
    }

private:
    /// Thinner than rounding can make a piece between two sides that meet, or lie along one another.
    static constexpr double leastHeight = 1e-9;

    void remove(int span) {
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

    void insert(int span) {
        const Span& placed = spans_[span];
        order_.insert(span, placed.turn, [&](int other) {
            const Span& held = spans_[other];
            const double side = turnOf(held.left, held.right, placed.left);
            return (side != 0 ? side : turnOf(held.left, held.right, placed.right)) < 0;
        });
        touched_.push_back(span);
        if (const int below = order_.below(span); below != SideOrder::none) {
            close(below);
            touched_.push_back(below);
            testCrossing(span, below);
        }
        if (const int above = order_.above(span); above != SideOrder::none) {
            testCrossing(span, above);
        }
    }

    /// The count changes across a side along y for the pieces beside it, and for no others.
    void cover(const Upright& upright) {
        const PlanePoint low = upright.from.y < upright.to.y ? upright.from : upright.to;
        const PlanePoint high = upright.from.y < upright.to.y ? upright.to : upright.from;
        const auto liesOn = [&](int span, PlanePoint point) {
            return turnOf(spans_[span].left, spans_[span].right, point);
        };
        int span = order_.lowestThat([&](int other) { return liesOn(other, low) <= 0; });
        if (span == SideOrder::none) {
            return;
        }
        if (const int below = order_.below(span); below != SideOrder::none) {
            reopen(below);
        }
        for (; span != SideOrder::none && liesOn(span, high) >= 0; span = order_.above(span)) {
            if (crossProperly(spans_[span].left, spans_[span].right, upright.from, upright.to)) {
                failed_ = true;
            }
            reopen(span);
        }
    }

    void reopen(int span) {
        close(span);
        touched_.push_back(span);
    }

    void testCrossing(int first, int second) {
        if (crossProperly(spans_[first].left, spans_[first].right, spans_[second].left, spans_[second].right)) {
            failed_ = true;
        }
    }

    void open(int span) {
        Gap& gap = gaps_[span];
        const int upper = order_.holds(span) ? order_.above(span) : SideOrder::none;
        if (gap.open || upper == SideOrder::none) {
            return;
        }
        gap = {true, order_.windingAbove(span), upper, nextMiddle_};
    }

    /// Judges the piece that ends here. Its two sides are straight, so it is widest where it begins or ends.
    void close(int span) {
        Gap& gap = gaps_[span];
        if (!gap.open) {
            return;
        }
        gap.open = false;
        const auto heightAt = [&](double x) { return spans_[gap.upper].heightAt(x) - spans_[span].heightAt(x); };
        if (gap.winding == 0 || std::max(heightAt(gap.firstMiddle), heightAt(lastMiddle_)) <= leastHeight) {
            return;
        }
        if (std::abs(gap.winding) > 1 || (way_ != 0 && gap.winding != way_)) {
            failed_ = true;
        }
        way_ = gap.winding;
    }

    std::vector<Span> spans_;
    std::vector<Upright> uprights_;
    std::vector<double> bounds_;
    std::vector<Gap> gaps_;
    std::vector<int> touched_;
    SideOrder order_;
    double lastMiddle_ = 0;
    double nextMiddle_ = 0;
    int way_ = 0;
    bool failed_ = false;
};

}  // namespace

std::optional<int> WalkFile::findSelfCrossingObstacle() const {
    for (int index = 0; index < std::ssize(obstacles); ++index) {
        if (!OutlineSweep(cornersOf(obstacles[index])).windsOnceRound()) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace hollin
