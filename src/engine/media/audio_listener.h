#pragma once

#include "engine/scene/component.h"

namespace hollin {

/// The ears in the scene. The first enabled one hears the positional sounds; without any, they play as flat ones.
class AudioListener final : public Component {
public:
    /// With or without a listener, the volume holds for all sound and the pause for every audio source.
    static inline float volume = 1;
    static inline bool pause = false;

    static Handle<AudioListener> current();

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace hollin
