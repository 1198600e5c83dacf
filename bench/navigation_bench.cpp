/*
 * Compares the game's navigation with Detour for whole paths and with linear scans for lookups,
 * and counts the allocations of moving agents. The walk maps are generated, and joinedPoints picks
 * the pairs of points that the benchmarks share. DetourMap rebuilds a walk file as a Detour mesh,
 * so that both searches work on the same triangles. Ratios are taken over a whole list of queries,
 * not over a single one.
 */
#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>

#include "base/format.h"
#include "base/numbers.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "support/helpers.h"
#include "support/linear_navigation.h"
#include "support/walk_maps.h"
#include "world/agents/map_nav_agent.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

constexpr int smallSide = 51;
constexpr int largeSide = 128;

struct Query {
    Vector2 from;
    Vector2 to;
};

/// The same triangles and links as one Detour tile.
class DetourMap {
public:
    explicit DetourMap(const WalkFile& file) {
        // Coordinates become whole hundredths: 1.23 is stored as 123. An unsigned short ends at
        // 65,535, so a map must stay between 0 and 655.35, which the tile's bounds of 655 reflect.
        constexpr float unit = 0.01f;
        std::map<std::pair<int, int>, unsigned short> cornerIndices;
        std::vector<unsigned short> corners;
        std::vector<unsigned short> polygons;
        for (std::size_t i = 0; i < file.triangles.size(); ++i) {
            for (const Vector2 corner : file.triangles[i]) {
                const auto x = static_cast<unsigned short>(roundToInt(corner.x / unit));
                const auto z = static_cast<unsigned short>(roundToInt(corner.y / unit));
                // A corner shared by triangles is stored once. The size is read before the
                // insertion, so the first new corner gets 0, the next 1, while a known corner
                // keeps its index.
                const auto [entry, isNew] = cornerIndices.try_emplace({x, z}, cornerIndices.size());
                if (isNew) {
                    corners.insert(corners.end(), {x, 0, z});
                }
                // Each polygon takes six entries: three corner indices here, then the three
                // neighbours below.
                polygons.push_back(entry->second);
            }
            // -1 becomes 0xffff, which is Detour's outer edge too.
            polygons.insert(polygons.end(), &file.links[3 * i], &file.links[3 * i] + 3);
        }

        // Detour's default filter passes a polygon only if it has some flag set, so zeros here
        // would close the whole mesh.
        const std::vector<unsigned short> flags(file.triangles.size(), 1);
        const std::vector<unsigned char> areas(file.triangles.size());
        dtNavMeshCreateParams tile{.verts = corners.data(),
                                   .vertCount = static_cast<int>(cornerIndices.size()),
                                   .polys = polygons.data(),
                                   .polyFlags = flags.data(),
                                   .polyAreas = areas.data(),
                                   .polyCount = static_cast<int>(flags.size()),
                                   .nvp = 3,
                                   .bmax = {655, 1, 655},
                                   .cs = unit,
                                   .ch = unit,
                                   .buildBvTree = true};
        unsigned char* data = nullptr;
        int size = 0;
        // DT_TILE_FREE_DATA hands the data to the mesh, which frees it.
        if (!dtCreateNavMeshData(&tile, &data, &size) || dtStatusFailed(mesh_.init(data, size, DT_TILE_FREE_DATA)) ||
            dtStatusFailed(query_.init(&mesh_, 32768))) {
            throw StateError("Detour refused the mesh");
        }
    }

    /// Says whether the route reaches the goal's polygon.
    bool findPath(Query query) {
        // The map is flat, so its y becomes Detour's z. The calls below read three floats from
        // &from.x, which relies on x, y and z lying next to each other.
        const Vector3 from{query.from.x, 0, query.from.y};
        const Vector3 to{query.to.x, 0, query.to.y};
        const dtPolyRef goal = polygonAt(to);
        int polygonCount = 0;
        int cornerCount = 0;
        query_.findPath(polygonAt(from), goal, &from.x, &to.x, &filter_, polygons_, &polygonCount, capacity);
        query_.findStraightPath(&from.x, &to.x, polygons_, polygonCount, corners_, nullptr, nullptr, &cornerCount,
                                capacity);
        // For a goal it cannot reach, Detour still returns a path to the nearest polygon it found,
        // so the last polygon must be compared. The corner count is tested first because an empty
        // path has no last polygon.
        return cornerCount > 0 && polygons_[polygonCount - 1] == goal;
    }

private:
    static constexpr int capacity = 2048;

