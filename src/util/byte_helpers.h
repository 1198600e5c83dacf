#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "data/streams.h"

namespace hollin::CS_Util {

/// Helpers for byte arrays. Unlike everywhere else in the client, integers here are little-endian.
class C_Extend_Bytes {
public:
    /// `z位数` bytes, lowest first. Of a negative number only the lowest byte is written.
    static Bytes S_10进制到256进制(int ii, int z位数);

    /// Bytes beyond the fourth add onto the lowest positions again.
    static int S_256进制到10进制(ByteView zData);
    static int S_256进制到10进制(ByteView zData, int z开始位置, int z长度);

    static Bytes S_Add(ByteView bytes1, ByteView bytes2);

    /// Throws an IndexError when the slice leaves the data.
    static Bytes S_Intercept(ByteView zData, int z开始位置, int z截取长度);

    /// The first `Length` bytes in decimal, for a log line. The array's last byte is never shown.
    static std::string S_ToString(ByteView bytes, std::uint8_t Length = 6);

    /// All the bytes, wherever the stream stands.
    static Bytes S_StreamToBytes(const MemoryStream& memoryStream) { return memoryStream.toArray(); }
    static MemoryStream BytesToStream(Bytes bytes);

    /// Writes the whole stream, and leaves it at its start.
    static void S_StreamToFile(Stream& stream, const std::string& fileName);
    static MemoryStream S_FileToStream(const std::string& fileName);
};

/// Both results are always absent.
class C_Bytes {
public:
    /// Throws an ArgumentError for an absent text.
    static Bytes S_ToBytes(const std::optional<std::string>& ss);
    static std::optional<std::string> S_ToString() { return std::nullopt; }
};

}  // namespace hollin::CS_Util
