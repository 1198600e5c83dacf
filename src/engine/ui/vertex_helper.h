#pragma once

#include <array>
#include <vector>

#include "engine/render/geometry.h"

namespace hollin {

/// The mesh of a graphic, in its object's space: quads of four vertices each. A triangle repeats a corner.
class VertexHelper {
public:
    using Quad = std::array<Vertex, 4>;

    void clear() { vertices_.clear(); }
    void addQuad(const Quad& quad) { vertices_.insert(vertices_.end(), quad.begin(), quad.end()); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    /// Whoever changes its length keeps that a multiple of four.
    std::vector<Vertex>& vertices() { return vertices_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }

    /// The triangles, as six vertices a quad: its corners 0, 1, 2, 2, 3, 0.
    std::vector<Vertex> triangleStream() const;

private:
    std::vector<Vertex> vertices_;
};

}  // namespace hollin
