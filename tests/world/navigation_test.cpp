#include <cmath>
#include <limits>
#include <numbers>

#include "support/helpers.h"
#include "support/linear_navigation.h"
#include "support/walk_maps.h"
#include "world/geometry/p_utils.h"
#include "world/navigation/g_map_data.h"
#include "world/navigation/g_path.h"

namespace hollin {
namespace {

using Route = LinearNavigation::Route;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << toText(arg);
    return distance(arg, Vector2{static_cast<float>(x), static_cast<float>(y)}) < 1e-4f;
}

std::optional<Route> routeOn(const GMapData& map, Vector2 start, Vector2 goal, float radius = 0.5f) {
    GPath path;
    return map.FindPath(path, start, goal, radius) ? std::optional(path.pathList.snapshot()) : std::nullopt;
}

int cellAt(const GMapData& map, Vector2 point) {
    const GCell* cell = map.navMesh->findCell(point);
    return cell ? cell->triangleId : -1;
}

const std::string fileHead = "deadbeef 00000002 00000003 3f800000 40000000";
const std::string oneObstacle = "00000001 00000003 41000000 41000000 41200000 41000000 41000000 41200000";
const std::string oneTriangle = "00000001 00000000 00000000 00000000 40800000 40800000 00000000";
const std::string noLinks = "ffffffff ffffffff ffffffff";
const std::string fileTail = "00000001 00000001 3f800000 3f800000 0002 00000004 00000006";

TEST(WalkFile, LoadsEveryFieldAndWritesThemBack) {
    const Bytes bytes = fromHex(fileHead + oneObstacle + oneTriangle + noLinks + fileTail);
    const std::shared_ptr<GMapData> map = GMapData::load("town", bytes);
    EXPECT_EQ(map, GMapData::curMapData);
    EXPECT_THAT((std::array{map->rowCount, map->colCount, map->mapWidth, map->mapHeight}), ElementsAre(3, 2, 20, 14));
    EXPECT_THAT(GMapData::canPassPoint, IsAt(1, 2));
    EXPECT_FALSE(map->canPass(8.5f, 8.5f));
    EXPECT_FALSE(map->CheckLOS({7, 9}, {8.5f, 9}));
    EXPECT_EQ(cellAt(*map, {1, 1}), 0);
    EXPECT_THAT(map->halfTransparentPolygons.at(0).points.snapshot(), ElementsAre(IsAt(1, 1)));
    EXPECT_THAT(map->blackBlocks, testing::UnorderedElementsAre(4, 6));
    EXPECT_NE(GMapData::load("town", bytes), map);
    EXPECT_EQ(textOf(WalkFile::read(bytes).write()).substr(4), textOf(bytes).substr(4));
}

TEST(WalkFile, ABadFileFailsAndLeavesTheCurrentMap) {
    LogRecorder log;
    // Unlike the point of any file below, and whatever an earlier map left.
    GMapData::canPassPoint = {7, 7};
    const std::shared_ptr<GMapData> endless = GMapData::load("nowhere", nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("未知地图:nowhere")));
    EXPECT_EQ(endless->rowCount, 200);
    EXPECT_FALSE(endless->canPass(1, 1));
    EXPECT_EQ(routeOn(*endless, {1, 1}, {2, 2}), Route());

    const struct {
        std::string hex;
        const char* error;
    } cases[] = {
        {fileHead + oneObstacle + "0000", "count=4"},
        {fileHead + "7fffffff 7fffffff", "count="},
        {fileHead + "00000000 fffffffe", "count -2"},
        {"00000000 00000000 00000003", "3 by 0 blocks"},
        {fileHead + "00000000 00000000 00000000 8000", "len=-32768"},
        {fileHead + oneObstacle + oneTriangle + "00000001 ffffffff ffffffff" + fileTail, "ndex"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(errorOf([&] { GMapData::load("bad", fromHex(c.hex)); }), HasSubstr(c.error));
    }
    EXPECT_EQ(GMapData::curMapData, endless);
    EXPECT_THAT(GMapData::canPassPoint, IsAt(7, 7));
}

/// An outline that touches itself along a cut to the hole within, and at the cut's two ends.
const WalkFile::Outline holed = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {3, 5},
                                 {3, 7}, {7, 7},  {7, 3},   {3, 3},  {3, 5}, {0, 5}};

