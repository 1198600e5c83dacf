// The check of triangles that reach into obstacles, held against a plain one that clips every obstacle by every
// triangle.

#include <cmath>
#include <numeric>
#include <random>

#include "support/helpers.h"
#include "support/outline_shapes.h"
#include "world/navigation/triangle_sweep.h"
#include "world/navigation/walk_file.h"

namespace hollin {
namespace {

struct Point {
    double x;
    double y;
};

double cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<Point> keptLeftOf(const std::vector<Point>& polygon, Point a, Point b, double inset) {
    const double margin = inset * std::hypot(b.x - a.x, b.y - a.y);
    std::vector<Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point here = polygon[i];
        const Point next = polygon[(i + 1) % polygon.size()];
        const double hereSide = cross(a, b, here) - margin;
        const double nextSide = cross(a, b, next) - margin;
        if (hereSide >= 0) {
            kept.push_back(here);
        }
        if ((hereSide >= 0) != (nextSide >= 0)) {
            const double t = hereSide / (hereSide - nextSide);
            kept.push_back({here.x + (next.x - here.x) * t, here.y + (next.y - here.y) * t});
        }
    }
    return kept;
}

bool reachesInto(const WalkFile::Triangle& triangle, const WalkFile::Outline& obstacle) {
    Point a{triangle[0].x, triangle[0].y};
    Point b{triangle[1].x, triangle[1].y};
    const Point c{triangle[2].x, triangle[2].y};
    if (cross(a, b, c) == 0) {
        return false;
    }
    if (cross(a, b, c) < 0) {
        std::swap(a, b);
    }
    std::vector<Point> shared;
    for (const Vector2 corner : obstacle) {
        shared.push_back({corner.x, corner.y});
    }
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
        shared = keptLeftOf(shared, from, to, WalkFile::overlapTolerance);
    }
    double twice = 0;
    for (std::size_t i = 0; i < shared.size(); ++i) {
        twice += shared[i].x * shared[(i + 1) % shared.size()].y - shared[i].y * shared[(i + 1) % shared.size()].x;
    }
    return std::abs(twice) / 2 > 1e-9;
}

