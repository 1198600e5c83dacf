// The check of obstacle outlines that touch or cross themselves, held against a plain one that tries every pair of
// sides and sorts the sides anew in each strip between two corners.

#include <algorithm>
#include <cmath>
#include <random>

#include "base/format.h"
#include "support/helpers.h"
#include "support/outline_shapes.h"
#include "world/navigation/walk_file.h"

namespace hollin {
namespace {

struct Point {
    double x;
    double y;
    bool operator==(const Point&) const = default;
};

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool liesBetween(Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

enum class Contact { None, Touch, Cross };

Contact contactOf(Point a, Point b, Point c, Point d) {
    const double abc = cross(a, b, c);
    const double abd = cross(a, b, d);
    const double cda = cross(c, d, a);
    const double cdb = cross(c, d, b);
    if (((abc > 0 && abd < 0) || (abc < 0 && abd > 0)) && ((cda > 0 && cdb < 0) || (cda < 0 && cdb > 0))) {
        return Contact::Cross;
    }
    const bool touches = (abc == 0 && liesBetween(a, b, c)) || (abd == 0 && liesBetween(a, b, d)) ||
                         (cda == 0 && liesBetween(c, d, a)) || (cdb == 0 && liesBetween(c, d, b));
    return touches ? Contact::Touch : Contact::None;
}

std::vector<Point> cornersOf(const WalkFile::Outline& outline) {
    std::vector<Point> corners;
    for (const Vector2 v : outline) {
        const Point point{v.x, v.y};
        if (corners.empty() || point != corners.back()) {
            corners.push_back(point);
        }
    }
    while (corners.size() > 1 && corners.back() == corners.front()) {
        corners.pop_back();
    }
    return corners;
}

Contact closestContact(const std::vector<Point>& corners) {
    const int count = static_cast<int>(corners.size());
    Contact closest = Contact::None;
    for (int side = 0; side < count; ++side) {
        for (int other = side + 2; other < count; ++other) {
            if (side == 0 && other == count - 1) {
                continue;
            }
            closest = std::max(closest, contactOf(corners[side], corners[(side + 1) % count], corners[other],
                                                  corners[(other + 1) % count]));
        }
    }
    return closest;
}

/// In each strip between two corners along x, the sides that span it, sorted up the strip, tell how often the outline
/// goes round each piece of it, and which way.
bool goesOnceRound(const std::vector<Point>& corners) {
    std::vector<double> bounds;
    std::ranges::transform(corners, std::back_inserter(bounds), &Point::x);
    std::ranges::sort(bounds);
    bounds.erase(std::ranges::unique(bounds).begin(), bounds.end());
    int way = 0;
    for (std::size_t strip = 1; strip < bounds.size(); ++strip) {
        const double middle = (bounds[strip - 1] + bounds[strip]) / 2;
        std::vector<std::pair<double, int>> passages;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            Point left = corners[index];
            Point right = corners[(index + 1) % corners.size()];
            const int turn = left.x < right.x ? 1 : -1;
            if (turn < 0) {
                std::swap(left, right);
            }
            if (left.x < middle && middle < right.x) {
                passages.emplace_back(left.y + (middle - left.x) * (right.y - left.y) / (right.x - left.x), turn);
            }
        }
        std::ranges::sort(passages);
        int winding = 0;
        for (std::size_t below = 0; below + 1 < passages.size(); ++below) {
            winding += passages[below].second;
            if (winding == 0 || passages[below + 1].first - passages[below].first <= 1e-9) {
                continue;
            }
            if (std::abs(winding) > 1 || (way != 0 && winding != way)) {
                return false;
            }
            way = winding;
        }
    }
    return true;
}

bool crossesItselfPlainly(const WalkFile::Outline& outline) {
    const std::vector<Point> corners = cornersOf(outline);
    switch (closestContact(corners)) {
        case Contact::None:
            return false;
        case Contact::Touch:
            return !goesOnceRound(corners);
        case Contact::Cross:
            return true;
    }
    return true;
}

std::string outlineText(const WalkFile::Outline& outline) {
    std::string text;
    for (const Vector2 point : outline) {
        text += concat("(", point.x, ", ", point.y, ") ");
    }
    return text;
}

bool crossesItself(const WalkFile::Outline& outline) {
    const WalkFile file{.obstacles = {outline}};
    return file.findSelfCrossingObstacle().has_value();
}

TEST(WalkFile, AgreesWithEveryPairOfSidesOnSmallOutlinesOfAGrid) {
    // Corners on a small grid touch, cross, repeat and run along one another in every way that they can.
    std::mt19937 random(7);
    int crossing = 0;
    for (int outline = 0; outline < 40000; ++outline) {
        const int corners = 3 + static_cast<int>(random() % 10);
        const unsigned side = 3 + random() % 4;
        WalkFile::Outline points;
        for (int corner = 0; corner < corners; ++corner) {
            points.push_back({static_cast<float>(random() % side), static_cast<float>(random() % side)});
        }
        const bool expected = crossesItselfPlainly(points);
        crossing += expected ? 1 : 0;
        ASSERT_EQ(crossesItself(points), expected) << outlineText(points);
    }
    // Both verdicts are common.
    EXPECT_GT(crossing, 10000);
    EXPECT_LT(crossing, 30000);
}

TEST(WalkFile, AgreesWithEveryPairOfSidesOnSpikyAndTallOutlines) {
    const WalkFile::Outline star = spikyStar(400);
    const WalkFile::Outline lobes = lobesOnALongSide(401);
    const WalkFile::Outline fan = spikeFan(402);
    // An inner corner moved out beyond the far side: its two sides cross the spikes there.
    WalkFile::Outline twistedStar = star;
    twistedStar[100] = {300, 0};
    // A lobe whose feet change places crosses the lobes beside it; a lobe with a foot lifted off the long side is
    // outside it, and still fine.
    WalkFile::Outline liftedLobe = lobes;
    liftedLobe[101].y = 0.5f;
    const struct {
        const char* name;
        WalkFile::Outline outline;
        bool crosses;
    } cases[] = {
        {"a spiky star", star, false},
        {"a spiky star with an inner corner beyond the far side", twistedStar, true},
        {"a spiky star wound clockwise", windingAgainst(star, 0, 399), false},
        {"lobes on a long side", lobes, false},
        {"lobes on a long side with two feet swapped", windingAgainst(lobes, 101, 103), true},
        {"lobes on a long side with one foot lifted", liftedLobe, false},
        {"a fan of spikes", fan, false},
        {"a fan of spikes with one wound the other way", windingAgainst(fan, 151, 152), true},
        {"a fan of spikes wound clockwise", windingAgainst(fan, 0, 401), false},
        // One lobe is thinner than rounding in the strip by its start, or its end, which a corner just beside it makes
        // narrow, and wide further on.
        {"an eight that crosses at one corner, by a corner on the right",
         {{0, 0}, {1, -1}, {1, 1}, {0, 0}, {-1, -1}, {-1, 1}, {1e-10f, 3}},
         true},
        {"an eight that crosses at one corner, by a corner on the left",
         {{0, 0}, {-1, -1}, {-1, 1}, {0, 0}, {1, -1}, {1, 1}, {-1e-10f, 3}},
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(crossesItselfPlainly(c.outline), c.crosses) << c.name;
        EXPECT_EQ(crossesItself(c.outline), c.crosses) << c.name;
    }
}

}  // namespace
}  // namespace hollin
