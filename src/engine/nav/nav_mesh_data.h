#pragma once

#include <optional>
#include <vector>

#include "base/shapes.h"
#include "engine/scene/object.h"

namespace hollin {

struct AssetFile;

/// The triangles that a navigation mesh is baked from, in the space of the surface that uses them. Those that face
/// up, and are not too steep, are ground; the others only block.
class NavMeshData final : public Asset {
public:
    /// Throws an IndexError for a triangle that names a vertex that is not there.
    NavMeshData(std::vector<Vector3> vertices, std::vector<int> triangles, std::optional<Bounds> volume = {});

    /// Reads a ".navmesh" file.
    static std::shared_ptr<Object> load(const AssetFile& file);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    /// Around the vertices, as far as they lie within the volume.
    Bounds bounds() const { return bounds_; }

private:
    void releasePayload() override;

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace hollin
