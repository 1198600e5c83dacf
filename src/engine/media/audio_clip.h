#pragma once

#include "engine/media/sound_stream.h"
#include "engine/scene/object.h"

namespace hollin {

/// A sound: WAV, MP3, Ogg or AAC, told apart by content. A short one is decoded once. A long one, such as music, stays
/// packed and is decoded while it plays.
class AudioClip final : public Asset {
public:
    /// Throws a FormatError for bytes that are no sound.
    explicit AudioClip(const Bytes& file);

    /// In seconds.
    float length() const { return length_; }

    std::unique_ptr<SoundStream> open() const;

private:
    void releasePayload() override;

    Bytes file_ = nullptr;
    std::shared_ptr<const std::vector<Sample>> samples_;
    float length_ = 0;
};

}  // namespace hollin
