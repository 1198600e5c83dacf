/*
 * Generates walkable maps from a lattice of corner points. Each generator lays out grid lines,
 * blocks the cells under its obstacles and then has the lattice split the remaining cells into
 * triangles and link them. Blocking must come before splitting, and moving corners before both,
 * because outlines and triangles copy the corners as they are at that moment. The random maps draw
 * from one generator in a fixed order, so an added, dropped or reordered draw changes the map that
 * a seed gives.
 */
#include "support/walk_maps.h"

#include <set>

#include "base/numbers.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

float between(float low, float high, std::mt19937& random) {
    // The steps are 1/65536 of the range: a draw of 32768 between 2 and 4 gives 3. It uses the
    // engine's raw output, which the C++ standard fixes, whereas the results of its distributions
    // may differ between libraries.
    return low + (high - low) * static_cast<float>(random() % 65536) / 65536;
}

/// Rows of corners. The quadrilaterals between them are obstacles, or two triangles each.
class Lattice {
public:
    // Lines must be in ascending order. There is one cell fewer than lines each way, and the
    // corners are stored row by row.
    Lattice(const std::vector<float>& xs, const std::vector<float>& ys)
        : columns_(static_cast<int>(xs.size()) - 1), rows_(static_cast<int>(ys.size()) - 1) {
        for (const float y : ys) {
            for (const float x : xs) {
                corners_.push_back({x, y});
            }
        }
    }

    Vector2& corner(int x, int y) { return corners_[y * (columns_ + 1) + x]; }

    bool isFree(int left, int bottom, int right, int top) const {
        for (int x = left; x < right; ++x) {
            // The set is ordered by x, then y, so both searches end at the same entry just when
            // column x has no blocked cell from `bottom` up to, not including, `top`. With (3, 5)
            // blocked, rows 4 to 6 of column 3 give different entries.
            if (blocked_.lower_bound({x, bottom}) != blocked_.lower_bound({x, top})) {
                return false;
            }
        }
        return true;
    }

    void block(int left, int bottom, int right, int top) {
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                blocked_.insert({x, y});
            }
        }
    }

    WalkFile::Outline outline(int left, int bottom, int right, int top) {
        WalkFile::Outline points;
        int x = left;
        int y = bottom;
        // Goes right, up, left and down, adding the corner it stands on before each step, so none
        // comes twice. A block of 6 by 1 cells gives 14 corners. Those along the sides are needed
        // because they may have been moved, and the triangles beside the block use them.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
            for (int steps = dx != 0 ? right - left : top - bottom; steps > 0; --steps, x += dx, y += dy) {
                points.push_back(corner(x, y));
            }
        }
        return points;
    }

    // The generator is a copy, so the caller's does not advance.
    void triangulateInto(WalkFile& map, std::mt19937 random) {
        for (int y = 0; y < rows_; ++y) {
            for (int x = 0; x < columns_; ++x) {
                if (!blocked_.contains({x, y})) {
                    WalkFile::Outline quad = outline(x, y, x + 1, y + 1);
                    // The cut runs from the first corner to the third, so an even turn gives one
                    // diagonal and an odd turn the other.
                    std::ranges::rotate(quad, quad.begin() + random() % 4);
                    map.triangles.push_back({quad[0], quad[1], quad[2]});
                    map.triangles.push_back({quad[2], quad[3], quad[0]});
                }
            }
        }
        map.linkTriangles();
    }

private:
    int columns_;
    int rows_;
    std::vector<Vector2> corners_;
    std::set<std::pair<int, int>> blocked_;
};

std::vector<float> unevenLines(int gaps, std::mt19937& random) {
    std::vector<float> lines = {0};
    while (std::ssize(lines) <= gaps) {
        const bool isSliver = lines.size() % 11 == 10;
        lines.push_back(isSliver ? lines.back() + 0.125f : std::round(lines.back() + between(2, 4, random)));
    }
    return lines;
}

/// Small enough to keep every quadrilateral convex.
float jitterOf(const std::vector<float>& lines, int index, std::mt19937& random) {
    // The narrower neighbouring gap sets the limit, so two corners moving towards each other use
    // up at most 0.44 of the gap between them. The index needs a line on either side.
    const float room = std::min(lines[index] - lines[index - 1], lines[index + 1] - lines[index]);
    return between(-0.22f, 0.22f, random) * room;
}

/// Makes the cells from (x, y) to (x + width, y + height) an obstacle of the map.
void addObstacle(Lattice& lattice, WalkFile& map, int x, int y, int width, int height) {
    lattice.block(x, y, x + width, y + height);
    map.obstacles.push_back(lattice.outline(x, y, x + width, y + height));
}