    dtPolyRef polygonAt(Vector3 point) const {
        // Half sizes of the search box: the polygon may lie 0.05 to either side and 1 up or down.
        constexpr float extents[] = {0.05f, 1, 0.05f};
        dtPolyRef polygon = 0;
        query_.findNearestPoly(&point.x, extents, &filter_, &polygon, nullptr);
        return polygon;
    }

    // The query keeps a pointer to the mesh. Being declared after it, the query is destroyed
    // first.
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    dtPolyRef polygons_[capacity];
    float corners_[3 * capacity];
};

/// Pairs of points that a path joins: for the others, Detour would search a whole island and we not at all.
std::vector<Query> joinedPoints(const WalkFile& file, const GMapData& map) {
    // The fixed seed gives the same random sequence in each run, so figures can be compared
    // between runs.
    std::mt19937 random(7);
    std::vector<Query> queries;
    while (queries.size() < 200) {
        const Query query{randomPointOn(file, random), randomPointOn(file, random)};
        if (map.canPass2(query.from, query.to)) {
            queries.push_back(query);
        }
    }
    return queries;
}

double secondsFor(const std::vector<Query>& queries, auto answer) {
    // One timed call answers the whole list, which evens out short and long queries.
    return secondsPerCall([&] {
        for (const Query& query : queries) {
            // Without this the compiler could drop a search whose answer nobody reads.
            benchmark::DoNotOptimize(answer(query));
        }
    });
}

void measurePaths() {
    for (const int side : {smallSide, largeSide}) {
        const WalkFile file = irregularWalkMap(side, 1);
        const GMapData map("bench", file);
        const std::vector<Query> queries = joinedPoints(file, map);
        DetourMap detour(file);
        const auto theirs = [&](Query query) { return detour.findPath(query); };
        // Checked before the timing: a route that Detour gave up on would make its time look too
        // good.
        if (!std::ranges::all_of(queries, theirs)) {
            throw StateError("Detour missed a route, so the two do not do the same work");
        }

        GPath path;
        const auto ours = [&](Query query) {
            // One path object serves all the queries, so it is reset before each and the reset is
            // part of our time.
            path.reset();
            return map.FindPath(path, query.from, query.to, 0.5f);
        };
        report(concat("FindPath / Detour, ", file.triangles.size(), " triangles"),
               secondsFor(queries, ours) / secondsFor(queries, theirs), Goal::atMost(1));
    }
}

void measureLookups() {
    const WalkFile file = irregularWalkMap(largeSide, 1);
    const GMapData map("bench", file);
    const LinearNavigation linear(file);
    const std::vector<Query> queries = joinedPoints(file, map);
    // The slow scan is on top here, so 50 means that the grid answers in a fiftieth of the time.
    report("Cell lookup: linear scan / grid",
           secondsFor(queries, [&](Query query) { return linear.findCell(query.from); }) /
               secondsFor(queries, [&](Query query) { return map.navMesh->findCell(query.from); }),
           Goal::atLeast(50));
    report("Line of sight: linear scan / grid",
           secondsFor(queries, [&](Query query) { return linear.sees(query.from, query.to); }) /
               secondsFor(queries, [&](Query query) { return map.CheckLOS(query.from, query.to); }),
           Goal::atLeast(50));
}

void measureSteps() {
    const WalkFile file = irregularWalkMap(smallSide, 1);
    const auto map = std::make_shared<GMapData>("bench", file);
    int id = 0;
    for (const Query& query : joinedPoints(file, *map)) {
        const Handle<MapNavAgent> agent = SceneObject::create("mover")->addComponent<MapNavAgent>();
        agent->map = map;
        agent->setPosition(query.from);
        agent->SetDestination(query.to);
        // Types alternate, starting with Pull for id 1 and then 1 for id 2, so 200 agents split
        // into 100 of each.
        const int type = ++id % 2 == 0 ? 1 : GAgent::Pull;
        agent->AddGAgent(agent, id, 1, type);
        MapNavAgent::AddOpenGAgent(type);
    }
    // The first frames after the destinations are set stay out of the count, which covers agents
    // already under way.
    runFrames(2);
    report("Allocations in 100 frames of 200 agents that avoid each other", allocationsOf([] { runFrames(100); }),
           Goal::atMost(0));
}

const Benchmark paths("navigation paths", measurePaths);
const Benchmark lookups("navigation lookups", measureLookups);
const Benchmark steps("navigation steps", measureSteps);

}  // namespace
}  // namespace hollin
