#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/vectors.h"

namespace hollin {

class Mesh;

/// A segment between two points of a ring. Its direction does not count when two are compared.
struct C_LineNode {
    int o_index1 = 0;
    int o_index2 = 0;
    float o_distance = 0;
    bool o_isComfirm = false;  ///< The diagonal was chosen.

    bool Equals(int a, int b) const { return (o_index1 == a && o_index2 == b) || (o_index1 == b && o_index2 == a); }
    bool operator==(const C_LineNode& other) const { return Equals(other.o_index1, other.o_index2); }
};

/// Three points of a ring. Their order does not count when two triangles are compared.
struct C_Triangle : C_LineNode {
    C_Triangle(int i1, int i2, int i3) : C_LineNode{i1, i2}, o_index3(i3) {}

    bool operator==(const C_Triangle& other) const;

    int o_index3;
};

/// Fills a ring of points in the x-z plane with triangles, by choosing the shortest inner diagonals that do not cross.
class C_PointArrCreatePolaygon {
public:
    using Ring = std::span<const Vector3>;

    /// Writes the filled ring into the mesh and says whether it runs clockwise. With fewer than 3 distinct points the
    /// answer is false and the mesh stays as it is. `tag` marks the log line.
    static bool S_CreatePolygon(Ring polygon, Mesh& mesh, std::string_view tag);

    /// Drops each point that a later one lies closer to than 0.02.
    static std::vector<Vector3> S_ClearRepeatVector3(Ring polygon);

    static bool S_多边形否顺时针旋转(Ring polygon, std::string_view tag);
    static std::vector<C_Triangle> S_CreateTriangle(Ring polygon, bool _是否顺时针);

    /// The chosen diagonals, shortest first.
    static std::vector<C_LineNode> S_获取多边形的三角形填充线(Ring polygon, bool _a向量是否顺时针旋转到b向量);

    /// Chooses the shortest open diagonal and removes those that cross it, until none is open.
    static void S_递归给多边形添加最近的连线直到全部填充成三角形(Ring polygon, std::vector<C_LineNode>& lineList);

    /// Adds the triangle if it is new, has three corners and, when `links` is given, has all its sides among them.
    static void S_CheckAddTriangle(const std::vector<C_LineNode>* links, int i1, int i2, int i3,
                                   std::vector<C_Triangle>& triangles);

    /// The flag swaps the first two corners of each triangle.
    static void S_CreateMesh(Ring polygon, std::span<const C_Triangle> triangles, Mesh& mesh, bool _是否顺时针);
};

}  // namespace hollin
