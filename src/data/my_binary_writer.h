#pragma once

#include <string_view>

#include "data/big_endian.h"
#include "data/streams.h"

namespace hollin {

/// Writes big-endian values to a stream, which must outlive it.
class MyBinaryWriter {
public:
    explicit MyBinaryWriter(Stream& stream) : stream_(stream) {}

    /// Bytes without a count.
    void Write(ByteView bytes) { stream_.write(bytes); }

    void WriteBoolean(bool value) { Write(toBigEndian<std::uint8_t>(value)); }
    void WriteShort(int value) { Write(toBigEndian(static_cast<std::uint16_t>(value))); }
    void WriteInt(int value) { Write(toBigEndian(value)); }
    void WriteFloat(float value) { Write(toBigEndian(value)); }

    /// UTF-8 behind a 16-bit count. A longer text is refused with "len=", and nothing is written.
    void WriteUTF(std::string_view text);

    /// Both behind a 32-bit count.
    void WriteBigUTF(std::string_view text);
    void WriteBytes(ByteView bytes);

    static Bytes sortArray(ByteView bytes) { return reversedCopyOf(bytes); }

private:
    Stream& stream_;
};

}  // namespace hollin
