#include "characters/vignette_post_process.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

constexpr const char* shaderName = "Custom/VignetteEffect";

}  // namespace

void VignettePostProcess::onRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (!isPresent(_material)) {
        // Unlike the game's other looks, the vignette may also be the client's own.
        std::shared_ptr<Shader> shader = ResourceManager::FindCustomShader(shaderName);
        if (!shader) {
            shader = Shader::find(shaderName);
        }
        _material = isPresent(shader) ? std::make_shared<Material>(shader) : nullptr;
    }
    if (_material) {
        _material->setFloat("_Radius", radius);
        _material->setFloat("_Softness", softness);
        _material->setFloat("_Intensity", intensity);
        _material->setColor("_VignetteColor", vignetteColor);
    }
    Graphics::blit(source, destination, _material.get());
}

void VignettePostProcess::onDisable() {
    destroyNow(std::exchange(_material, nullptr).get());
}

}  // namespace hollin
