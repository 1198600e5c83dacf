#pragma once

#include <array>
#include <vector>

#include "base/bytes.h"
#include "base/vectors.h"

namespace hollin {

/// The contents of a map's walk file, as stored. docs/content.md has the layout.
struct WalkFile {
    using Outline = std::vector<Vector2>;
    using Triangle = std::array<Vector2, 3>;

    /// Throws for a file that ends early, for a negative count, and for a block grid without blocks.
    static WalkFile read(const Bytes& bytes);

    /// Throws an ArgumentError unless there are three links for each triangle.
    Bytes write() const;

    /// For authoring: turns every triangle clockwise, and links those that share two corners exactly.
    void linkTriangles();

    int colCount = 1;  ///< Blocks along y.
    int rowCount = 1;  ///< Blocks along x, that is, in one row.
    Vector2 canPassPoint;
    std::vector<Outline> obstacles;
    std::vector<Triangle> triangles;
    std::vector<int> links;
    std::vector<Outline> halfTransparent;
    std::vector<int> blackBlocks;
};

}  // namespace hollin