/// Tries `tries` times to add an obstacle of 1 to 4 cells a side at a random place, kept where it would leave a
/// cell free all round it.
void addScatteredObstacles(Lattice& lattice, WalkFile& map, int side, int tries, std::mt19937& random) {
    for (; tries > 0; --tries) {
        const int width = 1 + random() % 4;
        const int height = 1 + random() % 4;
        // `side` must be at least 6, or the remainder's divisor can reach zero. For a side of 20
        // and a width of 4, x runs from 1 to 15, so the outermost cells stay free.
        const int x = 1 + random() % (side - width - 1);
        const int y = 1 + random() % (side - height - 1);
        if (lattice.isFree(x - 1, y - 1, x + width + 1, y + height + 1)) {
            addObstacle(lattice, map, x, y, width, height);
        }
    }
}

}  // namespace

WalkFile walkMapAround(int rowCount, int colCount, const std::vector<Rect>& obstacles) {
    WalkFile map{.colCount = colCount, .rowCount = rowCount, .canPassPoint = {1, 1}};
    // A set sorts the lines and merges equal ones, so rectangles that share an edge make no empty
    // cells.
    std::set<float> xs = {0, std::ceil(GMapData::mapBoxsize * static_cast<float>(rowCount))};
    std::set<float> ys = {0, std::ceil(GMapData::mapBoxsize * static_cast<float>(colCount))};
    for (const Rect& box : obstacles) {
        xs.insert({box.x, box.xMax()});
        ys.insert({box.y, box.yMax()});
        map.obstacles.push_back({box.min(), {box.xMax(), box.y}, box.max(), {box.x, box.yMax()}});
    }

    const auto indexIn = [](const std::set<float>& lines, float line) {
        // The search needs the exact float, which holds because the same edges were inserted
        // above.
        return static_cast<int>(std::distance(lines.begin(), lines.find(line)));
    };
    Lattice lattice({xs.begin(), xs.end()}, {ys.begin(), ys.end()});
    for (const Rect& box : obstacles) {
        lattice.block(indexIn(xs, box.x), indexIn(ys, box.y), indexIn(xs, box.xMax()), indexIn(ys, box.yMax()));
    }
    // A default-seeded generator cuts the cells the same way on each call.
    lattice.triangulateInto(map, std::mt19937());
    return map;
}

WalkFile irregularWalkMap(int side, unsigned seed) {
    std::mt19937 random(seed);
    const std::vector<float> xs = unevenLines(side, random);
    const std::vector<float> ys = unevenLines(side, random);
    Lattice lattice(xs, ys);
    for (int y = 1; y < side; ++y) {
        for (int x = 1; x < side; ++x) {
            // About a quarter of the inner corners stay on their lines, and the outer border does
            // not move.
            if (random() % 4 != 0) {
                // Braces evaluate from left to right, which fixes the order of the two draws.
                lattice.corner(x, y) += Vector2{jitterOf(xs, x, random), jitterOf(ys, y, random)};
            }
        }
    }

    WalkFile map{.colCount = ceilToInt(ys.back() / GMapData::mapBoxsize),
                 .rowCount = ceilToInt(xs.back() / GMapData::mapBoxsize),
                 .canPassPoint = {1, 1}};
    // These four walls cover the rim of cells 2 to 7 both ways and shut in the 4 by 4 cells from 3
    // to 6. They come before the scattered obstacles, which then keep a cell away from them.
    addObstacle(lattice, map, 2, 2, 6, 1);
    addObstacle(lattice, map, 2, 7, 6, 1);
    addObstacle(lattice, map, 2, 3, 1, 4);
    addObstacle(lattice, map, 7, 3, 1, 4);
    addScatteredObstacles(lattice, map, side, side * side / 8, random);
    lattice.triangulateInto(map, random);
    return map;
}

WalkFile fineWalkMap(int side, float cellWidth, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<float> lines;
    for (int i = 0; i <= side; ++i) {
        // Multiplying, not adding up, keeps rounding errors from growing along the map.
        lines.push_back(static_cast<float>(i) * cellWidth);
    }
    Lattice lattice(lines, lines);
    const int blocks = ceilToInt(lines.back() / GMapData::mapBoxsize);
    // The known point is the middle of cell (0, 0), which stays free as obstacles start at cell 1.
    WalkFile map{.colCount = blocks, .rowCount = blocks, .canPassPoint = {cellWidth / 2, cellWidth / 2}};
    addScatteredObstacles(lattice, map, side, side * side / 10, random);
    lattice.triangulateInto(map, random);
    return map;
}

Vector2 randomPointOn(const WalkFile& map, std::mt19937& random) {
    // Rows go with x and columns with y. Block counts are rounded up, so a point may lie beyond
    // the last grid line, in no cell.
    return Vector2{between(0, static_cast<float>(map.rowCount), random),
                   between(0, static_cast<float>(map.colCount), random)} *
           GMapData::mapBoxsize;
}

}  // namespace hollin
