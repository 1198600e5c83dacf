#pragma once

#include <memory>
#include <string>

#include "data/streams.h"

namespace hollin {

/// Reads big-endian values from a stream. An end in the middle of a number or a text is an EndOfDataError.
class MyBinaryReader {
public:
    explicit MyBinaryReader(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
    explicit MyBinaryReader(Bytes content) : stream_(std::make_shared<MemoryStream>(std::move(content))) {}

    std::uint8_t readByte();
    std::int8_t readSByte() { return static_cast<std::int8_t>(readByte()); }
    bool readBoolean() { return readByte() != 0; }
    std::int16_t readShort();
    int readInt();
    std::int64_t readLong();
    float readFloat();

    /// UTF-8 behind a 16-bit and behind a 32-bit count.
    std::string readUTF();
    std::string readBigUTF();

    /// Bytes behind a 32-bit length; fewer, without an error, when the stream ends first.
    Bytes readBytes() { return readUpTo(readInt()); }
    MyBinaryReader readStream() { return MyBinaryReader(readBytes()); }

    /// Bytes without a count. A negative `count` is an error.
    std::vector<std::uint8_t> readUpTo(int count);
    std::vector<std::uint8_t> readExactly(int count);

    /// Closes the stream.
    void Close() { required(stream_, "the stream").close(); }

private:
    std::shared_ptr<Stream> stream_;
};

}  // namespace hollin
