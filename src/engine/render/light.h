#pragma once

#include "base/color.h"
#include "engine/scene/component.h"

namespace hollin {

/// A directional light, which shines along its object's z axis. Lit shaders take the brightest enabled one.
class Light final : public Component {
public:
    Color color = Color::white();
    float intensity = 1;

    /// What lit surfaces get from every side.
    static constexpr Color ambient{0.4f, 0.4f, 0.4f, 1};

    /// Null when none is enabled.
    static const Light* brightest();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace hollin
