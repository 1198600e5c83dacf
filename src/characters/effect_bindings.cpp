#include "binding/registry.h"
#include "characters/camera_grey_image_effect.h"
#include "characters/vignette_post_process.h"
#include "engine/render/shader.h"

namespace hollin {
namespace {

void describeScreenEffects(Registry& registry) {
    using Grey = CameraGreyImageEffect;
    registry.component<Grey, ImageEffect>("CameraGreyImageEffect")
        .stored<&Grey::curShader>("curShader")
        .field<&Grey::grayScaleAmount>("grayScaleAmount")
        .property<&Grey::CurShader, &Grey::setCurShader>("CurShader");

    using Vignette = VignettePostProcess;
    registry.component<Vignette, ImageEffect>("VignettePostProcess")
        .field<&Vignette::radius>("radius")
        .field<&Vignette::softness>("softness")
        .field<&Vignette::intensity>("intensity")
        .field<&Vignette::vignetteColor>("vignetteColor")
        .function<&Vignette::SetVignette>("SetVignette");
}

}  // namespace

void describeEffects(Registry& registry) {
    describeScreenEffects(registry);
}

}  // namespace hollin
