#pragma once

#include "engine/media/sound_stream.h"

namespace hollin {

struct VoiceSettings {
    Sample gain{1, 1};
    float pitch = 1;
    bool loops = false;
    bool paused = false;
};

/// One sound that is playing, and that stops when the voice is destructed. The mixer's thread sends it to the sound
/// device. Without a device it runs silently on the frames' clock, so that its owner sees no difference.
class Voice {
public:
    /// It waits for its first `update`, so that nothing is heard with settings that were about to change.
    explicit Voice(std::unique_ptr<SoundStream> stream);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Once in every frame.
    void update(VoiceSettings settings);

    bool hasEnded() const;

    /// Seconds from the start of the sound.
    double time() const;
    void seek(double seconds);

private:
    class Mixer;

    void mixInto(std::span<Sample> output);
    void passSilently(double seconds);
    Sample nextSample();

    std::unique_ptr<SoundStream> stream_;
    VoiceSettings settings_{.paused = true};
    std::span<const Sample> block_;
    Sample gain_;  ///< Where the glide towards the gain of the settings has got to.
    Sample previous_;
    Sample next_;
    float between_ = 2;  ///< How far the output lies from `previous_` towards `next_`; at 1 it needs a new sample.
    double time_ = 0;
    bool ended_ = false;
};

}  // namespace hollin
