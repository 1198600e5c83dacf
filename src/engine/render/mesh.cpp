/*
 * Keeps position, texture coordinate and colour together in one vertex array, with normals,
 * tangents and a skin beside it that are either absent or exactly as long. The setters check their
 * input before they change anything, so a refused call leaves the mesh as it was. A new vertex
 * count drops whatever was tied to the old one. Bounds follow each change of the positions, but
 * normals and tangents are derived on request, normals first, because the tangents are built on
 * them.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "base/format.h"
#include "engine/render/skin.h"

namespace hollin {
namespace {

template <class Projection>
auto column(const std::vector<Vertex>& vertices, Projection projection) {
    // Projecting through a member pointer yields a const reference, which a vector cannot hold, so
    // the element type is stripped to the plain value.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Projection, const Vertex&>>> values(vertices.size());
    std::ranges::transform(vertices, values.begin(), projection);
    return values;
}

void checkTriangles(const std::vector<std::vector<int>>& subMeshes, std::size_t vertexCount) {
    for (const std::vector<int>& triangles : subMeshes) {
        if (triangles.size() % 3 != 0) {
            throw ArgumentError(concat(triangles.size(), " indices are not a whole number of triangles"));
        }
        for (const int index : triangles) {
            // The cast turns a negative index into a huge number, so this one comparison refuses
            // both ends: -1 fails just as index 4 of 4 vertices does.
            if (static_cast<std::size_t>(index) >= vertexCount) {
                throw ArgumentError(concat("a triangle uses vertex ", index, " of ", vertexCount));
            }
        }
    }
}

/// For each vertex, the sum of what `ofTriangle` gives for the triangles around it.
std::vector<Vector3> sumAroundVertices(const std::vector<Vertex>& vertices, const std::vector<int>& triangles,
                                       Vector3 (*ofTriangle)(const Vertex&, const Vertex&, const Vertex&)) {
    std::vector<Vector3> sums(vertices.size());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        // Neither the step of three nor the indices are checked here; both rest on
        // `checkTriangles` having passed the list when it was stored.
        const Vector3 part = ofTriangle(vertices[triangles[i]], vertices[triangles[i + 1]], vertices[triangles[i + 2]]);
        for (const int corner : std::span(triangles).subspan(i, 3)) {
            sums[corner] += part;
        }
    }
    return sums;
}

Vector3 faceNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vector3 normal = cross(b.position - a.position, c.position - a.position);
    const float size = length(normal);
    // A triangle without area has no direction. It gives a zero vector, which adds nothing to the
    // sum, instead of a division by zero.
    return size > 0 ? normal / size : normal;
}

/// The direction on the triangle in which one texture coordinate grows while `other` stays the same.
template <float Vector2::*other>
Vector3 textureDirection(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vector2 toB = b.uv - a.uv;
    const Vector2 toC = c.uv - a.uv;
    // Both the numerator and this divisor change sign with the coordinate asked for. With toB =
    // (1, 0) and toC = (0, 1), holding y gives (b - a) / 1, and holding x gives -(c - a) / -1 = c
    // - a. Zero means that the triangle covers no area in the texture, so no direction can be
    // told.
    const float orientation = other == &Vector2::y ? cross(toB, toC) : cross(toC, toB);
    const Vector3 direction = (b.position - a.position) * toC.*other - (c.position - a.position) * toB.*other;
    return orientation == 0 ? Vector3() : direction / orientation;
}

}  // namespace

Bounds boundsOf(std::span<const Vertex> vertices) {
    // Starting from the first vertex keeps the origin out of the box: x values of 5 and 7 give 5
    // to 7, not 0 to 7.
    Vector3 low = vertices.empty() ? Vector3() : vertices.front().position;
    Vector3 high = low;
    for (const Vertex& vertex : vertices) {
        low = componentMin(low, vertex.position);
        high = componentMax(high, vertex.position);
    }
    return Bounds::between(low, high);
}

std::shared_ptr<Mesh> Mesh::copy() const {
    const auto copy = std::make_shared<Mesh>();
    copy->setName(name());
    copy->vertices_ = vertices_;
    copy->normals_ = normals_;
    copy->tangents_ = tangents_;
    copy->subMeshes_ = subMeshes_;
    // Both meshes point to the same skin. That holds because a skin is const once stored, and
    // `setSkin` swaps the pointer rather than the contents.
    copy->skin_ = skin_;
    copy->bounds_ = bounds_;
    return copy;
}

void Mesh::clear() {
    // The triangles must go first, or `setVertices` would refuse an empty list while they still
    // name vertices.
    subMeshes_.clear();
    setVertices({});
}

std::vector<Vector3> Mesh::vertices() const {
    return column(vertices_, &Vertex::position);
}

std::vector<Vector2> Mesh::uv() const {
    return column(vertices_, &Vertex::uv);
}

std::vector<Color> Mesh::colors() const {
    return column(vertices_, [](const Vertex& vertex) { return vertex.color.toColor(); });
}

void Mesh::setVertices(const std::vector<Vector3>& positions) {
    // Growing cannot make an index invalid, so only a shorter list is checked, and before anything
    // is changed.
    if (positions.size() < vertices_.size()) {
        checkTriangles(subMeshes_, positions.size());
    }
    // With an unchanged count the normals, tangents and skin stay, even though the positions
    // moved; call the recalculate methods if the shape changed. Resizing keeps the texture
    // coordinates and colours of the vertices that remain.
    if (positions.size() != vertices_.size()) {
        normals_.clear();
        tangents_.clear();
        skin_ = nullptr;
        vertices_.resize(positions.size());
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        vertices_[i].position = positions[i];
    }
    recalculateBounds();
}

void Mesh::setUv(const std::vector<Vector2>& uv) {
    checkAttributeLength(uv.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // The coordinates live inside the vertices, so removing them means resetting each to its
        // default. Normals have their own list, which simply becomes empty.
        vertices_[i].uv = uv.empty() ? Vector2() : uv[i];
    }
}

void Mesh::setColors(const std::vector<Color>& colors) {
    checkAttributeLength(colors.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        vertices_[i].color = Color32::from(colors.empty() ? Color::white() : colors[i]);
    }
}

void Mesh::setNormals(std::vector<Vector3> normals) {
    checkAttributeLength(normals.size());
    normals_ = std::move(normals);
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const std::vector<int>& part : subMeshes_) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

void Mesh::setTriangles(std::vector<int> triangles) {
    // An empty list still leaves one part, for which `geometry` returns nothing to draw.
    setSubMeshes({std::move(triangles)});
}

void Mesh::setSubMeshes(std::vector<std::vector<int>> subMeshes) {
    checkTriangles(subMeshes, vertices_.size());
    subMeshes_ = std::move(subMeshes);
}

Geometry Mesh::geometry(int subMesh) const {
    const std::vector<int>& triangles = subMeshes_[checkedIndex(subMesh, subMeshes_.size())];
    // `Painter::draw` skips geometry without vertices, so a part without triangles has to come
    // back without them too.
    return triangles.empty() ? Geometry() : Geometry{vertices_, triangles, normals_};
}

void Mesh::setSkin(Skin skin) {
    checkAttributeLength(skin.vertices.size());
    for (const Skin::Influences& influences : skin.vertices) {
        for (const Skin::Influence& influence : influences) {
            // Every bone is checked against the bind poses here, so the stored skin names no pose
            // that it lacks.
            checkedIndex(influence.bone, skin.bindPoses.size());
        }
    }
    skin_ = skin.vertices.empty() ? nullptr : std::make_shared<Skin>(std::move(skin));
}

void Mesh::recalculateBounds() {
    bounds_ = boundsOf(vertices_);
}

void Mesh::recalculateNormals() {
    // Each triangle counts the same whatever its size, since `faceNormal` has unit length. A
    // vertex between faces that look along x and y sums to (1, 1, 0), which becomes about (0.71,
    // 0.71, 0).
    normals_ = sumAroundVertices(vertices_, triangles(), faceNormal);
    for (Vector3& normal : normals_) {
        normal = normalized(normal);
    }
}

void Mesh::recalculateTangents() {
    // Existing normals are used as they are, including those given through `setNormals`.
    if (normals_.empty()) {
        recalculateNormals();
    }
    const std::vector<Vector3> alongU = sumAroundVertices(vertices_, triangles(), textureDirection<&Vector2::y>);
    const std::vector<Vector3> alongV = sumAroundVertices(vertices_, triangles(), textureDirection<&Vector2::x>);
    tangents_.clear();
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // Taking away the part along the normal leaves the tangent at a right angle to it.
        const Vector3 tangent = normalized(alongU[i] - normals_[i] * dot(normals_[i], alongU[i]));
        // The fourth component tells on which side v grows, so that cross(normal, tangent) times
        // it points along v. It is -1 where the texture is mirrored.
        const float handedness = dot(cross(normals_[i], tangent), alongV[i]) < 0 ? -1.0f : 1.0f;
        tangents_.push_back({tangent.x, tangent.y, tangent.z, handedness});
    }
}

void Mesh::checkAttributeLength(std::size_t length) const {
    // Length zero passes because it stands for removing the attribute.
    if (length != 0 && length != vertices_.size()) {
        throw ArgumentError(concat("the mesh has ", vertices_.size(), " vertices, not ", length));
    }
}

}  // namespace hollin
