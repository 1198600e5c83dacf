#pragma once

#include <memory>

#include "engine/media/media_decoder.h"
#include "engine/render/picture.h"

struct SwsContext;

namespace hollin {

/// The pictures of a video, by time. It starts on the first.
class PictureStream {
public:
    /// Throws a FormatError for bytes that are no video.
    explicit PictureStream(Bytes file);
    PictureStream(const PictureStream&) = delete;
    ~PictureStream();

    const Picture& picture() const { return picture_; }
    double duration() const { return decoder_->duration(); }

    /// Whether the last picture has been reached.
    bool isAtEnd() const { return !upcoming_; }

    /// Moves on to the picture that is due at that time, and says whether that is another one.
    bool advanceTo(double seconds);
    void rewind();

private:
    void convert(const AVFrame& frame);

    std::unique_ptr<MediaDecoder> decoder_;
    const AVFrame* upcoming_ = nullptr;
    SwsContext* scaler_ = nullptr;
    Picture picture_;
};

}  // namespace hollin