std::optional<std::pair<int, int>> firstReachPlainly(const WalkFile& file) {
    for (int t = 0; t < std::ssize(file.triangles); ++t) {
        for (int o = 0; o < std::ssize(file.obstacles); ++o) {
            if (reachesInto(file.triangles[t], file.obstacles[o])) {
                return std::pair(t, o);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> firstReach(const WalkFile& file) {
    const std::optional<WalkFile::Overlap> found = file.findTriangleInObstacle();
    return found ? std::optional(std::pair(found->triangle, found->obstacle)) : std::nullopt;
}

/// Quadrilaterals between the corners of a lattice with uneven rows and columns: some are obstacles, the others two
/// triangles each, so that they share slanted sides exactly. Then one triangle corner moves by a few tolerances.
WalkFile unevenLattice(std::mt19937& random) {
    constexpr int side = 5;
    const auto jitter = [&] { return static_cast<float>(static_cast<int>(random() % 601) - 300) / 1000; };
    std::vector<Vector2> corners;
    for (int y = 0; y <= side; ++y) {
        for (int x = 0; x <= side; ++x) {
            corners.push_back({static_cast<float>(x) + jitter(), static_cast<float>(y) + jitter()});
        }
    }
    const auto at = [&](int x, int y) { return corners[y * (side + 1) + x]; };
    WalkFile file;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vector2 a = at(x, y);
            const Vector2 b = at(x + 1, y);
            const Vector2 c = at(x + 1, y + 1);
            const Vector2 d = at(x, y + 1);
            if (random() % 4 == 0) {
                file.obstacles.push_back({a, b, c, d});
            } else {
                // In either winding.
                file.triangles.push_back({{a, b, c}});
                file.triangles.push_back(random() % 2 == 0 ? WalkFile::Triangle{{a, c, d}}
                                                           : WalkFile::Triangle{{a, d, c}});
            }
        }
    }
    if (!file.triangles.empty()) {
        WalkFile::Triangle& moved = file.triangles[random() % file.triangles.size()];
        Vector2& corner = moved[random() % 3];
        corner.x += jitter() / 50;
        corner.y += jitter() / 50;
    }
    return file;
}

TEST(WalkFile, FindsTheSameCoveringTriangleAsClippingEveryPair) {
    // A spike of an obstacle, thinner than the tolerance, reaches far into a triangle.
    const WalkFile spiked{.obstacles = {{{0, 0}, {2, -0.0005f}, {2, 0.0005f}}},
                          .triangles = {{{{1, -1}, {3, -1}, {2, 1}}}}};
    EXPECT_EQ(firstReachPlainly(spiked), std::pair(0, 0));
    EXPECT_EQ(firstReach(spiked), std::pair(0, 0));
    // The triangle's slanted side rises into a wall, which a small box lay between until it ended.
    const WalkFile walled{
        .obstacles = {{{1, 1.25f}, {1.2f, 1.25f}, {1.2f, 1.6f}, {1, 1.6f}}, {{1, 2}, {10, 2}, {10, 2.1f}, {1, 2.1f}}},
        .triangles = {{{{0, 0}, {10, 0}, {10, 10}}}}};
    EXPECT_EQ(firstReachPlainly(walled), std::pair(0, 1));
    EXPECT_EQ(firstReach(walled), std::pair(0, 1));

    std::mt19937 random(11);
    int decidedBySweep = 0;
    int reaching = 0;
    for (int map = 0; map < 3000; ++map) {
        const WalkFile file = unevenLattice(random);
        const std::optional<std::pair<int, int>> expected = firstReachPlainly(file);
        reaching += expected ? 1 : 0;
        decidedBySweep += mayReachIntoObstacles(file) ? 0 : 1;
        ASSERT_EQ(firstReach(file), expected) << map;
    }
    // A corner moved by up to six thousandths reaches into an obstacle, or stays within the tolerance. Where it reaches
    // over a neighbouring triangle instead, the sweep leaves the answer to clipping.
    EXPECT_GT(reaching, 300);
    EXPECT_GT(decidedBySweep, 1000);

    // A rock laid over the lattice, among its obstacles, overlaps some of them and reaches into some triangles: the
    // first triangle in file order names the first obstacle that it reaches into, whichever came to be checked first.
    for (int map = 0; map < 1000; ++map) {
        WalkFile file = unevenLattice(random);
        const float x = static_cast<float>(random() % 500) / 100;
        const float y = static_cast<float>(random() % 500) / 100;
        const float side = static_cast<float>(random() % 150 + 1) / 100;
        const auto at = file.obstacles.begin() + static_cast<int>(random() % (file.obstacles.size() + 1));
        file.obstacles.insert(at, {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
        ASSERT_EQ(firstReach(file), firstReachPlainly(file)) << map;
    }
}

TEST(WalkFile, ProvesQuicklyThatTrianglesBesideSpikyAndTallOutlinesLeaveThemOut) {
    const struct {
        const char* name;
        WalkFile file;
        Vector2 inside;
    } cases[] = {
        {"a spiky star", spikyStarWithNotches(400), {300, 300}},
        {"lobes on a long side", lobesWithNotches(401), {0.5f, 0.3f}},
        {"a fan of spikes",
         spikeFanWithGaps(402),
         {static_cast<float>(500 * std::cos(-1.04)), static_cast<float>(500 * std::sin(-1.04))}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstReachPlainly(c.file), std::nullopt) << c.name;
        EXPECT_FALSE(mayReachIntoObstacles(c.file)) << c.name;
        EXPECT_EQ(firstReach(c.file), std::nullopt) << c.name;
        // A small triangle within the obstacle reaches into it.
        WalkFile covered = c.file;
        const WalkFile::Triangle within = {
            {c.inside + Vector2{-0.2f, -0.2f}, c.inside + Vector2{0.2f, -0.2f}, c.inside + Vector2{0, 0.2f}}};
        covered.triangles.insert(covered.triangles.begin() + 5, within);
        EXPECT_EQ(firstReachPlainly(covered), std::pair(5, 0)) << c.name;
        EXPECT_EQ(firstReach(covered), std::pair(5, 0)) << c.name;
    }
}

TEST(WalkFile, ProvesObstaclesThatOverlapOneAnotherEachApart) {
    // A rock over the middle of a star: together they overlap, so the sweep of all of them proves nothing, but the
    // star alone with every triangle, and the rock alone with those near it, are proven without clipping.
    const WalkFile rocked = spikyStarUnderARock(400);
    std::vector<int> every(rocked.triangles.size());
    std::iota(every.begin(), every.end(), 0);
    EXPECT_TRUE(mayReachIntoObstacles(rocked));
    EXPECT_FALSE(mayReachInto(rocked, 0, every));
    EXPECT_EQ(firstReachPlainly(rocked), std::nullopt);
    EXPECT_EQ(firstReach(rocked), std::nullopt);
    // A triangle within the rock, and so within the star, is found first with the star; one within the star alone, put
    // after it, is not the first.
    WalkFile covered = rocked;
    covered.triangles.insert(covered.triangles.begin() + 7, {{{299.8f, 299.8f}, {300.2f, 299.8f}, {300, 300.2f}}});
    covered.triangles.insert(covered.triangles.begin() + 3, {{{299.8f, 300}, {300.2f, 300}, {300, 300.4f}}});
    EXPECT_EQ(firstReachPlainly(covered), std::pair(3, 0));
    EXPECT_EQ(firstReach(covered), std::pair(3, 0));
    // Where only the rock is reached, the pair names the rock.
    WalkFile rockOnly = rocked;
    rockOnly.obstacles[0] = {{0, 0}, {1, 0}, {1, 1}};
    rockOnly.triangles.insert(rockOnly.triangles.begin() + 2, {{{299.8f, 299.8f}, {300.2f, 299.8f}, {300, 300.2f}}});
    EXPECT_EQ(firstReachPlainly(rockOnly), std::pair(2, 1));
    EXPECT_EQ(firstReach(rockOnly), std::pair(2, 1));
}

}  // namespace
}  // namespace hollin
