/*
 * Checks and holds the triangles for baking, whether they come from a file or from the scene. All
 * checks happen in the constructor, so the baker can use indices and coordinates as they are.
 */
#include "engine/nav/nav_mesh_data.h"

#include "engine/assets/asset_kinds.h"

namespace hollin {
namespace {

constexpr float farthestVertex = 1e6f;

}  // namespace

NavMeshData::NavMeshData(std::vector<Vector3> vertices, std::vector<int> triangles, std::optional<Bounds> volume)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
    if (triangles_.size() % 3 != 0) {
        throw ArgumentError("triangles take three indices each");
    }
    for (const int index : triangles_) {
        checkedIndex(index, vertices_.size());
    }

    Vector3 low = vertices_.empty() ? Vector3() : vertices_.front();
    Vector3 high = low;
    for (const Vector3 vertex : vertices_) {
        // Negated so that NaN is refused too.
        if (!(length(vertex) < farthestVertex)) {
            throw ArgumentError("a vertex of a navigation mesh is out of range: " + toText(vertex));
        }
        low = componentMin(low, vertex);
        high = componentMax(high, vertex);
    }
    if (volume) {
        // With vertices from 0 to 10, a volume from 4 to 20 leaves 4 to 10. One from 12 to 20
        // misses them and leaves 10 to 10: the limits may meet but never cross.
        low = componentMin(componentMax(low, volume->min()), high);
        high = componentMax(componentMin(high, volume->max()), low);
    }
    bounds_ = Bounds::between(low, high);
}

std::shared_ptr<Object> NavMeshData::load(const AssetFile& file) {
    const AuthoredFile authored(file.path, textOf(file.content));
    std::vector<Vector3> vertices;
    for (const AuthoredValue& vertex : authored.root()["vertices"].elements()) {
        float xyz[3];
        vertex.readNumbers(xyz);
        vertices.push_back({xyz[0], xyz[1], xyz[2]});
    }
    std::vector<int> triangles;
    for (const AuthoredValue& index : authored.root()["triangles"].elements()) {
        triangles.push_back(index.asInt());
    }
    return std::make_shared<NavMeshData>(std::move(vertices), std::move(triangles));
}

void NavMeshData::releasePayload() {
    // The bounds remain after the triangles are gone.
    vertices_ = {};
    triangles_ = {};
}

}  // namespace hollin
