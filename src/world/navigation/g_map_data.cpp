/*
 * Turns a parsed walk file into a map record and answers whether a mover can stand, see or walk
 * somewhere. Single points are tested against the obstacle polygons, with a grid to narrow them
 * down, while segments and routes go to the mesh. Loading also sets the current map, which is
 * shared by the whole program.
 */
#include "world/navigation/g_map_data.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "diagnostics/slog.h"
#include "world/navigation/g_path.h"
#include "world/navigation/walk_file.h"

namespace hollin {
namespace {

constexpr int superMapBlocks = 200;
constexpr float probeRadius = 0.5f;

int extentOf(int blocks) {
    // Rounds up to whole units: 3 blocks of 6.6 are 19.8 and give 20.
    return ceilToInt(GMapData::mapBoxsize * static_cast<float>(blocks));
}

std::vector<GPolygonEx> polygonsOf(const std::vector<WalkFile::Outline>& outlines) {
    std::vector<GPolygonEx> polygons;
    for (const WalkFile::Outline& outline : outlines) {
        polygons.emplace_back(outline);
    }
    return polygons;
}

}  // namespace

GMapData::GMapData(std::string name, const WalkFile& file)
    : resName(std::move(name)),
      colCount(file.colCount),
      rowCount(file.rowCount),
      mapWidth(extentOf(file.rowCount)),
      mapHeight(extentOf(file.colCount)),
      obstaclePolygons(polygonsOf(file.obstacles)),
      navMesh(std::make_unique<GNavMesh>()),
      halfTransparentPolygons(polygonsOf(file.halfTransparent)),
      blackBlocks(file.blackBlocks.begin(), file.blackBlocks.end()) {
    std::vector<GLine2D> edges;
    std::vector<SpatialGrid::Item> boxes;
    for (const GPolygonEx& obstacle : obstaclePolygons) {
        // One box for each obstacle, in the same order, because canPass uses the numbers from the
        // grid as indices into obstaclePolygons.
        boxes.push_back({obstacle.bounds.min(), obstacle.bounds.max()});
        for (int i = 0; i < obstacle.points.size(); ++i) {
            edges.push_back(obstacle.edge(i));
        }
    }
    obstacleGrid_ = SpatialGrid::ofBoxes(boxes);

    for (const auto& [a, b, c] : file.triangles) {
        triangles.emplace_back(a, b, c);
    }
    navMesh->loadFromData2(triangles, std::move(edges), file.links);
}

const std::shared_ptr<GMapData>& GMapData::superMap() {
    static const std::shared_ptr<GMapData> map = [] {
        // Width, height and mesh keep their defaults. With a width of 0 no x satisfies isInMap, so
        // point and segment checks fail, while canPass2 and FindPath answer true for want of a
        // mesh. The record is shared, so a change to it shows in all maps without data.
        const auto endless = std::make_shared<GMapData>();
        endless->resName = "超级无限地图";
        endless->rowCount = superMapBlocks;
        endless->colCount = superMapBlocks;
        return endless;
    }();
    return map;
}

std::shared_ptr<GMapData> GMapData::load(const std::string& name, const Bytes& bytes) {
    if (const auto cached = mapDataCache.find(name); cached != mapDataCache.end()) {
        return curMapData = cached->second;
    }
    SLog::debug("[LOAD_MAPDATA]ID[" + name + "]");
    if (!bytes) {
        SLog::error("未知地图:" + excerptOf(name));
        return curMapData = superMap();
    }
    // Reading and building can both throw, so they finish before either static is assigned and the
    // previous map stays current.
    const WalkFile file = WalkFile::read(bytes);
    curMapData = std::make_shared<GMapData>(name, file);
    canPassPoint = file.canPassPoint;
    return curMapData;
}

bool GMapData::isInMap(float x, float z) const {
    return x > 0 && x < static_cast<float>(mapWidth) && z > 0 && z < static_cast<float>(mapHeight);
}

bool GMapData::canPass(float x, float z) const {
    const auto covers = [&](int index) { return obstaclePolygons[index].inPolygon(x, z); };
    return isInMap(x, z) && std::ranges::none_of(obstacleGrid_.at({x, z}), covers);
}

bool GMapData::canPass(Vector2 start, Vector2 end) const {
    return isInMap(start) && isInMap(end) && navMesh && !navMesh->intersectContrains2(start, end);
}

bool GMapData::canPass(float ax, float ay, float bx, float by) const {
    return isInMap(ax, ay) && isInMap(bx, by) && !(navMesh && navMesh->intersectContrains2(ax, ay, bx, by));
}

bool GMapData::canPass2(Vector2 startPos, Vector2 endPos) const {
    // Must precede the bounds check, or a map without extent would answer false.
    if (!navMesh || navMesh->getNumCells() == 0) {
        return true;
    }
    if (!isInMap(startPos) || !isInMap(endPos)) {
        return false;
    }
    GCell* startCell = navMesh->findCell(startPos);
    GCell* endCell = navMesh->findCell(endPos);
    if (!startCell || !endCell) {
        return false;
    }
    GPath path;
    try {
        navMesh->buildNavigationPath(path, *startCell, startPos, *endCell, endPos, probeRadius);
    } catch (const std::exception& error) {
        SLog::error(concat(summaryOf(error), ", mapRes=", excerptOf(resName), "|", startPos, "|", endPos));
    }
    // The path decides, not the result of the build, so an exception thrown before any point was
    // added counts as no way through.
    return path.size() > 0;
}

bool GMapData::FindPath(GPath& path, Vector2 startPos, Vector2 endPos, float entityRadius) const {
    if (!navMesh) {
        return true;
    }
    GCell* startCell = navMesh->findCell(startPos);
    if (!startCell) {
        return false;
    }

    Vector2 target = endPos;
    GCell* targetCell = navMesh->findCell(target);
    if (!targetCell) {
        // Pulls the goal back towards the start by the radius: from (0, 0) to (10, 0) with radius
        // 0.5 it becomes (9.5, 0).
        target = startPos + normalized(endPos - startPos) * (distance(endPos, startPos) - entityRadius);
        targetCell = navMesh->findCell(target);
    }
    // The probes start from the original goal again, and the first one in a cell wins. Array order
    // counts, not distance: the diagonal offsets, about 0.71 away, come before the straight ones
    // at 0.5.
    for (std::size_t probe = 0; !targetCell && probe < offsets.size(); ++probe) {
        target = endPos + offsets[probe];
        targetCell = navMesh->findCell(target);
    }
    // The path ends at the moved target, so callers must not expect its last point to equal
    // endPos.
    return targetCell && navMesh->buildNavigationPath(path, *startCell, startPos, *targetCell, target, entityRadius);
}

}  // namespace hollin
