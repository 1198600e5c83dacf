#include "engine/media/audio_clip.h"

namespace hollin {
namespace {

constexpr int longestStoredSeconds = 10;

/// Null for a long sound. What a file says of its length is only a hint.
std::shared_ptr<std::vector<Sample>> decodeIfShort(SoundStream& stream) {
    const auto samples = std::make_shared<std::vector<Sample>>();
    while (stream.duration() <= longestStoredSeconds && samples->size() <= longestStoredSeconds * sampleRate) {
        const std::span<const Sample> block = stream.read();
        if (block.empty()) {
            samples->shrink_to_fit();
            return samples;
        }
        samples->insert(samples->end(), block.begin(), block.end());
    }
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(const Bytes& file) {
    const std::unique_ptr<SoundStream> stream = SoundStream::decoding(file);
    samples_ = stream ? decodeIfShort(*stream) : nullptr;
    if (!stream || (samples_ && samples_->empty())) {
        throw FormatError("the media file has no sound");
    }
    if (samples_) {
        length_ = static_cast<float>(samples_->size()) / sampleRate;
    } else {
        // The mixer's thread reads it, so it cannot be an array that a script may write to.
        file_ = copyOf(file);
        length_ = static_cast<float>(std::max<double>(stream->duration(), longestStoredSeconds));
    }
}

std::unique_ptr<SoundStream> AudioClip::open() const {
    if (!isAlive()) {
        throwAbsent("the audio clip");
    }
    return samples_ ? SoundStream::over(samples_) : SoundStream::decoding(file_);
}

void AudioClip::releasePayload() {
    file_ = nullptr;
    samples_ = nullptr;
}

}  // namespace hollin