TEST(WalkFile, FindsTrianglesThatCoverPartOfAnObstacle) {
    const WalkFile::Outline square = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
    const WalkFile::Outline ell = {{2, 2}, {6, 2}, {6, 3}, {3, 3}, {3, 6}, {2, 6}};
    // A slanted edge far out, and a corner on it that was worked out in doubles and stored in floats, rounded towards
    // the obstacle below the edge.
    const Vector2 far{1000, 1000};
    const Vector2 slant{1200.3f, 1100.7f};
    const float onSlantY = static_cast<float>(1000 + 0.37 * (slant.y - 1000));
    const Vector2 onSlant{static_cast<float>(1000 + 0.37 * (slant.x - 1000)), std::nextafter(onSlantY, 0.0f)};
    const struct {
        const char* name;
        WalkFile::Outline obstacle;
        WalkFile::Triangle triangle;
        bool covers;
    } cases[] = {
        {"shares an edge", square, {{{0, 2}, {2, 2}, {2, 4}}}, false},
        {"shares a corner", square, {{{4, 4}, {6, 4}, {4, 6}}}, false},
        {"crosses an edge by rounding", square, {{{0, 2}, {2.0005f, 2}, {2.0005f, 4}}}, false},
        {"crosses an edge", square, {{{0, 2}, {2.01f, 2}, {2.01f, 4}}}, true},
        {"crosses an edge, counter-clockwise", square, {{{0, 2}, {2.01f, 4}, {2.01f, 2}}}, true},
        {"lies within", square, {{{2.5f, 2.5f}, {3.5f, 2.5f}, {3, 3.5f}}}, true},
        {"holds the obstacle", square, {{{0, 0}, {10, 0}, {0, 10}}}, true},
        {"lies in a notch", ell, {{{3.5f, 3.5f}, {5.5f, 3.5f}, {3.5f, 5.5f}}}, false},
        {"crosses an arm", {ell.rbegin(), ell.rend()}, {{{5, 2.5f}, {5, 5}, {7, 5}}}, true},
        {"ends on a slanted edge", {far, slant, {1200, 900}}, {{far, onSlant, {1000, 1100}}}, false},
        {"reaches over a slanted edge",
         {far, slant, {1200, 900}},
         {{far, onSlant + Vector2{0, -0.01f}, {1000, 1100}}},
         true},
        // The corner lies 0.003 inside the obstacle, but within 0.001 of both of its sides there.
        {"pokes a sharp corner into an edge", square, {{{0, 2.9f}, {2.003f, 3}, {0, 3.1f}}}, false},
        {"pokes a sharp corner through an edge", square, {{{0, 2.9f}, {2.05f, 3}, {0, 3.1f}}}, true},
        {"lies in a hole", holed, {{{4, 4}, {6, 4}, {4, 6}}}, false},
        {"lies across the cut to a hole", holed, {{{1, 4}, {2, 6}, {1, 6}}}, true},
    };
    for (const auto& c : cases) {
        const WalkFile file{.obstacles = {c.obstacle}, .triangles = {c.triangle}};
        EXPECT_EQ(file.findTriangleInObstacle().has_value(), c.covers) << c.name;
    }

    const WalkFile file{.obstacles = {square, ell},
                        .triangles = {cases[0].triangle, cases[8].triangle, cases[5].triangle}};
    const std::optional<WalkFile::Overlap> first = file.findTriangleInObstacle();
    ASSERT_TRUE(first);
    EXPECT_EQ(std::pair(first->triangle, first->obstacle), std::pair(1, 1));

    // A triangle with corners far out covers an obstacle at the far end of the others.
    const WalkFile farOut{.obstacles = {square, {{8, 8}, {9, 8}, {9, 9}, {8, 9}}},
                          .triangles = {{{{7, 7}, {1e20f, 7}, {7, 1e20f}}}}};
    EXPECT_TRUE(farOut.findTriangleInObstacle());
}

