#pragma once

#include <vector>

#include "base/vectors.h"
#include "engine/media/audio_clip.h"
#include "engine/media/voice.h"
#include "engine/scene/component.h"

namespace hollin {

/// Plays a clip, on real time. Changes to its settings are heard from the end of the frame. Disabling it stops it, and
/// it rests while the application is paused.
class AudioSource final : public Component {
public:
    float volume = 1;
    float pitch = 1;  ///< The speed, up to 3.
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  ///< Plays whenever it is enabled.

    /// From 0, a flat sound, to 1, a sound at the object's place. That fades from the one distance to the other in
    /// inverse proportion, and no further.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    /// Plays once at a place in the world, on an object that then destroys itself.
    static void playClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    /// Another clip stops the one that plays.
    void setClip(std::shared_ptr<AudioClip> clip);

    /// Goes on after a pause, and otherwise starts anew. Without a clip, or while disabled, nothing plays.
    void play();

    /// Plays beside whatever is playing, without looping.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    void pause() { paused_ = true; }
    void unPause() { paused_ = false; }
    void stop();
    bool isPlaying() const;

    /// Seconds into the clip. Set while stopped, it is where the next `play` begins.
    float time() const;
    void setTime(float seconds);

    void onPause(bool paused) override;

private:
    struct Playing {
        std::shared_ptr<AudioClip> clip;
        std::unique_ptr<Voice> voice;
        float volumeScale = 1;

        bool isOver() const { return !isPresent(clip) || voice->hasEnded(); }
    };

    void onEnable() override;
    void onDisable() override { stop(); }
    void onLateUpdate() override;

    Playing begin(std::shared_ptr<AudioClip> clip, float volumeScale) const;
    void updateVoices();
    Sample gainByPlace() const;

    std::shared_ptr<AudioClip> clip_;
    Playing main_;
    std::vector<Playing> oneShots_;
    float startTime_ = 0;
    bool paused_ = false;
    bool applicationPaused_ = false;
    bool destroysObjectAtEnd_ = false;
};

}  // namespace hollin
