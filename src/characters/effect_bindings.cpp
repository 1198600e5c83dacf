/*
 * Registers the visual effects: camera image effects, globes, the particle clipper and the trail
 * reset. describeEffects, called by describeCharacters, runs two local helpers for the first two
 * groups and adds the others itself. The image effects also name ImageEffect as a second type,
 * which the plain components do not.
 */
#include "binding/registry.h"
#include "characters/camera_grey_image_effect.h"
#include "characters/orb.h"
#include "characters/particles_effect_clip.h"
#include "characters/trail_renderer_pos_reset.h"
#include "characters/vignette_post_process.h"
#include "engine/render/shader.h"
#include "engine/ui/rect_transform.h"

namespace hollin {
namespace {

void describeScreenEffects(Registry& registry) {
    using Grey = CameraGreyImageEffect;
    // The shader is reachable in two ways. curShader is the bare member and can be null, while
    // reading CurShader goes through the getter, which looks the shader up if it is absent.
    // Writing either ends in the same member.
    registry.component<Grey, ImageEffect>("CameraGreyImageEffect")
        .stored<&Grey::curShader>("curShader")
        .field<&Grey::grayScaleAmount>("grayScaleAmount")
        .property<&Grey::CurShader, &Grey::setCurShader>("CurShader");

    using Vignette = VignettePostProcess;
    // The fields are bound directly, so writing softness here does not pass through SetVignette.
    registry.component<Vignette, ImageEffect>("VignettePostProcess")
        .field<&Vignette::radius>("radius")
        .field<&Vignette::softness>("softness")
        .field<&Vignette::intensity>("intensity")
        .field<&Vignette::vignetteColor>("vignetteColor")
        .function<&Vignette::SetVignette>("SetVignette", "newSoftness");
}

void describeGlobes(Registry& registry) {
    registry.component<OrbAnimator>("OrbAnimator")
        .field<&OrbAnimator::Multiplier>("Multiplier")
        .field<&OrbAnimator::Smoke1Speed>("Smoke1Speed")
        .field<&OrbAnimator::Smoke2Speed>("Smoke2Speed")
        .field<&OrbAnimator::Particles1Speed>("Particles1Speed")
        .field<&OrbAnimator::Particles2Speed>("Particles2Speed")
        .field<&OrbAnimator::SurfaceSpeed>("SurfaceSpeed");
    // Fill is bound as a plain field, so assigning it runs no code of the class at that moment;
    // Init is a call that takes a level.
    registry.component<OrbFill>("OrbFill")
        .field<&OrbFill::AnimationSpeed>("AnimationSpeed")
        .field<&OrbFill::Fill>("Fill")
        .function<&OrbFill::Init>("Init", "level");
}

}  // namespace

void describeEffects(Registry& registry) {
    describeScreenEffects(registry);
    describeGlobes(registry);
    // The two shader paths are read from the class and need no object. The canvas, its scale and
    // the half sizes can be read but not set through the binding, whereas m_rectTrans can be
    // replaced.
    registry.component<ParticlesEffectClip>("ParticlesEffectClip")
        .field<&ParticlesEffectClip::m_rectTrans>("m_rectTrans")
        .stored<&ParticlesEffectClip::ddd>("ddd")
        .stored<&ParticlesEffectClip::fff>("fff")
        .constant("clipShaderFindPath", ParticlesEffectClip::clipShaderFindPath)
        .constant("excludeShaderFindPath", ParticlesEffectClip::excludeShaderFindPath)
        .readOnly<&ParticlesEffectClip::m_canvas>("m_canvas")
        .readOnly<&ParticlesEffectClip::m_halfWidth>("m_halfWidth")
        .readOnly<&ParticlesEffectClip::m_halfHeight>("m_halfHeight")
        .readOnly<&ParticlesEffectClip::m_canvasScale>("m_canvasScale")
        .function<&ParticlesEffectClip::SetClipShader>("SetClipShader")
        .function<&ParticlesEffectClip::CalculateArea>("CalculateArea", "position");
    registry.component<TrailRendererPosReset>("TrailRendererPosReset")
        .stored<&TrailRendererPosReset::trailRenderer>("trailRenderer");
}

}  // namespace hollin
