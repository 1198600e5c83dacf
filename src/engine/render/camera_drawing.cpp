/*
 * Draws one camera's picture into its target texture, or the screen when it has none. Without
 * usable image effects the scene goes straight to the target; otherwise it is drawn into an
 * off-screen stage and handed from effect to effect. Two stages of the viewport's size are kept
 * between frames and take turns as source and destination.
 */
#include "base/scope_exit.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_source.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

constexpr int stageDepthBits = 24;

/// An effect that fails is skipped, so that the camera still shows a picture.
void runEffect(const Handle<ImageEffect>& effect, RenderTexture& source, RenderTexture& destination) {
    try {
        effect->onRenderImage(source, destination);
    } catch (const std::exception& error) {
        Log::exception(error);
        // Covers whatever the failed effect had drawn, so that the next one still reads a whole
        // picture.
        Graphics::blit(source, destination);
    }
}

}  // namespace

void Camera::render() {
    const PixelRect area = viewport();
    // The empty test comes first, since only a call that gets as far as `finish` clears the flag
    // again. A nested call for the same camera returns here, before it can touch `effects_` and
    // `stages_`.
    if (area.isEmpty() || std::exchange(isDrawing_, true)) {
        return;
    }
    const ScopeExit finish([&] { isDrawing_ = false; });
    const auto target = isPresent(targetTexture) ? targetTexture : sharedOf(RenderTexture::screen());
    findEffects();
    if (effects_.empty()) {
        stages_ = {};
        drawScene(*target, area);
    } else {
        drawThroughEffects(*target, area);
    }
}

bool Camera::clearsColor() const {
    return clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor;
}

void Camera::findEffects() {
    effects_.clear();
    for (const auto& component : sceneObject().components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.get());
        if (effect && effect->isActiveAndEnabled() && Graphics::supportsImageEffects) {
            effects_.emplace_back(effect);
        }
    }
}

void Camera::drawScene(RenderTexture& target, PixelRect area) const {
    Painter painter(target, area, worldToClip(), this);
    if (clearsColor()) {
        painter.clearColor(backgroundColor);
    }
    // With effects the scene goes to stage 0, whose depth may be left from an earlier frame, so it
    // is cleared even under `Nothing`.
    if (clearFlags != CameraClearFlags::Nothing || !effects_.empty()) {
        painter.clearDepth();
    }
    DrawQueue::paintAll(painter);
}

void Camera::drawThroughEffects(RenderTexture& target, PixelRect area) {
    std::shared_ptr<RenderTexture> source = stage(0, area);
    if (!clearsColor()) {
        Graphics::blit(target, area, *source, source->area());
    }
    drawScene(*source, source->area());
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        // Three effects run from stage 0 to 1, from 1 to 0, then from 0 to the target. An effect
        // is given no rectangle, so under a smaller viewport the last one ends on a stage, which
        // is copied into place below.
        const bool endsOnTarget = i + 1 == effects_.size() && area == target.area();
        const std::shared_ptr<RenderTexture> destination = endsOnTarget ? sharedOf(target) : stage((i + 1) % 2, area);
        runEffect(effects_[i], *source, *destination);
        source = destination;
    }
    if (source.get() != &target) {
        Graphics::blit(*source, source->area(), target, area);
    }
}

std::shared_ptr<RenderTexture> Camera::stage(std::size_t index, PixelRect area) {
    std::shared_ptr<RenderTexture>& texture = stages_[index];
    if (!isPresent(texture) || texture->size() != area.toRect().size()) {
        texture = std::make_shared<RenderTexture>(area.width, area.height, stageDepthBits);
    }
    return texture;
}

}  // namespace hollin
