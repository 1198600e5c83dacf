/*
 * Gives each source one main sound and a list of one-shots, each with its own voice on a stream
 * opened from the clip. Calls such as `play` and `setTime` only start, drop or seek these. At the
 * end of a frame `updateVoices` drops what is over and hands the remaining voices their gain,
 * pitch and pause state, with the place of the current listener worked into the gain.
 */
#include "engine/media/audio_source.h"

#include <algorithm>
#include <functional>

#include "engine/media/audio_listener.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

/// Beyond this the oldest gives way.
constexpr std::size_t mostOneShots = 32;

}  // namespace

void AudioSource::playClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    const Handle<AudioSource> source = SceneObject::create("One shot audio")->addComponent<AudioSource>();
    source->transform().setPosition(position);
    source->volume = volume;
    source->spatialBlend = 1;
    // If nothing starts, `main_` has no voice, and the next late update destroys the object just
    // the same.
    source->destroysObjectAtEnd_ = true;
    source->setClip(std::move(clip));
    source->play();
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip != clip_) {
        clip_ = std::move(clip);
        main_ = {};
    }
}

AudioSource::Playing AudioSource::begin(std::shared_ptr<AudioClip> clip, float volumeScale) const {
    // The empty result has no clip, so `isOver` is true before it looks at the missing voice.
    if (!isPresent(clip) || !isActiveAndEnabled()) {
        return {};
    }
    auto voice = std::make_unique<Voice>(clip->open());
    return {std::move(clip), std::move(voice), volumeScale};
}

void AudioSource::play() {
    if (std::exchange(paused_, false) && !main_.isOver()) {
        return;
    }
    main_ = begin(clip_, 1);
    // A start time serves one play: after `setTime(5)` on a stopped source the next play begins at
    // 5 seconds, the one after it at 0.
    if (const float start = std::exchange(startTime_, 0); start > 0 && main_.voice) {
        main_.voice->seek(start);
    }
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (oneShots_.size() >= mostOneShots) {
        oneShots_.erase(oneShots_.begin());
    }
    oneShots_.push_back(begin(std::move(clip), volumeScale));
}

void AudioSource::stop() {
    main_ = {};
    oneShots_.clear();
    startTime_ = 0;
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return !paused_ && !(main_.isOver() && std::ranges::all_of(oneShots_, &Playing::isOver));
}

float AudioSource::time() const {
    return main_.isOver() ? startTime_ : static_cast<float>(main_.voice->time());
}

void AudioSource::setTime(float seconds) {
    if (main_.isOver()) {
        startTime_ = seconds;
    } else {
        main_.voice->seek(seconds);
    }
}

void AudioSource::onEnable() {
    // An inactive object is not told when the pause ends.
    applicationPaused_ = false;
    if (playOnAwake) {
        play();
    }
}

void AudioSource::onPause(bool paused) {
    applicationPaused_ = paused;
    if (paused) {
        // There may be no further frame.
        updateVoices();
    }
}

void AudioSource::onLateUpdate() {
    updateVoices();
    if (destroysObjectAtEnd_ && !main_.voice) {
        destroy(&sceneObject());
    }
}

void AudioSource::updateVoices() {
    std::erase_if(oneShots_, std::mem_fn(&Playing::isOver));
    // A clip that is no longer present also ends here. From here on a voice in `main_` is one to
    // update, and a missing voice tells `onLateUpdate` that the sound is over.
    if (main_.isOver()) {
        main_ = {};
    }
    const Sample place = gainByPlace();
    const bool rests = paused_ || applicationPaused_ || AudioListener::pause;
    const auto update = [&](const Playing& playing, bool loops) {
        const float gain = mute ? 0 : clamp01(volume) * playing.volumeScale;
        playing.voice->update({{place.left * gain, place.right * gain}, pitch, loops, rests});
    };
    if (main_.voice) {
        update(main_, loop);
    }
    for (const Playing& oneShot : oneShots_) {
        update(oneShot, false);
    }
}

Sample AudioSource::gainByPlace() const {
    const Handle<AudioListener> listener = spatialBlend > 0 ? AudioListener::current() : nullptr;
    if (!listener) {
        return {1, 1};
    }
    const Vector3 offset = transform().position() - listener->transform().position();
    // With `minDistance` 1, a sound 4 units straight to the right has a fade of 1/4 and a side of
    // 1, so the left gets 0 and the right 0.25. A `spatialBlend` of 0.5 makes that 0.5 and 0.625.
    // Straight ahead the side is 0 and both get the full fade.
    const float reach = std::min(length(offset), maxDistance);
    const float fade = reach > minDistance ? minDistance / reach : 1;
    const float side = dot(normalized(offset), listener->transform().right());
    return {lerp(1.0f, fade * std::min(1.0f, 1 - side), spatialBlend),
            lerp(1.0f, fade * std::min(1.0f, 1 + side), spatialBlend)};
}

}  // namespace hollin