TEST(WalkFile, FindsTheFirstCoveringTriangleOfALargeMap) {
    // A map of 300 by 300 unit squares, two triangles each, with an obstacle in every ninth square in place of its
    // triangles; and, last, a triangle over one of the obstacles far out.
    WalkFile file;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            const Vector2 low{static_cast<float>(x), static_cast<float>(y)};
            if (x % 3 == 1 && y % 3 == 1) {
                file.obstacles.push_back({low, low + Vector2{1, 0}, low + Vector2{1, 1}, low + Vector2{0, 1}});
            } else {
                file.triangles.push_back({{low, low + Vector2{1, 0}, low + Vector2{1, 1}}});
                file.triangles.push_back({{low, low + Vector2{1, 1}, low + Vector2{0, 1}}});
            }
        }
    }
    EXPECT_FALSE(file.findTriangleInObstacle());
    file.triangles.push_back({{{280, 283}, {281.5f, 283.5f}, {280.5f, 284}}});
    const std::optional<WalkFile::Overlap> found = file.findTriangleInObstacle();
    ASSERT_TRUE(found);
    EXPECT_EQ(std::pair(found->triangle, found->obstacle), std::pair(160000, 94 * 100 + 93));
}

TEST(WalkFile, LooksForObstaclesInEverySquareOfATrianglesBox) {
    // Sixteen unit squares, 10 apart, so that the obstacles lie in several squares of the grid that finds them.
    WalkFile file;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Vector2 low{4.0f + 10 * x, 4.0f + 10 * y};
            file.obstacles.push_back({low, low + Vector2{1, 0}, low + Vector2{1, 1}, low + Vector2{0, 1}});
        }
    }
    const struct {
        const char* name;
        WalkFile::Triangle triangle;
        int obstacle;
    } cases[] = {
        // Its box starts by the first obstacle, which it passes far from, and it reaches into the fourth.
        {"slants from corner to corner", {{{34.2f, 4.2f}, {34.8f, 4.2f}, {6, 30}}}, 3},
        // Its box starts within the map and ends far beyond it.
        {"has far corners", {{{14.5f, 24.5f}, {1e20f, 24.5f}, {14.5f, 1e20f}}}, 9},
    };
    for (const auto& c : cases) {
        file.triangles = {c.triangle};
        const std::optional<WalkFile::Overlap> found = file.findTriangleInObstacle();
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->obstacle, c.obstacle) << c.name;
    }
}

