#pragma once

#include <optional>
#include <vector>

#include "world/geometry/g_polygon_ex.h"
#include "world/navigation/g_cell.h"
#include "world/navigation/walk_file.h"

namespace hollin {

/// The map's queries written the plain way: every scan visits everything, and a search keeps nothing. The grids, the
/// heap and the island labels of the real ones must not change a single answer. It takes files with mutual links.
class LinearNavigation {
public:
    using Route = std::vector<Vector2>;

    /// Where a mover passes a wall shorter than its radius.
    enum class ShortWalls {
        /// A radius from the near end, past the far one, wherever that point is.
        PastTheFarEnd,
        /// The same, but the wall's middle where that point lies in no cell, is not seen, or does not see on.
        KeepToTheGround,
    };

    explicit LinearNavigation(const WalkFile& file, ShortWalls shortWalls = ShortWalls::KeepToTheGround);

    /// -1 for none.
    int findCell(Vector2 point) const;
    bool isInObstacle(Vector2 point) const;
    bool sees(Vector2 from, Vector2 to) const;

    /// The way-points of a route before the smoothing, in travel order.
    struct Walk {
        Route points;
        int onShortWalls = 0;  ///< Of the points, those on walls shorter than the radius.
    };

    /// With `unsmoothed`, also the route's way-points before the smoothing.
    std::optional<Route> findPath(Vector2 start, Vector2 goal, float radius, Walk* unsmoothed = nullptr) const;

private:
    struct Place {
        Vector2 point;
        int cell;
    };

    /// For each cell on the way, the side that leads on to `to`. Empty when there is no way.
    std::vector<int> exitsTowards(Place from, Place to) const;

    /// False when a way-point repeats.
    bool walk(Place from, Place to, const std::vector<int>& exits, float radius, Walk& walk) const;
    void smooth(Vector2 start, Route& route) const;

    ShortWalls shortWalls_;
    std::vector<GCell> cells_;
    std::vector<int> links_;
    std::vector<GPolygonEx> obstacles_;
    std::vector<GLine2D> edges_;
};

}  // namespace hollin
