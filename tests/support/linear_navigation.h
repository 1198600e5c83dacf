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

    explicit LinearNavigation(const WalkFile& file);

    /// -1 for none.
    int findCell(Vector2 point) const;
    bool isInObstacle(Vector2 point) const;
    bool sees(Vector2 from, Vector2 to) const;
    std::optional<Route> findPath(Vector2 start, Vector2 goal, float radius) const;

private:
    struct Place {
        Vector2 point;
        int cell;
    };

    /// For each cell on the way, the side that leads on to `to`. Empty when there is no way.
    std::vector<int> exitsTowards(Place from, Place to) const;

    /// False when a way-point repeats.
    bool walk(Place from, Place to, const std::vector<int>& exits, float radius, Route& route) const;
    void smooth(Vector2 start, Route& route) const;

    std::vector<GCell> cells_;
    std::vector<int> links_;
    std::vector<GPolygonEx> obstacles_;
    std::vector<GLine2D> edges_;
};

}  // namespace hollin