TEST(WalkFile, FindsAnObstacleWhoseOutlineCrossesItself) {
    // Many corners on a circle, and the same with two of them changed round: the sides to and from them cross.
    WalkFile::Outline circle;
    for (int corner = 0; corner < 400; ++corner) {
        const double angle = corner * 2 * std::numbers::pi / 400;
        circle.push_back({static_cast<float>(50 * std::cos(angle)), static_cast<float>(50 * std::sin(angle))});
    }
    WalkFile::Outline twisted = circle;
    std::swap(twisted[300], twisted[301]);
    // The circle as a hole in a square, through a cut there and back: it must wind against the square.
    const auto squareAround = [](const WalkFile::Outline& hole) {
        WalkFile::Outline outline = {{-60, 0}};
        outline.insert(outline.end(), hole.begin(), hole.end());
        outline.insert(outline.end(), {hole.front(), {-60, 0}, {-60, -60}, {60, -60}, {60, 60}, {-60, 60}});
        return outline;
    };
    // Both from the corner on the cut, at x = -50.
    WalkFile::Outline clockwise;
    WalkFile::Outline counterClockwise;
    for (int corner = 0; corner < 400; ++corner) {
        clockwise.push_back(circle[(600 - corner) % 400]);
        counterClockwise.push_back(circle[(200 + corner) % 400]);
    }
    const WalkFile::Outline square = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
    const struct {
        const char* name;
        WalkFile::Outline outline;
        bool crosses;
    } cases[] = {
        {"a square", square, false},
        {"a square that repeats its first corner and another", {{2, 2}, {4, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}}, false},
        {"an ell", {{2, 2}, {6, 2}, {6, 3}, {3, 3}, {3, 6}, {2, 6}}, false},
        {"a circle", circle, false},
        // Where an outline only touches itself, both of its lobes wind the same way.
        {"an eight that touches at one corner", {{2, 2}, {3, 3}, {4, 2}, {4, 4}, {3, 3}, {2, 4}}, false},
        {"a corner on a side", {{2, 2}, {6, 2}, {6, 4}, {4, 2}, {3, 4}}, false},
        {"a hole through a cut there and back", holed, false},
        {"a round hole with many corners through a cut", squareAround(clockwise), false},
        {"a round hole wound the way of its square", squareAround(counterClockwise), true},
        {"a bow tie", {{2, 2}, {4, 4}, {4, 2}, {2, 4}}, true},
        {"an eight that crosses at one corner", {{2, 2}, {3, 3}, {4, 4}, {4, 2}, {3, 3}, {2, 4}}, true},
        {"a corner that crosses a side", {{2, 2}, {6, 2}, {6, 4}, {4, 2}, {3, 0}}, true},
        {"a square that goes round twice", {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 4}, {2, 4}}, true},
        {"a twisted circle", twisted, true},
    };
    for (const auto& c : cases) {
        const WalkFile file{.obstacles = {square, c.outline}};
        EXPECT_EQ(file.findSelfCrossingObstacle(), c.crosses ? std::optional(1) : std::nullopt) << c.name;
    }
}

TEST(GNavMesh, SkipsDegenerateTrianglesAndLinksByCorners) {
    LogRecorder log;
    const std::vector<GTriangle> triangles = {
        {{0, 0}, {1, 1}, {0, 0}}, {{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {0, 1}, {1, 1}}};
    GNavMesh mesh;
    mesh.loadFromData(triangles, {});
    EXPECT_THAT(log.messages(), ElementsAre("Warning, Face winding incorrect"));
    EXPECT_EQ(mesh.getCell(0), nullptr);
    GCell* lower = mesh.getCell(1);
    GCell* upper = mesh.getCell(2);
    EXPECT_THAT(lower->links, ElementsAre(nullptr, upper, nullptr));
    EXPECT_THAT(upper->links, ElementsAre(lower, nullptr, nullptr));
    EXPECT_EQ(mesh.findCell({0.5f, 0.5f}), lower);
    EXPECT_EQ(mesh.findCell({0.5f, 0.5000005f}), lower);
    EXPECT_EQ(mesh.findCell({0.5f, 0.500003f}), upper);
    EXPECT_EQ(mesh.findCell({-1e-7f, 0.5f}), nullptr);
}

TEST(GNavMesh, AppliesStoredLinksToTheSidesOfTheTrianglesThatItKeeps) {
    // The second triangle is stored counter-clockwise: its corners B and C change places, so the side from (1, 0)
    // back to (0, 0) is now CA, and the file names its neighbour there. The first triangle has no area.
    const std::vector<GTriangle> triangles = {
        {{0, 0}, {1, 1}, {0, 0}}, {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0.5f, -1}}};
    const std::vector<int> links = {1, 2, 1, -1, 0, 2, 1, -1, -1};
    LogRecorder log;
    GNavMesh mesh;
    mesh.loadFromData2(triangles, {}, links);
    EXPECT_EQ(mesh.getCell(0), nullptr);
    GCell* upper = mesh.getCell(1);
    GCell* lower = mesh.getCell(2);
    EXPECT_THAT(upper->verticies, ElementsAre(IsAt(0, 0), IsAt(0, 1), IsAt(1, 0)));
    EXPECT_THAT(upper->links, ElementsAre(nullptr, nullptr, lower));
    EXPECT_THAT(lower->links, ElementsAre(upper, nullptr, nullptr));
    EXPECT_EQ(mesh.findCell({0, 0}), upper);
}

