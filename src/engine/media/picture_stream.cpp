#include "engine/media/picture_stream.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "base/scope_exit.h"

namespace hollin {
namespace {

/// A device that cannot keep up shows the video late, and its frames do not grow ever longer.
constexpr int mostPicturesPerStep = 16;

}  // namespace

PictureStream::PictureStream(Bytes file) : decoder_(MediaDecoder::open(std::move(file), Track::Picture)) {
    upcoming_ = decoder_ ? decoder_->nextFrame() : nullptr;
    if (!upcoming_) {
        throw FormatError("the media file has no pictures");
    }
    picture_ = Picture::filled(upcoming_->width, upcoming_->height, {});
    convert(*upcoming_);
}

PictureStream::~PictureStream() {
    sws_freeContext(scaler_);
}

bool PictureStream::advanceTo(double seconds) {
    // Only the last of the pictures that are due is worth converting.
    AVFrame* due = nullptr;
    const ScopeExit release([&] { av_frame_free(&due); });
    for (int i = 0; i < mostPicturesPerStep && upcoming_ && decoder_->timeOf(*upcoming_) <= seconds; ++i) {
        av_frame_free(&due);
        due = av_frame_clone(upcoming_);
        upcoming_ = decoder_->nextFrame();
    }
    if (due) {
        convert(*due);
    }
    return due != nullptr;
}

void PictureStream::rewind() {
    decoder_->seek(0);
    upcoming_ = decoder_->nextFrame();
}

void PictureStream::convert(const AVFrame& frame) {
    scaler_ =
        sws_getCachedContext(scaler_, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             picture_.width, picture_.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The scaler writes whole vectors, past the end of a row, so it gets a padded frame of its own making.
    AVFrame* converted = av_frame_alloc();
    const ScopeExit release([&] { av_frame_free(&converted); });
    if (!scaler_) {
        return;
    }
    const int* coefficients = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(scaler_, coefficients, frame.color_range == AVCOL_RANGE_JPEG, coefficients, 1, 0, 1 << 16,
                             1 << 16);
    if (sws_scale_frame(scaler_, converted, &frame) < 0) {
        return;
    }
    for (int row = 0; row < picture_.height; ++row) {
        const std::uint8_t* from = converted->data[0] + (picture_.height - 1 - row) * converted->linesize[0];
        std::memcpy(&picture_.pixels[row * picture_.width], from, picture_.width * sizeof(Color32));
    }
}

}  // namespace hollin
