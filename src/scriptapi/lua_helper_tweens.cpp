#include "core/game_main.h"
#include "diagnostics/slog.h"
#include "engine/anim/transform_tweens.h"
#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "scriptapi/lua_helper.h"
#include "util/delayed.h"

namespace hollin {
namespace {

/// Hosts the fades of its object, so that they end with it.
class SpriteRendererAlphaGradualMono final : public Component {
public:
    /// Ends the fade that still runs: two fades would set the alpha in turn every frame, and the one that ends last,
    /// not the one asked for last, would decide how the object is left.
    void fade(float start, float end, float duration) {
        if (running) {
            running->isStop = true;
        }
        spriteRenderers = sceneObject().getComponentsInChildren<SpriteRenderer>();
        running =
            C_Extend_Delayed::S_floatGradual(*this, start, end, duration, [this](float alpha) { setAlpha(alpha); });
    }

private:
    void setAlpha(float alpha) const {
        for (const Handle<SpriteRenderer>& renderer : spriteRenderers) {
            if (renderer) {
                renderer->color.a = alpha;
            }
        }
    }

    std::vector<Handle<SpriteRenderer>> spriteRenderers;
    C_Extend_Delayed::Result running;
};

template <auto tweenTo>
void startLeg(float Vector3::*axis, Transform& transform, float from, float to, float duration) {
    const Action turnAround(&transform, [=, &transform] { startLeg<tweenTo>(axis, transform, to, from, duration); });
    tweenTo(transform, axis, to, duration)->onComplete(turnAround);
}

}  // namespace

void LuaHelper::floatGradual(float start, float end, float duration, Callback<void(float)> callback) {
    C_Extend_Delayed::S_floatGradual(*GameMain::instance, start, end, duration, std::move(callback));
}

void LuaHelper::SpriteRendererAlphaGradual(Handle<SceneObject> parent, float start, float end, float duration) {
    if (!parent) {
        SLog::error("SpriteRenderer透明度渐变动画.......spriteParentObj==null");
        return;
    }
    parent->getOrAddComponent<SpriteRendererAlphaGradualMono>()->fade(start, end, duration);
}

void LuaHelper::doPingPong(float Vector3::*axis, Transform& transform, float from, float to, float duration) {
    startLeg<tweenCoordinate>(axis, transform, from, to, duration);
}

void LuaHelper::doLocalPingPong(float Vector3::*axis, Transform& transform, float from, float to, float duration) {
    startLeg<tweenLocalCoordinate>(axis, transform, from, to, duration);
}

void LuaHelper::SetEase(Tween& tween, int ease) {
    tween.setEase(easeOf(ease));
}

}  // namespace hollin
