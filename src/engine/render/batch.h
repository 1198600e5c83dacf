#pragma once

#include <memory>
#include <vector>

#include "engine/render/painter.h"

namespace hollin {

class ShaderProgram;

/// Geometry in world space that waits to be drawn by one call. Its buffers are reused from batch to batch.
struct Batch {
    /// What all drawings of a batch have in common, besides the values of their materials.
    struct Key {
        Shader* shader = nullptr;
        Texture* texture = nullptr;
        PixelRect scissor;
        bool ignoresDepth = false;

        bool operator==(const Key&) const = default;
    };

    struct DeviceVertex {
        Vector3 position;
        Vector2 uv;
        Color color;
    };

    bool isEmpty() const { return indices.empty(); }
    bool accepts(const Key& otherKey, const Material& other) const;
    void begin(const Key& newKey, const Material& first);
    void append(const Drawing& drawing, const Material& drawnWith);
    void clear();

    /// Hands the geometry to the device and draws it with the state that is set there.
    void drawGeometry();

    Key key;
    const ShaderProgram* program = nullptr;

    // Held, since a drawing's owner may let go of them before the batch is sent.
    std::shared_ptr<const Material> material;
    std::shared_ptr<Texture> texture;

    std::vector<DeviceVertex> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
    bool hasPainter = false;

private:
    void appendIndices(const Geometry& geometry, bool isMirrored);
    void appendNormals(const Geometry& geometry, const Matrix4& placement, bool isMirrored);
    void createBuffers();

    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned normalBuffer_ = 0;
};

}  // namespace hollin
