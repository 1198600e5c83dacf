/*
 * Converts between integers and little-endian bytes, and joins, cuts, prints and stores byte
 * arrays. The calls that take a start and a length go through slice, which checks the range first
 * because subspan itself does not report a bad one.
 */
#include "util/byte_helpers.h"

#include "base/files.h"

namespace hollin::CS_Util {
namespace {

ByteView slice(ByteView bytes, int start, int count) {
    checkRange(start, count, bytes.size());
    return bytes.subspan(start, count);
}

}  // namespace

Bytes C_Extend_Bytes::S_10进制到256进制(int ii, int z位数) {
    const Bytes bytes = Bytes::ofLength(z位数);
    for (int i = 0; i < z位数; ++i) {
        const int rest = ii >> (8 * (i % 4));
        bytes[i] = static_cast<std::uint8_t>(rest);
        // Stops once no higher byte is left: 300 gives 44, then 1, and the bytes after them are
        // not written. The fourth byte is the last at the latest.
        if (rest < 256) {
            break;
        }
    }
    return bytes;
}

int C_Extend_Bytes::S_256进制到10进制(ByteView zData) {
    // Unsigned, so that a large sum wraps instead of overflowing. The bytes 44 and 1 give 44 + 256
    // = 300.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < zData.size(); ++i) {
        sum += std::uint32_t{zData[i]} << (8 * (i % 4));
    }
    return static_cast<int>(sum);
}

int C_Extend_Bytes::S_256进制到10进制(ByteView zData, int z开始位置, int z长度) {
    return S_256进制到10进制(slice(zData, z开始位置, z长度));
}

Bytes C_Extend_Bytes::S_Add(ByteView bytes1, ByteView bytes2) {
    const Bytes joined = Bytes::ofLength(std::ssize(bytes1) + std::ssize(bytes2));
    // The inner copy returns the position after bytes1, where bytes2 begins.
    std::ranges::copy(bytes2, std::ranges::copy(bytes1, joined.begin()).out);
    return joined;
}

Bytes C_Extend_Bytes::S_Intercept(ByteView zData, int z开始位置, int z截取长度) {
    return copyOf(slice(zData, z开始位置, z截取长度));
}

std::string C_Extend_Bytes::S_ToString(ByteView bytes, std::uint8_t Length) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Tested before the limit, so 1, 2, 3 prints as "1,2," followed by ",,,".
        if (i + 1 == bytes.size()) {
            return text + ",,,";
        }
        if (i >= Length) {
            return text + ",,";
        }
        text += std::to_string(bytes[i]) + ",";
    }
    return text;
}

MemoryStream C_Extend_Bytes::BytesToStream(Bytes bytes) {
    if (!bytes) {
        throwAbsent("the byte array");
    }
    return MemoryStream(std::move(bytes));
}

void C_Extend_Bytes::S_StreamToFile(Stream& stream, const std::string& fileName) {
    // Reading starts at the current position, so without this a partly read stream would lose its
    // beginning.
    stream.rewind();
    const std::vector<std::uint8_t> content = stream.read(INT32_MAX);
    stream.rewind();
    replaceFile(fileName, content);
}

MemoryStream C_Extend_Bytes::S_FileToStream(const std::string& fileName) {
    return MemoryStream(readFile(fileName));
}

Bytes C_Bytes::S_ToBytes(const std::optional<std::string>& ss) {
    if (!ss) {
        throw ArgumentError("the text is absent");
    }
    return nullptr;
}

}  // namespace hollin::CS_Util
