#pragma once

#include "engine/particles/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace hollin {

/// Clears its object's trail whenever it is enabled, so that an effect from a pool draws no line from where it was.
class TrailRendererPosReset final : public Component {
public:
    Handle<TrailRenderer> trailRenderer;

private:
    void onEnable() override {
        if (!trailRenderer) {
            trailRenderer = sceneObject().getComponent<TrailRenderer>();
        }
        if (trailRenderer) {
            trailRenderer->clear();
        }
    }
};

}  // namespace hollin
