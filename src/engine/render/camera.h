#pragma once

#include <array>
#include <vector>

#include "base/matrix.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace hollin {

class ImageEffect;
class RenderTexture;

/// There is no sky: `Skybox` clears as `SolidColor` does.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// Draws what lies along its object's z axis, on the screen or into a texture. Screen points count pixels from the
/// target's lower left corner, viewport points run from 0 to 1, and the z of both is the distance along that axis.
class Camera final : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  ///< Cameras draw in rising order of this.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::black();
    Rect rect{0, 0, 1, 1};  ///< The part of the target that it draws, in fractions.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The first enabled camera that is tagged "MainCamera".
    static Handle<Camera> main();

    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& all();

    bool showsLayer(int layer) const;

    Rect pixelRect() const { return viewport().toRect(); }
    int pixelWidth() const { return viewport().width; }
    int pixelHeight() const { return viewport().height; }
    float aspect() const;

    /// Half the width and height of what it sees at a distance.
    Vector2 halfViewAt(float distance) const;

    /// From the world to -1..1 across the view, once divided by w.
    Matrix4 worldToClip() const;

    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 point) const;
    Vector3 screenToViewportPoint(Vector3 point) const;
    Vector3 viewportToScreenPoint(Vector3 point) const;
    Vector3 worldToScreenPoint(Vector3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
    Vector3 screenToWorldPoint(Vector3 point) const { return viewportToWorldPoint(screenToViewportPoint(point)); }

    /// Starts on the near plane.
    Ray screenPointToRay(Vector2 point) const;

    /// Draws its picture now, through the enabled image effects of its object, whether it is enabled or not.
    void render();

private:
    void onEnable() override;
    void onDisable() override;

    PixelRect viewport() const;
    Matrix4 worldToView() const;

    // camera_drawing.cpp
    bool clearsColor() const;
    void findEffects();
    void drawScene(RenderTexture& target, PixelRect area) const;
    void drawThroughEffects(RenderTexture& target, PixelRect area);
    std::shared_ptr<RenderTexture> stage(std::size_t index, PixelRect area);

    bool isDrawing_ = false;
    std::vector<Handle<ImageEffect>> effects_;
    std::array<std::shared_ptr<RenderTexture>, 2> stages_;  ///< The pictures that pass between image effects.
};

/// A step between a camera's picture and its target. The enabled effects of the camera's object run in their order.
class ImageEffect : public Component {
public:
    /// Must fill `destination`, usually with `Graphics::blit`.
    virtual void onRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace hollin