/// Random points, and the awkward ones: corners, midpoints of sides, and points beside corners or on a coarse grid.
Vector2 pickPoint(const WalkFile& file, std::mt19937& random) {
    const WalkFile::Triangle& triangle = file.triangles[random() % file.triangles.size()];
    const Vector2 anywhere = randomPointOn(file, random);
    const Vector2 nudge = Vector2{std::fmod(anywhere.x, 0.8f), std::fmod(anywhere.y, 0.8f)} - Vector2{0.4f, 0.4f};
    const Vector2 choices[] = {
        anywhere,    anywhere * 1.1f - Vector2{3, 3}, {std::round(anywhere.x), std::round(anywhere.y)},
        triangle[0], (triangle[0] + triangle[1]) / 2, triangle[1] + nudge};
    return choices[random() % std::size(choices)];
}

TEST(GNavMesh, QueriesEqualThoseOfLinearScans) {
    for (const unsigned seed : {1, 2, 3}) {
        const WalkFile file = irregularWalkMap(12 + 5 * seed, seed);
        const GMapData map("seeded", file);
        const LinearNavigation linear(file);
        std::mt19937 random(seed);
        for (int i = 0; i < 4000; ++i) {
            const Vector2 a = pickPoint(file, random);
            const Vector2 far = pickPoint(file, random);
            const Vector2 ends[] = {far, lerp(a, far, 0.1f), {far.x, a.y}, {a.x, far.y}, {far.x, a.y + 0.07f}, a};
            const Vector2 b = ends[i % std::size(ends)];
            ASSERT_EQ(cellAt(map, a), linear.findCell(a)) << toText(a);
            ASSERT_EQ(map.PointIsValid(a), map.isInMap(a) && !linear.isInObstacle(a)) << toText(a);
            ASSERT_EQ(!map.navMesh->intersectContrains2(a, b), linear.sees(a, b)) << toText(a) << toText(b);
        }
    }
}

TEST(GNavMesh, RoutesEqualThoseOfAPlainSearch) {
    // Even ground makes equal costs, and repeated way-points that send the search the other way round.
    std::vector<Rect> pillars;
    for (float i = 0; i < 9; ++i) {
        pillars.push_back({1 + 2 * i, 1 + std::fmod(8 * i, 18.0f), 1, 1});
    }
    int detours = 0;
    int failures = 0;
    for (const WalkFile& file : {irregularWalkMap(14, 4), irregularWalkMap(24, 5), walkMapAround(3, 3, pillars)}) {
        const GMapData map("seeded", file);
        const LinearNavigation linear(file);
        std::mt19937 random(1);
        for (int i = 0; i < 300; ++i) {
            const Vector2 start = pickPoint(file, random);
            const Vector2 goal = pickPoint(file, random);
            const float radius = i % 2 == 0 ? 0.5f : 0;
            const std::optional<Route> route = routeOn(map, start, goal, radius);
            ASSERT_EQ(route, linear.findPath(start, goal, radius)) << toText(start) << toText(goal) << radius;
            detours += route && route->size() > 2;
            failures += !route;
        }
    }
    EXPECT_GT(detours, 100);
    EXPECT_GT(failures, 50);
}

