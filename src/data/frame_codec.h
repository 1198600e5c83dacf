#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"

// A frame of the game-server link is "U", then "A" for a plain body or "D" for a zipped one, the 32-bit length of the
// whole frame, the 16-bit opcode, and the body.

namespace hollin {

struct Frame {
    int opcode = 0;  ///< From 0 to 65,535.
    bool isZipped = false;
    std::vector<std::uint8_t> body;
};

/// A plain frame: the client zips none.
std::vector<std::uint8_t> encodeFrame(int opcode, ByteView body);

/// Cuts frames out of a byte stream, however that is split into reads. Each body is copied once, straight to its place.
class FrameCutter {
public:
    /// Consumes `input` up to the end of the next frame and gives that, or consumes all of it and gives none. After a
    /// FormatError, for a header that makes no sense, the cutter is of no further use.
    std::optional<Frame> cut(ByteView& input);

private:
    void beginFrame();

    std::vector<std::uint8_t> header_;
    Frame frame_;
    std::size_t bodySize_ = 0;

    /// Where the frame starts, counted from the first byte that was still uncut when the current read arrived.
    std::size_t offset_ = 0;
};

}  // namespace hollin
