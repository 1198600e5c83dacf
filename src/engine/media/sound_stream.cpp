/*
 * Offers two ways to read a sound as stereo floats at the common rate: from samples that are
 * decoded already, or by decoding and resampling one frame at a time. The decoding stream builds
 * its resampler when a frame arrives, and again after a seek or a change of form. The decoder may
 * land before the time sought, so `read` cuts off what comes too early.
 */
#include "engine/media/sound_stream.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <tuple>
#include <utility>

#include "base/maths.h"
#include "base/numbers.h"
#include "engine/media/media_decoder.h"

namespace hollin {
namespace {

constexpr int lowestSourceRate = 1000;

// Half a second skips 22050 samples. A negative time skips none, and one past the end leaves an
// empty span.
std::span<const Sample> after(double seconds, std::span<const Sample> samples) {
    return samples.subspan(clamp(roundToInt(seconds * sampleRate), 0, static_cast<int>(samples.size())));
}

class StoredStream final : public SoundStream {
public:
    explicit StoredStream(std::shared_ptr<const std::vector<Sample>> samples)
        : samples_(std::move(samples)), rest_(*samples_) {}

    double duration() const override { return static_cast<double>(samples_->size()) / sampleRate; }
    // All that is left goes out in one span, so the call after it reports the end.
    std::span<const Sample> read() override { return std::exchange(rest_, {}); }
    void seek(double seconds) override { rest_ = after(seconds, *samples_); }

private:
    // Must stay declared before `rest_`, which is initialised from it.
    std::shared_ptr<const std::vector<Sample>> samples_;
    std::span<const Sample> rest_;
};

class DecodingStream final : public SoundStream {
public:
    explicit DecodingStream(std::unique_ptr<MediaDecoder> decoder) : decoder_(std::move(decoder)) {}
    ~DecodingStream() override { swr_free(&resampler_); }

    double duration() const override { return decoder_->duration(); }

    std::span<const Sample> read() override {
        while (const AVFrame* frame = decoder_->nextFrame()) {
            // After a seek to 2.0, a frame at 1.95 has 0.05 seconds too many, or 2205 samples. A
            // block of 1024 is dropped whole, and a longer one loses its beginning.
            const double unwanted = wantedFrom_ > 0 ? wantedFrom_ - decoder_->timeOf(*frame) : 0;
            const std::span<const Sample> block =
                prepareFor(*frame) ? convert(frame->extended_data, frame->nb_samples) : std::span<const Sample>();
            // An empty span means the end to the caller, so a block that yields nothing is
            // followed by the next frame instead.
            if (const std::span<const Sample> wanted = after(unwanted, block); !wanted.empty()) {
                wantedFrom_ = 0;
                return wanted;
            }
        }
        return resampler_ ? convert(nullptr, 0) : std::span<const Sample>();
    }

    void seek(double seconds) override {
        decoder_->seek(seconds);
        // This drops samples held back from the old place and sets the pointer to null, which
        // makes `prepareFor` build a new resampler.
        swr_free(&resampler_);
        wantedFrom_ = seconds;
    }

private:
    /// A file may change its form from one frame to the next.
    bool prepareFor(const AVFrame& frame) {
        const std::tuple form{frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
        if (resampler_ && form == form_) {
            return true;
        }
        form_ = form;
        AVChannelLayout from;
        AVChannelLayout to;
        av_channel_layout_default(&from, frame.ch_layout.nb_channels);
        av_channel_layout_default(&to, 2);
        const auto format = static_cast<AVSampleFormat>(frame.format);
        bool ready = frame.sample_rate >= lowestSourceRate &&
                     swr_alloc_set_opts2(&resampler_, &to, AV_SAMPLE_FMT_FLT, sampleRate, &from, format,
                                         frame.sample_rate, 0, nullptr) == 0;
        // Left alone, the resampler would make a single channel softer to spread it over two.
        constexpr double toBothSides[] = {1, 1};
        // The matrix must be set after the allocation and before swr_init. Its two rows, left and
        // right, each hold one factor for the single source channel.
        ready = ready && (from.nb_channels != 1 || swr_set_matrix(resampler_, toBothSides, 1) == 0);
        if (!ready || swr_init(resampler_) < 0) {
            // With the pointer null, the next frame tries again even if its form is the same.
            swr_free(&resampler_);
        }
        return resampler_ != nullptr;
    }

    /// Without input it gives what the resampler has held back.
    std::span<const Sample> convert(std::uint8_t** input, int count) {
        // This is an upper bound that includes input held back earlier; `made` is the true count.
        // Resizing may move the block, which is why an earlier span is no longer valid.
        block_.resize(std::max(0, swr_get_out_samples(resampler_, count)));
        // A Sample is two floats side by side, just the interleaved stereo layout that the
        // resampler writes.
        auto* output = reinterpret_cast<std::uint8_t*>(block_.data());
        const int made = swr_convert(resampler_, &output, static_cast<int>(block_.size()),
                                     const_cast<const std::uint8_t**>(input), count);
        return std::span(block_).first(std::max(0, made));
    }

    std::unique_ptr<MediaDecoder> decoder_;
    SwrContext* resampler_ = nullptr;
    std::tuple<int, int, int> form_;
    std::vector<Sample> block_;
    // The time of the last seek, until samples from there on are found; at 0 nothing is cut.
    double wantedFrom_ = 0;
};

}  // namespace

std::unique_ptr<SoundStream> SoundStream::decoding(Bytes file) {
    std::unique_ptr<MediaDecoder> decoder = MediaDecoder::open(std::move(file), Track::Sound);
    return decoder ? std::make_unique<DecodingStream>(std::move(decoder)) : nullptr;
}

// The samples must not be null, because the stream takes a span of them at once.
std::unique_ptr<SoundStream> SoundStream::over(std::shared_ptr<const std::vector<Sample>> samples) {
    return std::make_unique<StoredStream>(std::move(samples));
}

}  // namespace hollin
