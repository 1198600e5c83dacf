#pragma once

#include <memory>

#include "base/bytes.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;

namespace hollin {

enum class Track { Sound, Picture };

/// Decodes one track of a media file that lies in memory. One thread at a time may use it.
class MediaDecoder {
public:
    /// Null when the file has no such track. Throws a FormatError when it is not a media file that can be decoded.
    static std::unique_ptr<MediaDecoder> open(Bytes file, Track track);

    /// In seconds; 0 when the file does not say.
    double duration() const;

    /// Valid until the next call; null at the end. Damaged packets are skipped.
    const AVFrame* nextFrame();

    /// Seconds from the start of the track.
    double timeOf(const AVFrame& frame) const;

    /// Goes to a frame at or before that time.
    void seek(double seconds);

private:
    struct Release {
        void operator()(AVIOContext* input) const;
        void operator()(AVFormatContext* format) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };

    MediaDecoder(Bytes file, Track track) : file_(std::move(file)), track_(track) {}

    static int readInput(void* self, std::uint8_t* buffer, int size);
    static std::int64_t seekInput(void* self, std::int64_t offset, int origin);

    void openContainer();
    bool openTrack();
    bool sendNextPacket();
    std::int64_t firstTimestamp() const;

    Bytes file_;
    Track track_;
    std::int64_t position_ = 0;
    int stream_ = -1;
    std::unique_ptr<AVIOContext, Release> input_;
    std::unique_ptr<AVFormatContext, Release> format_;
    std::unique_ptr<AVCodecContext, Release> codec_;
    std::unique_ptr<AVPacket, Release> packet_;
    std::unique_ptr<AVFrame, Release> frame_;
};

}  // namespace hollin
