/*
 * Feeds a media file held in memory to FFmpeg and takes the decoded frames of one track out again.
 * `open` sets up the container first, because the track is looked up in it. `nextFrame` then pulls
 * frames from the codec and, when there is none, pushes packets in through `sendNextPacket`. The
 * input callbacks receive a raw pointer to the decoder and share `position_`, so the object must
 * stay at the address where `open` created it.
 */
#include "engine/media/media_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "base/numbers.h"

namespace hollin {
namespace {

constexpr int inputBufferSize = 1 << 15;
// This counts pixels, not sides: 8192 by 2048 is the same 16777216 and is within it.
constexpr std::int64_t largestPicture = 4096 * 4096;

/// Files come from servers, and some other formats are play lists that name further files to open.
constexpr const char* acceptedFormats = "wav,mp3,ogg,aac,mov,matroska";

// FFmpeg reports failure as a negative number. Other values may be results, such as the stream
// index in `openTrack`.
void check(int status) {
    if (status < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        av_strerror(status, reason, sizeof reason);
        throw FormatError(std::string("not a playable media file: ") + reason);
    }
}

}  // namespace

void MediaDecoder::Release::operator()(AVIOContext* input) const {
    // FFmpeg may have replaced the buffer it was given, so the current one is freed through the
    // context, which does not free it by itself.
    av_free(input->buffer);
    avio_context_free(&input);
}

void MediaDecoder::Release::operator()(AVFormatContext* format) const {
    // This leaves an input that was supplied from outside alone. `format_` is declared after
    // `input_` and therefore goes first, while its input still exists.
    avformat_close_input(&format);
}

void MediaDecoder::Release::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}

void MediaDecoder::Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void MediaDecoder::Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

std::unique_ptr<MediaDecoder> MediaDecoder::open(Bytes file, Track track) {
    [[maybe_unused]] static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);
    if (file.isNullOrEmpty()) {
        throw FormatError("not a playable media file: it is empty");
    }
    std::unique_ptr<MediaDecoder> decoder(new MediaDecoder(std::move(file), track));
    decoder->openContainer();
    return decoder->openTrack() ? std::move(decoder) : nullptr;
}

int MediaDecoder::readInput(void* self, std::uint8_t* buffer, int size) {
    auto& decoder = *static_cast<MediaDecoder*>(self);
    // With 40 bytes left and 100 asked for, this gives 40. The next call gets 0, which has to be
    // reported as AVERROR_EOF.
    const auto count = static_cast<int>(std::min<std::int64_t>(size, decoder.file_.size() - decoder.position_));
    std::copy_n(decoder.file_.data() + decoder.position_, count, buffer);
    decoder.position_ += count;
    return count > 0 ? count : AVERROR_EOF;
}

std::int64_t MediaDecoder::seekInput(void* self, std::int64_t offset, int origin) {
    auto& decoder = *static_cast<MediaDecoder*>(self);
    // This asks for the size only, and the position must not move.
    if (origin == AVSEEK_SIZE) {
        return decoder.file_.size();
    }
    if (origin != SEEK_SET || offset < 0 || offset > decoder.file_.size()) {
        return AVERROR(EINVAL);
    }
    return decoder.position_ = offset;
}

void MediaDecoder::openContainer() {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(inputBufferSize));
    input_.reset(avio_alloc_context(buffer, inputBufferSize, 0, this, readInput, nullptr, seekInput));

    AVFormatContext* format = avformat_alloc_context();
    format->pb = input_.get();
    format->format_whitelist = av_strdup(acceptedFormats);
    // On failure this call frees the context itself, so `format_` may take it over only after the
    // check.
    check(avformat_open_input(&format, nullptr, nullptr, nullptr));
    format_.reset(format);
    check(avformat_find_stream_info(format, nullptr));
}

bool MediaDecoder::openTrack() {
    const AVCodec* codec = nullptr;
    const AVMediaType type = track_ == Track::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    stream_ = av_find_best_stream(format_.get(), type, -1, -1, &codec, 0);
    // Only a missing track gives false. Other failures, such as a track without a decoder, throw
    // in the check below.
    if (stream_ == AVERROR_STREAM_NOT_FOUND) {
        return false;
    }
    check(stream_);
    codec_.reset(avcodec_alloc_context3(codec));
    check(avcodec_parameters_to_context(codec_.get(), format_->streams[stream_]->codecpar));
    // Timestamps count in ticks of the stream's time base, and `timeOf` and `seek` convert with
    // this copy.
    codec_->pkt_timebase = format_->streams[stream_]->time_base;
    codec_->max_pixels = largestPicture;
    check(avcodec_open2(codec_.get(), codec, nullptr));
    packet_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    return true;
}

double MediaDecoder::duration() const {
    // The container counts in microseconds, so 2500000 gives 2.5. The mark for an unknown duration
    // is negative and gives 0.
    return format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
}

const AVFrame* MediaDecoder::nextFrame() {
    for (;;) {
        const int status = avcodec_receive_frame(codec_.get(), frame_.get());
        if (status == 0) {
            return frame_.get();
        }
        // Any other status means that the codec wants input or has met bad data, and both are
        // answered with the next packet.
        if (status == AVERROR_EOF || !sendNextPacket()) {
            return nullptr;
        }
    }
}

bool MediaDecoder::sendNextPacket() {
    while (av_read_frame(format_.get(), packet_.get()) >= 0) {
        const bool taken = packet_->stream_index == stream_ && avcodec_send_packet(codec_.get(), packet_.get()) == 0;
        // The codec keeps its own reference to what it took, so the packet is released either way
        // before it is filled again.
        av_packet_unref(packet_.get());
        if (taken) {
            return true;
        }
    }
    // An empty packet asks for the frames that the codec still holds, and is taken only once.
    return avcodec_send_packet(codec_.get(), nullptr) == 0;
}

std::int64_t MediaDecoder::firstTimestamp() const {
    const std::int64_t first = format_->streams[stream_]->start_time;
    return first == AV_NOPTS_VALUE ? 0 : first;
}

double MediaDecoder::timeOf(const AVFrame& frame) const {
    // With a first timestamp of 900 and a time base of 1/90000, a frame at 90900 is at 1 second.
    // Subtracting as doubles cannot overflow, even for the mark of a missing timestamp.
    const double ticks = static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(firstTimestamp());
    return frame.best_effort_timestamp == AV_NOPTS_VALUE ? 0 : ticks * av_q2d(codec_->pkt_timebase);
}

void MediaDecoder::seek(double seconds) {
    const double ticks = static_cast<double>(firstTimestamp()) + seconds / av_q2d(codec_->pkt_timebase);
    av_seek_frame(format_.get(), stream_,
                  seconds > 0 ? truncateToInt64(ticks) : std::min<std::int64_t>(0, firstTimestamp()),
                  AVSEEK_FLAG_BACKWARD);
    // Without this the codec would still give frames from before the seek, and once drained at the
    // end it would accept no more packets.
    avcodec_flush_buffers(codec_.get());
}

}  // namespace hollin
