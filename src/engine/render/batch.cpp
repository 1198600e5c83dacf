/*
 * Gathers the triangles of successive drawings, moved to world space, until one call draws them
 * all. A caller asks `accepts`, calls `begin` on a cleared batch if the answer is no, and then
 * `append`; `drawGeometry` sends the result, and `clear` makes room for the next batch. A
 * material's color and texture placement are either uniforms, which must then agree throughout the
 * batch, or are worked into the vertices, which lets different materials share it. `accepts` and
 * `append` have to make that choice alike.
 */
#include "engine/render/batch.h"

#include <GLES3/gl3.h>

#include "engine/render/material.h"
#include "engine/render/shader_program.h"

namespace hollin {
namespace {

constexpr Matrix4 unmoved;

// The image of the x, y or z axis for index 0, 1 or 2.
Vector3 axisOf(const Matrix4& matrix, int index) {
    const Vector4 column = matrix.columns[index];
    return {column.x, column.y, column.z};
}

// The sign of the determinant: a scale of (-1, 1, 1) mirrors, but (-1, -1, 1) is only a half turn
// and doesn't.
bool mirrors(const Matrix4& matrix) {
    return dot(cross(axisOf(matrix, 0), axisOf(matrix, 1)), axisOf(matrix, 2)) < 0;
}

/// Shares in the object's ownership, unless its owner keeps it on the stack.
template <class T>
std::shared_ptr<T> pinned(T& object) {
    // If nothing owns the object, the lock is empty and the result still points to it without
    // owning it. Such an object has to outlive the batch.
    return std::shared_ptr<T>(object.weak_from_this().lock(), &object);
}

// Replaces the whole store of the buffer bound there, so its size may differ from batch to batch.
template <class T>
void stream(GLenum binding, const std::vector<T>& elements) {
    glBufferData(binding, elements.size() * sizeof(T), elements.data(), GL_STREAM_DRAW);
}

// Applies to the vertex array and the array buffer that are bound at the time. With a buffer
// bound, GL takes the pointer as an offset in bytes.
void describeAttribute(ShaderProgram::Attribute attribute, int floatCount, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floatCount, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

bool Batch::accepts(const Key& otherKey, const Material& other) const {
    if (isEmpty() || key != otherKey) {
        return false;
    }
    if (&other == material.get()) {
        return true;
    }
    const bool isPlacedAlike = other.mainTextureScale() == material->mainTextureScale() &&
                               other.mainTextureOffset() == material->mainTextureOffset();
    // Color and texture placement only matter where the program takes them as uniforms. Otherwise
    // a red and a blue material may share a batch, as `append` multiplies the colors in.
    return other.sharesUniformsWith(*material) && (!program->takesColor() || other.color() == material->color()) &&
           (!program->takesMainTextureTransform() || isPlacedAlike);
}

// Expects empty vectors, and a key with both shader and texture, which are dereferenced.
void Batch::begin(const Key& newKey, const Material& first) {
    key = newKey;
    program = key.shader->program();
    material = pinned(first);
    texture = pinned(*key.texture);
}

void Batch::append(const Drawing& drawing, const Material& drawnWith) {
    const Matrix4& placement = drawing.placement ? *drawing.placement : unmoved;
    const bool isMirrored = mirrors(placement);
    // Must run before the vertices are added, because their present count is the base of the new
    // indices.
    appendIndices(drawing.geometry, isMirrored);
    if (program->readsNormals()) {
        appendNormals(drawing.geometry, placement, isMirrored);
    }

    // What the program takes as a uniform must not be applied here too, or it would count twice.
    // Otherwise a tint of 0.5 and a material color of 0.5 store 0.25, and a u of 0.5 with scale 2
    // and offset 0.25 becomes 1.25.
    const Color tint = program->takesColor() ? drawing.tint : drawing.tint * drawnWith.color();
    const bool placesTexture = !program->takesMainTextureTransform();
    const Vector2 scale = placesTexture ? drawnWith.mainTextureScale() : Vector2{1, 1};
    const Vector2 offset = placesTexture ? drawnWith.mainTextureOffset() : Vector2();
    for (const Vertex& vertex : drawing.geometry.vertices) {
        vertices.push_back({placement.transformPoint(vertex.position), scaled(vertex.uv, scale) + offset,
                            vertex.color.toColor() * tint});
    }
}

// The vectors keep their memory for the next batch. Without indices the batch is empty, so
// `accepts` refuses until something is appended.
void Batch::clear() {
    vertices.clear();
    normals.clear();
    indices.clear();
    material = nullptr;
    texture = nullptr;
}

void Batch::drawGeometry() {
    if (vertexBuffer_ == 0) {
        createBuffers();
    }
    glBindVertexArray(vertexArray_);
    if (normals.empty()) {
        // The vertex array remembers this switch between batches. Left on, the attribute would
        // read normals of an earlier batch.
        glDisableVertexAttribArray(ShaderProgram::Normal);
    } else {
        glEnableVertexAttribArray(ShaderProgram::Normal);
        glBindBuffer(GL_ARRAY_BUFFER, normalBuffer_);
        stream(GL_ARRAY_BUFFER, normals);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    stream(GL_ARRAY_BUFFER, vertices);
    // The index buffer is bound through the vertex array, so it needs no binding of its own here.
    stream(GL_ELEMENT_ARRAY_BUFFER, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Batch::appendIndices(const Geometry& geometry, bool isMirrored) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // A mirror would turn every triangle's back to the front.
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(first + a);
        indices.push_back(first + (isMirrored ? c : b));
        indices.push_back(first + (isMirrored ? b : c));
    };
    // One or two indices left over at the end make no triangle and are dropped.
    for (std::size_t i = 0; i + 3 <= geometry.triangles.size(); i += 3) {
        addTriangle(geometry.triangles[i], geometry.triangles[i + 1], geometry.triangles[i + 2]);
    }
    // Without a triangle list, every four vertices form a quad. With 10 vertices already in the
    // batch, the first quad gives 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t i = 0; geometry.triangles.empty() && i + 4 <= geometry.vertices.size(); i += 4) {
        addTriangle(i, i + 1, i + 2);
        addTriangle(i, i + 2, i + 3);
    }
}

void Batch::appendNormals(const Geometry& geometry, const Matrix4& placement, bool isMirrored) {
    // The cofactors keep a normal square to its surface under uneven scales.
    const float side = isMirrored ? -1.0f : 1.0f;
    // With a scale of (2, 1, 1), the normal (1, 1, 0) becomes (1, 2, 0), square to the stretched
    // edge (2, -1, 0). A mirror flips the cofactors' sign, which `side` undoes. Lengths are not
    // kept.
    const Vector3 x = cross(axisOf(placement, 1), axisOf(placement, 2)) * side;
    const Vector3 y = cross(axisOf(placement, 2), axisOf(placement, 0)) * side;
    const Vector3 z = cross(axisOf(placement, 0), axisOf(placement, 1)) * side;
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        // Vertices without a normal get one against the forward axis, so that normals and vertices
        // stay equal in number.
        const Vector3 normal = i < geometry.normals.size() ? geometry.normals[i] : -Vector3::forward();
        normals.push_back(x * normal.x + y * normal.y + z * normal.z);
    }
}

void Batch::createBuffers() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    // Bound while the vertex array is, which records it; that is why the name isn't kept.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glGenBuffers(1, &normalBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, normalBuffer_);
    describeAttribute(ShaderProgram::Normal, 3, sizeof(Vector3), 0);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(ShaderProgram::Position, 3, sizeof(DeviceVertex), offsetof(DeviceVertex, position));
    describeAttribute(ShaderProgram::Uv, 2, sizeof(DeviceVertex), offsetof(DeviceVertex, uv));
    describeAttribute(ShaderProgram::Tint, 4, sizeof(DeviceVertex), offsetof(DeviceVertex, color));
}

}  // namespace hollin