TEST(GNavMesh, SurvivesWildCoordinatesAndOneWayLinks) {
    WalkFile file = irregularWalkMap(12, 6);
    std::mt19937 random(1);
    for (int i = 0; i < 60; ++i) {
        file.links[random() % file.links.size()] = static_cast<int>(random() % file.triangles.size());
    }
    for (const float wild : {5.0f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        file.obstacles.push_back({{wild, 1}, {2, -wild}});
        file.triangles[7][1].y = wild;
        const GMapData map("wild", file);
        const LinearNavigation linear(file);
        for (int i = 0; i < 100; ++i) {
            const Vector2 start = randomPointOn(file, random);
            const Vector2 goal = i % 4 == 0 ? Vector2{wild, 3} : randomPointOn(file, random);
            EXPECT_LE(routeOn(map, start, goal).value_or(Route()).size(), file.triangles.size() + 1);
            EXPECT_EQ(!map.navMesh->intersectContrains2(start, goal), linear.sees(start, goal));
        }
    }
}

TEST(GNavMesh, WayPointsKeepClearOfWallEnds) {
    // Two triangles share a wall up from (5, 1), and a short obstacle stands between the start and that wall. With
    // `above`, more cells fill the ground above the wall's top, and past the end of a short wall lies ground.
    const auto routeThrough = [](float wallLength, float y, bool above = false) {
        const Vector2 top{5, 1 + wallLength};
        WalkFile file{.colCount = 2, .rowCount = 2, .obstacles = {{{4.8f, y - 0.05f}, {4.8f, y + 0.05f}}}};
        file.triangles = {{{{0, 1}, {5, 1}, top}}, {{{10, 1}, {5, 1}, top}}};
        if (above) {
            file.triangles.push_back({{{0, 1}, top, {0, 3}}});
            file.triangles.push_back({{top, {10, 3}, {0, 3}}});
            file.triangles.push_back({{{10, 1}, {10, 3}, top}});
        }
        file.linkTriangles();
        return routeOn(GMapData("gate", file), {4, y}, {6, y}).value();
    };
    EXPECT_THAT(routeThrough(4, 3), ElementsAre(IsAt(5, 3), IsAt(6, 3)));
    EXPECT_THAT(routeThrough(4, 1.3f), ElementsAre(IsAt(5, 1.5), IsAt(6, 1.3)));
    EXPECT_THAT(routeThrough(0.4f, 1.1f, true), ElementsAre(IsAt(5, 1.5), IsAt(6, 1.1)));
    EXPECT_THAT(routeThrough(0.4f, 1.1f), ElementsAre(IsAt(5, 1.2), IsAt(6, 1.1)));
}

/// Crossing an obstacle's edge for the mesh and for the exact test. The mesh lets a line graze a corner by less than
/// its tolerance, and the exact test takes a line along an edge for free.
bool crossesAnObstacle(const GMapData& map, Vector2 from, Vector2 to) {
    if (!map.navMesh->intersectContrains2(from, to)) {
        return false;
    }
    for (const GPolygonEx& obstacle : map.obstaclePolygons) {
        const std::span<const Vector2> points = obstacle.points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (PUtils::hasFocusInServer2(from, to, points[i], points[(i + 1) % points.size()])) {
                return true;
            }
        }
    }
    return false;
}

TEST(GNavMesh, RoutesThroughGapsNarrowerThanAMoverKeepToTheGround) {
    // A slit 0.3 wide between two blocks, cut in two by the line of a third block's side; uneven maps full of short
    // walls beside obstacles; and a map of cells that are all narrower than a mover.
    const std::vector<Rect> slit = {{10, 2, 2, 4}, {10, 6.3f, 2, 4}, {5, 12, 6, 1}};
    const WalkFile maps[] = {walkMapAround(4, 2, slit), irregularWalkMap(14, 4), irregularWalkMap(24, 5),
                             fineWalkMap(40, 0.45f, 1)};
    int legs = 0;
    for (const WalkFile& file : maps) {
        const GMapData map("gaps", file);
        std::mt19937 random(1);
        for (int i = 0; i < 2000; ++i) {
            const Vector2 start = randomPointOn(file, random);
            const Vector2 goal = randomPointOn(file, random);
            GPath path;
            if (!map.PointIsValid(start) || !map.PointIsValid(goal) || !map.FindPath(path, start, goal, 0.5f)) {
                continue;
            }
            Vector2 from = start;
            for (const Vector2 point : path.pathList.snapshot()) {
                ASSERT_TRUE(map.PointIsValid(point)) << toText(start) << toText(goal) << toText(point);
                ASSERT_FALSE(crossesAnObstacle(map, from, point)) << toText(start) << toText(goal) << toText(from);
                from = point;
                ++legs;
            }
        }
    }
    EXPECT_GT(legs, 5000);
}

