#pragma once

#include "engine/render/camera.h"

namespace hollin {

class Material;
class Shader;

/// Turns its camera's picture grey. It disables itself on a device that cannot do that.
class CameraGreyImageEffect final : public ImageEffect {
public:
    float grayScaleAmount = 1;  ///< From 0, the picture as it is, to 1.

    /// Found on first use, unless one is set.
    const std::shared_ptr<Shader>& CurShader();
    void setCurShader(std::shared_ptr<Shader> shader) { curShader = std::move(shader); }

    void onRenderImage(RenderTexture& source, RenderTexture& destination) override;

    std::shared_ptr<Shader> curShader;
    std::shared_ptr<Material> curMaterial;

private:
    void onStart() override;
};

}  // namespace hollin
