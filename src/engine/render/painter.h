#pragma once

#include <optional>

#include "base/matrix.h"
#include "engine/render/geometry.h"
#include "engine/render/picture.h"

namespace hollin {

class Camera;
class Material;
class RenderTexture;
class Shader;
class Texture;
enum class DepthUse;
struct Batch;

/// Geometry and how it looks.
struct Drawing {
    Geometry geometry;
    const Material* material = nullptr;  ///< Null for `Material::uiDefault`.
    Texture* texture = nullptr;          ///< Takes the place of the material's main texture.
    const Matrix4* placement = nullptr;  ///< From the vertices to the world; null when they lie there already.
    Color tint = Color::white();

    /// In the space of the vertices, at z = 0. It cuts along the target's axes, so a turned one cuts at its outline's
    /// box.
    std::optional<Rect> clip;

    /// Draws over whatever is there, even when the shader would test the depth.
    bool ignoresDepth = false;
};

/// Draws into a render texture, in the order of the calls. Consecutive drawings that share their shader, textures,
/// properties and clip reach the device as one batch, whatever their placement, colour, texture scale and offset.
///
/// Only one painter may exist at a time. Geometry is copied at once, but a material is read when its batch is sent, at
/// the latest when the painter ends: do not change one in between.
class Painter {
public:
    /// `projection` leads from the world to -1..1 across the viewport.
    Painter(RenderTexture& target, PixelRect viewport, const Matrix4& projection, const Camera* camera = nullptr);

    /// A flat painter, for which `view` fills the whole target.
    Painter(RenderTexture& target, Rect view);

    Painter(const Painter&) = delete;
    ~Painter();

    /// The camera whose picture this is; null for the overlay and for flat painters.
    const Camera* camera() const { return camera_; }

    void clearColor(Color color);
    void clearDepth();
    void draw(const Drawing& drawing);

    /// How many batches have been sent to the device since the start.
    static long batchCount();

private:
    PixelRect scissorOf(const Drawing& drawing) const;
    void setScissor(PixelRect scissor);
    void setDepthState(DepthUse use);
    void drawWith(Shader& shader, const Material& material, const Drawing& drawing);
    void flush();
    void send();

    RenderTexture& target_;
    PixelRect viewport_;
    Matrix4 projection_;
    const Camera* camera_;
    Batch& batch_;
};

}  // namespace hollin