TEST(GNavMesh, RoutesPassBesideShortWallsWhereverTheWayKeepsToTheGround) {
    // Cells 0.45 wide: a mover passes each wall along the grid a radius from its near end, and so past its far end.
    // Where every such point lies in a cell and each leg is clear, the route is the one that this rule alone gives.
    int routes = 0;
    int shortWalls = 0;
    for (const unsigned seed : {1, 2, 3}) {
        const WalkFile file = fineWalkMap(40, 0.45f, seed);
        const GMapData map("fine", file);
        const LinearNavigation pastTheEnds(file, LinearNavigation::ShortWalls::PastTheFarEnd);
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> across(0, 18);
        for (int i = 0; i < 400; ++i) {
            const Vector2 start{across(random), across(random)};
            const Vector2 goal{across(random), across(random)};
            LinearNavigation::Walk walk;
            const std::optional<Route> expected = pastTheEnds.findPath(start, goal, 0.5f, &walk);
            if (!expected) {
                continue;
            }
            Vector2 from = start;
            bool keepsToTheGround = true;
            for (const Vector2 point : walk.points) {
                keepsToTheGround =
                    keepsToTheGround && pastTheEnds.findCell(point) >= 0 && pastTheEnds.sees(from, point);
                from = point;
            }
            if (keepsToTheGround && pastTheEnds.sees(from, expected->back())) {
                ASSERT_EQ(routeOn(map, start, goal), expected) << toText(start) << toText(goal);
                ++routes;
                shortWalls += walk.onShortWalls;
            }
        }
    }
    EXPECT_GT(routes, 200);
    EXPECT_GT(shortWalls, 500);
}

TEST(GMapData, MovesPointsOffAndAlongObstacles) {
    const std::shared_ptr<GMapData> map = GMapData::load("yard", walkMapAround(5, 5, {{10, 10, 4, 4}}).write());
    EXPECT_FALSE(map->canPass(0, 5));
    EXPECT_FALSE(map->canPass(33, 5));
    EXPECT_TRUE(map->canPass(0.001f, 5));

    EXPECT_THAT(routeOn(*map, {5, 12}, {10.3f, 12}).value(), ElementsAre(IsAt(9.8, 12)));
    EXPECT_THAT(routeOn(*map, {5, 12}, {13.8f, 12}).value().back(), IsAt(14.3, 12.5));
    EXPECT_EQ(routeOn(*map, {5, 12}, {12, 12}), std::nullopt);

    EXPECT_THAT(map->GetCloserEdgeTargetPoint({5, 12}, {20, 12}, true), IsAt(14, 12));
    EXPECT_THAT(map->GetCloserEdgeTargetPoint({5, 12}, {20, 12}, false), IsAt(9, 12));
    EXPECT_THAT(map->GetCloserEdgeTargetPoint({5, 12}, {6, 12}, true), IsAt(-100, -100));

    EXPECT_THAT(map->FindWallPos({9.7f, 12}, {12, 13}, 0.5f), IsAt(9.7, 12.5));
    EXPECT_THAT(map->FindWallPos({9.7f, 12}, {12, 11}, 0.5f), IsAt(9.7, 11.5));
    EXPECT_THAT(map->FindWallPos({9.7f, 12}, {5, 12}, 0.5f), IsAt(9.2, 12));

    EXPECT_THAT(map->GetCloserEdgePoint({10.2f, 12}), IsAt(9.9, 12));
    EXPECT_THAT(map->GetCloserEdgePoint({9, 9}), IsAt(9.9, 9.9));

    bool isCorner = true;
    EXPECT_THAT(map->GetCloserEdgePoint2({9, 12}, {11, 12}, isCorner), IsAt(10, 12));
    EXPECT_THAT(map->GetCloserEdgePoint2({9.95f, 12}, {11, 12.5f}, isCorner), IsAt(9.95, 13));
    EXPECT_FALSE(isCorner);
}

}  // namespace
}  // namespace hollin
