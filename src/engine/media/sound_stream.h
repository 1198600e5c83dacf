#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/bytes.h"

namespace hollin {

/// All sound is mixed at this rate, in stereo.
inline constexpr int sampleRate = 44100;

struct Sample {
    float left = 0;
    float right = 0;
};

/// A way through one sound. One thread at a time may use it.
class SoundStream {
public:
    /// Decodes as it goes. Null when the media file has no sound; a FormatError when it is not one.
    static std::unique_ptr<SoundStream> decoding(Bytes file);

    static std::unique_ptr<SoundStream> over(std::shared_ptr<const std::vector<Sample>> samples);

    virtual ~SoundStream() = default;

    /// In seconds; 0 when the file does not say.
    virtual double duration() const = 0;

    /// The next samples, valid until the next call; none at the end.
    virtual std::span<const Sample> read() = 0;

    virtual void seek(double seconds) = 0;
};

}  // namespace hollin
