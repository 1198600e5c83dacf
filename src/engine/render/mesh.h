#pragma once

#include <vector>

#include "engine/render/geometry.h"
#include "engine/scene/object.h"

namespace hollin {

struct Skin;

/// Of size zero, at the origin, when there are none.
Bounds boundsOf(std::span<const Vertex> vertices);

/// Vertices, and one list of triangles for each material. Set the vertices first: an attribute of another length, or
/// a triangle that names a vertex that is not there, is an ArgumentError.
class Mesh final : public Asset {
public:
    std::shared_ptr<Mesh> copy() const;
    void clear();

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vertex>& vertexData() const { return vertices_; }
    std::vector<Vector3> vertices() const;
    std::vector<Vector2> uv() const;
    std::vector<Color> colors() const;
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }

    /// Also computes the bounds. Fewer vertices than the triangles use are refused: `clear` first.
    void setVertices(const std::vector<Vector3>& positions);

    /// An empty list removes the attribute.
    void setUv(const std::vector<Vector2>& uv);
    void setColors(const std::vector<Color>& colors);
    void setNormals(std::vector<Vector3> normals);

    /// The triangles of all parts. Setting them leaves one part.
    std::vector<int> triangles() const;
    void setTriangles(std::vector<int> triangles);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void setSubMeshes(std::vector<std::vector<int>> subMeshes);

    /// One part, valid until the mesh changes. Throws an IndexError when there is no such part.
    Geometry geometry(int subMesh) const;

    /// Null for a mesh that does not bend. Another number of vertices removes it.
    const Skin* skin() const { return skin_.get(); }
    void setSkin(Skin skin);

    Bounds bounds() const { return bounds_; }
    void recalculateBounds();
    void recalculateNormals();
    void recalculateTangents();

private:
    void checkAttributeLength(std::size_t length) const;
    void releasePayload() override { clear(); }

    std::vector<Vertex> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<std::vector<int>> subMeshes_;
    std::shared_ptr<const Skin> skin_;
    Bounds bounds_;
};

}  // namespace hollin
