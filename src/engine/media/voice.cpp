/*
 * Mixes the living voices into one stereo float stream on the sound device's callback thread. A
 * voice registers with the process-wide mixer when it is constructed; the game's frames then hand
 * it settings through `update`, while the callback pulls samples from its stream. One mutex guards
 * the list and the playing state on both sides, so the private helpers expect it to be held
 * already. Without a working device `update` moves the clock itself and reads no samples.
 */
#include "engine/media/voice.h"

#include <SDL.h>

#include <mutex>
#include <utility>

#include "base/format.h"
#include "base/maths.h"
#include "base/process_wide.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/media/audio_listener.h"
#include "engine/scene/frame_loop.h"

namespace hollin {
namespace {

constexpr int samplesPerMix = 1024;
constexpr float highestPitch = 3;

/// 0 for NaN too.
float heldBetweenZeroAnd(float limit, float value) {
    return value > 0 ? std::min(value, limit) : 0;
}

}  // namespace

/// Owns the sound device, which is opened for the first voice. Its lock guards every voice.
class Voice::Mixer {
public:
    static std::lock_guard<std::mutex> lock() { return std::lock_guard(processWide<Mixer>().mutex_); }
    static std::vector<Voice*>& voices() { return processWide<Mixer>().voices_; }

    /// False too when the device has been unplugged.
    static bool hasDevice() {
        const SDL_AudioDeviceID device = processWide<Mixer>().device_;
        return device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
    }

    Mixer() {
        if (!Application::facts().headless) {
            openDevice();
        }
    }

private:
    void openDevice() {
        SDL_AudioSpec wanted{.freq = sampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = samplesPerMix};
        wanted.userdata = this;
        wanted.callback = [](void* self, Uint8* bytes, int size) {
            static_cast<Mixer*>(self)->mix({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
        };
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        }
        if (device_ == 0) {
            Log::warning(concat("there is no sound: ", SDL_GetError()));
            return;
        }
        // SDL opens a device paused, so callbacks begin here, when all members of the mixer have
        // been initialised.
        SDL_PauseAudioDevice(device_, 0);
        FrameLoop::atShutDown([this] {
            // The zero left behind sends any later `update` down the silent path.
            SDL_CloseAudioDevice(std::exchange(device_, 0));
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        });
    }

    void mix(std::span<Sample> output) {
        // Voices add to what is in the buffer, so it has to start as silence.
        std::ranges::fill(output, Sample());
        const std::lock_guard guard(mutex_);
        for (Voice* voice : voices_) {
            voice->mixInto(output);
        }
        for (Sample& sample : output) {
            sample = {clamp(sample.left, -1.0f, 1.0f), clamp(sample.right, -1.0f, 1.0f)};
        }
    }

    std::mutex mutex_;
    std::vector<Voice*> voices_;
    SDL_AudioDeviceID device_ = 0;
};

Voice::Voice(std::unique_ptr<SoundStream> stream) : stream_(std::move(stream)) {
    const auto guard = Mixer::lock();
    Mixer::voices().push_back(this);
}

Voice::~Voice() {
    const auto guard = Mixer::lock();
    std::erase(Mixer::voices(), this);
}

void Voice::update(VoiceSettings settings) {
    const float volume = heldBetweenZeroAnd(1, AudioListener::volume);
    settings.gain = {heldBetweenZeroAnd(1, settings.gain.left) * volume,
                     heldBetweenZeroAnd(1, settings.gain.right) * volume};
    settings.pitch = heldBetweenZeroAnd(highestPitch, settings.pitch);
    // At pitch 0 `mixInto` would repeat one interpolated sample for ever, so this counts as a
    // pause.
    settings.paused |= settings.pitch == 0;

    const auto guard = Mixer::lock();
    // The exchange yields the old settings. A voice that was paused, as each is before its first
    // `update`, takes its gain at once instead of gliding from an outdated one.
    if (std::exchange(settings_, settings).paused) {
        gain_ = settings.gain;
    }
    if (!settings.paused && !Mixer::hasDevice()) {
        passSilently(Time::unscaledDeltaTime() * settings.pitch);
    }
}

bool Voice::hasEnded() const {
    const auto guard = Mixer::lock();
    return ended_;
}

double Voice::time() const {
    const auto guard = Mixer::lock();
    return time_;
}

void Voice::seek(double seconds) {
    const auto guard = Mixer::lock();
    time_ = seconds > 0 ? std::min(seconds, stream_->duration()) : 0;
    stream_->seek(time_);
    // The rest of the block belongs to the old position.
    block_ = {};
    ended_ = false;
}

void Voice::passSilently(double seconds) {
    const double duration = stream_->duration();
    time_ += seconds;
    if (time_ >= duration) {
        ended_ = !settings_.loops;
        // In a loop of 10 seconds, 10.02 becomes 0.02. The test of the duration keeps `fmod` from
        // dividing by zero, which would give NaN.
        time_ = settings_.loops && duration > 0 ? std::fmod(time_, duration) : duration;
    }
}

void Voice::mixInto(std::span<Sample> output) {
    if (settings_.paused) {
        return;
    }
    // A gain that jumped would click.
    const Sample from = std::exchange(gain_, settings_.gain);
    for (std::size_t i = 0; i < output.size() && !ended_; ++i) {
        // Starting at 2, it reads two samples first, to fill both ends. At pitch 1.5 it then goes
        // from 0 to 1.5, reads one and is at 0.5, goes to 2, reads two and is at 0.
        for (; between_ >= 1; between_ -= 1) {
            previous_ = std::exchange(next_, nextSample());
        }
        const float glide = static_cast<float>(i) / static_cast<float>(output.size());
        output[i].left +=
            lerpUnclamped(previous_.left, next_.left, between_) * lerpUnclamped(from.left, gain_.left, glide);
        output[i].right +=
            lerpUnclamped(previous_.right, next_.right, between_) * lerpUnclamped(from.right, gain_.right, glide);
        between_ += settings_.pitch;
    }
}

Sample Voice::nextSample() {
    if (block_.empty()) {
        block_ = stream_->read();
    }
    // It rewinds once only, so a stream that is empty from its start ends the voice rather than
    // looping for ever.
    if (block_.empty() && settings_.loops) {
        stream_->seek(0);
        time_ = 0;
        block_ = stream_->read();
    }
    if (block_.empty()) {
        ended_ = true;
        return {};
    }
    // Counts samples of the source, so at pitch 2 the time runs twice as fast as the output.
    time_ += 1.0 / sampleRate;
    return std::exchange(block_, block_.subspan(1)).front();
}

}  // namespace hollin
