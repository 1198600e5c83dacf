#pragma once

#include "engine/render/camera.h"

namespace hollin {

class Material;

/// Fades the rim of its camera's picture into a colour.
class VignettePostProcess final : public ImageEffect {
public:
    /// The fade begins at `radius` from the middle and is `softness` wide; a corner lies at 1.
    float radius = 0;
    float softness = 0.45f;
    float intensity = 1;
    Color vignetteColor = Color::black();

    void SetVignette(float newSoftness) { softness = newSoftness; }

    void onRenderImage(RenderTexture& source, RenderTexture& destination) override;

    /// Made for the first picture after each enabling.
    std::shared_ptr<Material> _material;

private:
    void onDisable() override;
};

}  // namespace hollin
