#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/bytes.h"
#include "world/geometry/g_polygon_ex.h"
#include "world/navigation/g_nav_mesh.h"

namespace hollin {

class GPath;
struct WalkFile;

/// The walk data of one map, and the questions that movers ask about it. Points are (x, z) of the world, and the
/// map is the open rectangle from the origin to `mapWidth` and `mapHeight`. The geometry must not change once loaded.
class GMapData : public AnyObject {
public:
    static constexpr int GRID_SIZE = 1;
    static constexpr float mapBoxsize = 6.6f;

    /// Where a goal that lies in no cell is looked for.
    static constexpr std::array<Vector2, 8> offsets{
        {{0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {0, 0.5f}, {0, -0.5f}, {0.5f, 0}, {-0.5f, 0}}};

    /// A walkable point of the map that was loaded last.
    static inline Vector2 canPassPoint;
    static inline std::shared_ptr<GMapData> curMapData;
    static inline std::unordered_map<std::string, std::shared_ptr<GMapData>> mapDataCache;

    /// The one record for all maps without data: 200 by 200 blocks, but no extent and no mesh.
    static const std::shared_ptr<GMapData>& superMap();

    /// Parses a walk file and makes it the current map; null bytes give `superMap`. A bad file throws and changes
    /// nothing.
    static std::shared_ptr<GMapData> load(const std::string& name, const Bytes& bytes);
    static void clearCache() { mapDataCache.clear(); }

    GMapData() = default;
    GMapData(std::string name, const WalkFile& file);

    bool isInMap(float x, float z) const;
    bool isInMap(Vector2 point) const { return isInMap(point.x, point.y); }

    /// Whether the point lies in the map and in no obstacle. The mesh plays no part.
    bool canPass(float x, float z) const;
    bool PointIsValid(Vector2 point) const { return canPass(point.x, point.y); }

    /// Whether the segment lies in the map and keeps clear of the obstacle edges; false without a mesh.
    bool canPass(Vector2 start, Vector2 end) const;
    bool CheckLOS(Vector2 posA, Vector2 posB) const { return canPass(posA, posB); }

    /// The same without the tolerance, and true without a mesh.
    bool canPass(float ax, float ay, float bx, float by) const;

    /// Whether any path joins the two points; true without cells.
    bool canPass2(Vector2 startPos, Vector2 endPos) const;

    /// Fills a path that was reset. A goal outside the mesh is first moved to a point close by, if there is one.
    /// Without a mesh the answer is true and the path stays empty.
    bool FindPath(GPath& path, Vector2 startPos, Vector2 endPos, float entityRadius) const;

    /// A reachable point beside an obstacle edge that the segment crosses, nearest to its end or to its start;
    /// (-100, -100) when there is none.
    Vector2 GetCloserEdgeTargetPoint(Vector2 start, Vector2 end, bool nearbyEndPos) const;

    /// A step of length `raduis` towards `end`, turned along the first wall that it would cross.
    Vector2 FindWallPos(Vector2 start, Vector2 end, float raduis) const;

    /// The nearest walkable point just outside an obstacle's edge or corner; (0, 0) when the map offers none.
    Vector2 GetCloserEdgePoint(Vector2 point) const;

    /// Where a step ends that slides along the walls it meets and jumps round their corners.
    Vector2 GetCloserEdgePoint2(Vector2 start, Vector2 end, bool& isCorner) const;

    /// The first wall that the segment crosses: the way to the hit, and the wall from A to B, turned along the segment.
    bool S_ForeachCollosion(Vector2 start, Vector2 end, Vector2& hitDir, Vector2& wallDir, Vector2& originalA,
                            Vector2& originalB) const;

    /// Looks for a point just past an end of the wall near the hit, and in sight of `start`.
    bool S_CornerJump(Vector2 start, Vector2 hitDir, Vector2 originalA, Vector2 originalB,
                      Vector2& isCornerFixPosi) const;

    /// Moves convex corners outwards along their bisectors, and reflex corners inwards.
    static std::vector<Vector2> InflatePolygon(std::span<const Vector2> points, float dist);

    /// Touching does not count.
    static bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d);

    std::string resName;
    int colCount = 0;  ///< Blocks along y.
    int rowCount = 0;  ///< Blocks along x, that is, in one row.
    int mapWidth = 0;
    int mapHeight = 0;
    std::vector<GPolygonEx> obstaclePolygons;
    std::vector<GTriangle> triangles;
    std::unique_ptr<GNavMesh> navMesh;
    std::vector<GPolygonEx> halfTransparentPolygons;
    std::unordered_set<int> blackBlocks;  ///< The numbers of the blocks that have no picture.
    float radiusOffset = 0.1f;

private:
    SpatialGrid obstacleGrid_;
};

}  // namespace hollin
