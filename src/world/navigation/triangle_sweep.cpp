// The insides of the obstacles and of the shrunk triangles, cut into pieces that lie between two lines and two values
// of x, are swept along x in the order in which they lie up each strip. Pieces that do not overlap keep that order from
// strip to strip, and where two overlap, they come next to one another before the sweep passes the first point that
// they share. So each piece is only tested against the pieces that it comes next to.

#include "world/navigation/triangle_sweep.h"

#include <algorithm>

#include "world/navigation/outline_sweep.h"
#include "world/navigation/plane_clipping.h"

namespace hollin {
namespace {

double heightOn(PlanePoint a, PlanePoint b, double x) {
    return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

/// What lies between a lower and an upper line, from one x to another, of an obstacle or a triangle.
struct Piece {
    double lowAt(double x) const { return heightOn(lowFrom, lowTo, x); }
    double highAt(double x) const { return heightOn(highFrom, highTo, x); }

    int owner;
    double from;
    double to;
    PlanePoint lowFrom;
    PlanePoint lowTo;
    PlanePoint highFrom;
    PlanePoint highTo;
};

/// Whether the insides of two pieces meet. Pieces of one owner never do. Each piece is convex and its lines are
/// straight, so one lies below the other all along the x that they share when it does so at both ends; where the two
/// share a line, the heights along it are worked out alike, and they only touch.
bool overlap(const Piece& first, const Piece& second) {
    if (first.owner == second.owner) {
        return false;
    }
    const double from = std::max(first.from, second.from);
    const double to = std::min(first.to, second.to);
    const auto below = [&](const Piece& low, const Piece& high) {
        return low.highAt(from) <= high.lowAt(from) && low.highAt(to) <= high.lowAt(to);
    };
    return from < to && !below(first, second) && !below(second, first);
}

/// The pieces of an obstacle's inside; false when its outline crosses itself.
bool addObstacle(const WalkFile::Outline& outline, int owner, std::vector<Piece>& pieces) {
    std::vector<InsidePiece> inside;
    if (!OutlineSweep(cornersOf(outline)).windsOnceRound(&inside)) {
        return false;
    }
    for (const InsidePiece& piece : inside) {
        const double height = std::max(piece.upper.heightAt(piece.from) - piece.lower.heightAt(piece.from),
                                       piece.upper.heightAt(piece.to) - piece.lower.heightAt(piece.to));
        // A cut there and back encloses nothing.
        if (height > 0) {
            pieces.push_back({owner, piece.from, piece.to, piece.lower.left, piece.lower.right, piece.upper.left,
                              piece.upper.right});
        }
    }
    return true;
}

/// The pieces of what lies at least the tolerance inside each side of a triangle; false when it is not convex.
bool addTriangle(const WalkFile::Triangle& triangle, int owner, std::vector<Piece>& pieces) {
    std::vector<PlanePoint> corners;
    std::ranges::transform(triangle, std::back_inserter(corners), planePointOf);
    if (turnOf(corners[0], corners[1], corners[2]) < 0) {
        std::swap(corners[0], corners[1]);
    }
    const std::vector<PlanePoint> shrunk = clippedInside(std::move(corners), triangle, WalkFile::overlapTolerance);
    std::vector<double> bounds;
    std::ranges::transform(shrunk, std::back_inserter(bounds), &PlanePoint::x);
    std::ranges::sort(bounds);
    bounds.erase(std::ranges::unique(bounds).begin(), bounds.end());
    const std::size_t count = shrunk.size();
    for (std::size_t bound = 1; bound < bounds.size(); ++bound) {
        const double from = bounds[bound - 1];
        const double to = bounds[bound];
        // Counter-clockwise, the sides towards greater x run below, the others above.
        const PlanePoint* low = nullptr;
        const PlanePoint* high = nullptr;
        for (std::size_t corner = 0; corner < count; ++corner) {
            const PlanePoint& here = shrunk[corner];
            const PlanePoint& next = shrunk[(corner + 1) % count];
            if (here.x <= from && to <= next.x) {
                low = &here;
            } else if (next.x <= from && to <= here.x) {
                high = &here;
            }
        }
        if (!low || !high) {
            return false;
        }
        const std::size_t lowIndex = low - shrunk.data();
        const std::size_t highIndex = high - shrunk.data();
        pieces.push_back(
            {owner, from, to, *low, shrunk[(lowIndex + 1) % count], shrunk[(highIndex + 1) % count], *high});
    }
    return true;
}

/// Whether two pieces of different owners overlap.
bool someOverlap(const std::vector<Piece>& pieces) {
    std::vector<double> bounds;
    std::vector<int> byFrom(pieces.size());
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        byFrom[piece] = piece;
        bounds.push_back(pieces[piece].from);
        bounds.push_back(pieces[piece].to);
    }
    std::vector<int> byTo = byFrom;
    std::ranges::sort(byFrom, {}, [&](int piece) { return pieces[piece].from; });
    std::ranges::sort(byTo, {}, [&](int piece) { return pieces[piece].to; });
    std::ranges::sort(bounds);
    bounds.erase(std::ranges::unique(bounds).begin(), bounds.end());
    SideOrder order(static_cast<int>(pieces.size()));
    const auto meet = [&](int first, int second) {
        return first != SideOrder::none && second != SideOrder::none && overlap(pieces[first], pieces[second]);
    };
    std::size_t nextFrom = 0;
    std::size_t nextTo = 0;
    for (std::size_t bound = 0; bound < bounds.size(); ++bound) {
        const double x = bounds[bound];
        for (; nextTo < byTo.size() && pieces[byTo[nextTo]].to == x; ++nextTo) {
            const int below = order.below(byTo[nextTo]);
            const int above = order.above(byTo[nextTo]);
            order.erase(byTo[nextTo]);
            if (meet(below, above)) {
                return true;
            }
        }
        const double middle = bound + 1 < bounds.size() ? (x + bounds[bound + 1]) / 2 : x;
        for (; nextFrom < byFrom.size() && pieces[byFrom[nextFrom]].from == x; ++nextFrom) {
            const int piece = byFrom[nextFrom];
            const Piece& placed = pieces[piece];
            order.insert(piece, 0, [&](int other) { return placed.highAt(middle) <= pieces[other].lowAt(middle); });
            if (meet(piece, order.below(piece)) || meet(piece, order.above(piece))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool mayReachIntoObstacles(const WalkFile& walk) {
    std::vector<Piece> pieces;
    for (int obstacle = 0; obstacle < std::ssize(walk.obstacles); ++obstacle) {
        if (!addObstacle(walk.obstacles[obstacle], obstacle, pieces)) {
            return true;
        }
    }
    const int triangleOwners = static_cast<int>(walk.obstacles.size());
    for (int triangle = 0; triangle < std::ssize(walk.triangles); ++triangle) {
        if (!addTriangle(walk.triangles[triangle], triangleOwners + triangle, pieces)) {
            return true;
        }
    }
    return someOverlap(pieces);
}

bool mayReachInto(const WalkFile& walk, int obstacle, std::span<const int> triangles) {
    std::vector<Piece> pieces;
    if (!addObstacle(walk.obstacles[obstacle], -1, pieces)) {
        return true;
    }
    for (const int triangle : triangles) {
        if (!addTriangle(walk.triangles[triangle], triangle, pieces)) {
            return true;
        }
    }
    return someOverlap(pieces);
}

}  // namespace hollin
