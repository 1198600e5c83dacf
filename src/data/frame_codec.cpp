/*
 * Builds and cuts frames. FrameCutter keeps a partly read header or body between calls, so cut can
 * go on wherever the last read stopped.
 */
#include "data/frame_codec.h"

#include <utility>

#include "base/format.h"
#include "data/big_endian.h"
#include "data/size_limits.h"

namespace hollin {
namespace {

// Two marker bytes, four of length and two of opcode.
constexpr int headerSize = 8;
constexpr int lengthOffset = 2;
constexpr int opcodeOffset = 6;

/// A length is only a claim: beyond this, memory is taken as the body arrives.
constexpr std::size_t trustedBodySize = 256 * 1024;

/// Moves bytes from `input` until `target` has `size` of them, and says whether it has.
bool fill(std::vector<std::uint8_t>& target, std::size_t size, ByteView& input) {
    const ByteView piece = input.first(std::min(input.size(), size - target.size()));
    target.insert(target.end(), piece.begin(), piece.end());
    input = input.subspan(piece.size());
    return target.size() == size;
}

}  // namespace

std::vector<std::uint8_t> encodeFrame(int opcode, ByteView body) {
    std::vector<std::uint8_t> frame(headerSize + body.size());
    std::ranges::copy(viewOf("UA"), frame.begin());
    // The length counts the header too: a body of 3 bytes gives 11.
    storeBigEndian(frame, lengthOffset, static_cast<std::uint32_t>(frame.size()));
    storeBigEndian(frame, opcodeOffset, static_cast<std::uint16_t>(opcode));
    std::ranges::copy(body, frame.begin() + headerSize);
    return frame;
}

std::optional<Frame> FrameCutter::cut(ByteView& input) {
    // beginFrame runs once for each frame, when the eighth header byte arrives. An empty body is
    // complete at once.
    if (header_.size() < headerSize && fill(header_, headerSize, input)) {
        beginFrame();
    }
    if (header_.size() < headerSize || !fill(frame_.body, bodySize_, input)) {
        offset_ = 0;
        return std::nullopt;
    }
    // An empty header is what makes the next call start a new frame.
    header_.clear();
    offset_ += headerSize + bodySize_;
    return std::exchange(frame_, {});
}

void FrameCutter::beginFrame() {
    if (header_[0] != 'U' || (header_[1] != 'A' && header_[1] != 'D')) {
        throw FormatError(concat("Not Align offset=", offset_));
    }
    // The length is signed, so one with the top bit set is refused as negative. Without the lower
    // bound the subtraction below could wrap to a huge size.
    const int length = loadBigEndian<int>(header_, lengthOffset);
    if (length < headerSize || length > largestPayload) {
        throw FormatError(concat("bad frame length ", length));
    }
    bodySize_ = length - headerSize;
    frame_.opcode = loadBigEndian<std::uint16_t>(header_, opcodeOffset);
    frame_.isZipped = header_[1] == 'D';
    frame_.body.reserve(std::min(bodySize_, trustedBodySize));
}

}  // namespace hollin
