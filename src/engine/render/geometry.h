#pragma once

#include <array>
#include <span>

#include "base/color.h"
#include "base/shapes.h"

namespace hollin {

struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

/// Triangles that someone else owns. Their front is the side from which the corners run clockwise.
struct Geometry {
    std::span<const Vertex> vertices;

    /// Three indices each, all within `vertices`. Without any, every four vertices are the corners of a quad.
    std::span<const int> triangles;

    /// None, or one for each vertex.
    std::span<const Vector3> normals;
};

/// The corners of a rectangle at z = 0: lower left, upper left, upper right, lower right.
constexpr std::array<Vertex, 4> quadOf(Rect place, Rect uv = {0, 0, 1, 1}, Color32 color = {255, 255, 255, 255}) {
    return {{{{place.x, place.y}, {uv.x, uv.y}, color},
             {{place.x, place.yMax()}, {uv.x, uv.yMax()}, color},
             {{place.xMax(), place.yMax()}, {uv.xMax(), uv.yMax()}, color},
             {{place.xMax(), place.y}, {uv.xMax(), uv.y}, color}}};
}

}  // namespace hollin
