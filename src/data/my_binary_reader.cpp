#include "data/my_binary_reader.h"

#include "base/text.h"
#include "data/big_endian.h"
#include "data/size_limits.h"

namespace hollin {

std::uint8_t MyBinaryReader::readByte() {
    return readExactly(1)[0];
}

std::int16_t MyBinaryReader::readShort() {
    return loadBigEndian<std::int16_t>(readExactly(2));
}

int MyBinaryReader::readInt() {
    return loadBigEndian<int>(readExactly(4));
}

std::int64_t MyBinaryReader::readLong() {
    return loadBigEndian<std::int64_t>(readExactly(8));
}

float MyBinaryReader::readFloat() {
    return loadBigEndian<float>(readExactly(4));
}

std::string MyBinaryReader::readUTF() {
    return toValidUtf8(textOf(readExactly(static_cast<std::uint16_t>(readShort()))));
}

std::string MyBinaryReader::readBigUTF() {
    return toValidUtf8(textOf(readExactly(readInt())));
}

std::vector<std::uint8_t> MyBinaryReader::readUpTo(int count) {
    if (count < 0) {
        throwCodecError("len=", count);
    }
    return required(stream_, "the stream").read(count);
}

std::vector<std::uint8_t> MyBinaryReader::readExactly(int count) {
    std::vector<std::uint8_t> bytes = readUpTo(count);
    if (std::ssize(bytes) < count) {
        throw EndOfDataError("unexpected end of data");
    }
    return bytes;
}

}  // namespace hollin
