#pragma once

#include "core/tick.h"
#include "engine/scene/scene_object.h"

namespace hollin {

/// Destroys its object five real seconds after it is enabled, as `Tick` counts them.
class DestoryAfter : public Component {
private:
    void onEnable() override {
        constexpr float lifeSeconds = 5;
        hollin::Tick::AddDelayCallback(lifeSeconds, [object = Handle(&sceneObject())] { destroyNow(object); });
    }
};

}  // namespace hollin
