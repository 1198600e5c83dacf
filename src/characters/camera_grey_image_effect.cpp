/*
 * Draws the camera's picture through a grey material. The shader is looked up when first needed
 * and kept, and the picture is copied unchanged while there is none.
 */
#include "characters/camera_grey_image_effect.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "resources/resource_manager.h"

namespace hollin {

const std::shared_ptr<Shader>& CameraGreyImageEffect::CurShader() {
    if (!isPresent(curShader)) {
        curShader = ResourceManager::FindCustomShader("Hidden/GreyImageEffectShader");
    }
    return curShader;
}

void CameraGreyImageEffect::onStart() {
    // CurShader() fills curShader, so it must come before the dereference in the same condition.
    if (!Graphics::supportsImageEffects || !isPresent(CurShader()) || !curShader->isSupported()) {
        setEnabled(false);
    }
}

void CameraGreyImageEffect::onRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (!isPresent(CurShader())) {
        Graphics::blit(source, destination);
        return;
    }
    // setCurShader can swap the shader at any time, so a material built on the old one is
    // replaced.
    if (!isPresent(curMaterial) || curMaterial->shader() != curShader) {
        curMaterial = std::make_shared<Material>(curShader);
    }
    curMaterial->setFloat("_LuminosityAmount", grayScaleAmount);
    Graphics::blit(source, destination, curMaterial.get());
}

}  // namespace hollin
