#include "data/byte_stream.h"

#include <cstring>

#include "base/text.h"
#include "data/big_endian.h"
#include "data/size_limits.h"

namespace hollin {
namespace {

/// The two ranges may overlap: a script can pass a stream its own buffer.
void moveBytes(ByteView from, void* to) {
    if (!from.empty()) {
        std::memmove(to, from.data(), from.size());
    }
}

}  // namespace

ByteStream::ByteStream(int capacity) : buf(Bytes::ofLength(checkedLength(capacity))) {}

void ByteStream::setBytes(Bytes bytes) {
    writerIndex = bytes.size();
    readerIndex = 0;
    buf = std::move(bytes);
}

void ByteStream::reset() {
    readerIndex = 0;
    writerIndex = buf.size();
}

void ByteStream::setReaderIndex(int index) {
    if (index < 0 || index > writerIndex) {
        throwCodecError("readerIndex=", index);
    }
    readerIndex = index;
}

void ByteStream::checkReadable(int count) const {
    if (count < 0 || std::int64_t{readerIndex} + count > writerIndex) {
        throwCodecError("count=", count);
    }
}

void ByteStream::expand(int count) {
    if (count < 0) {
        throwCodecError("count=", count);
    }
    const std::int64_t needed = std::int64_t{writerIndex} + count;
    if (needed - buf.size() > largestPayload) {
        throwCodecError("count=", count);
    }
    grow(needed);
}

void ByteStream::grow(std::int64_t needed) {
    if (needed > buf.size()) {
        const Bytes larger = Bytes::ofLength(std::max(needed, std::min<std::int64_t>(needed * 2, INT32_MAX)));
        moveBytes(buf, larger.data());
        buf = larger;
    }
}

Bytes ByteStream::sortArray(const Bytes& bytes) const {
    return reversedCopyOf(bytes);
}

std::span<std::uint8_t> ByteStream::written() const {
    checkRange(0, writerIndex, buf.size());
    return {buf.data(), static_cast<std::size_t>(writerIndex)};
}

ByteView ByteStream::take(int count) {
    checkReadable(count);
    checkRange(readerIndex, count, buf.size());
    const ByteView bytes = ByteView(buf).subspan(readerIndex, count);
    readerIndex += count;
    return bytes;
}

void ByteStream::append(ByteView bytes) {
    if (writerIndex < 0 || writerIndex - buf.size() > largestPayload) {
        throwCodecError("index=", writerIndex);
    }
    grow(writerIndex + std::ssize(bytes));
    moveBytes(bytes, buf.data() + writerIndex);
    writerIndex += static_cast<int>(bytes.size());
}

void ByteStream::writeByte(int value) {
    append(toBigEndian(static_cast<std::uint8_t>(value)));
}

void ByteStream::writeShort(int value) {
    append(toBigEndian(static_cast<std::uint16_t>(value)));
}

void ByteStream::writeInt(int value) {
    append(toBigEndian(value));
}

void ByteStream::writeLong(std::int64_t value) {
    append(toBigEndian(value));
}

void ByteStream::writeFloat(float value) {
    append(toBigEndian(value));
}

void ByteStream::writeVector2(Vector2 value) {
    writeFloat(value.x);
    writeFloat(value.y);
}

void ByteStream::writeVector3(Vector3 value) {
    writeVector2(value.xy());
    writeFloat(value.z);
}

std::int16_t ByteStream::readShort() {
    return loadBigEndian<std::int16_t>(take(2));
}

int ByteStream::readInt() {
    return loadBigEndian<int>(take(4));
}

std::int64_t ByteStream::readLong() {
    return loadBigEndian<std::int64_t>(take(8));
}

float ByteStream::readFloat() {
    // Byte by byte: a float that is cut short uses up what there is of it.
    const std::array bytes = {readByte(), readByte(), readByte(), readByte()};
    return loadBigEndian<float>(bytes);
}

void ByteStream::writeString(std::string_view text) {
    const std::string encoded = checkedShortText(text);
    writeShort(static_cast<int>(encoded.size()));
    append(viewOf(encoded));
}

void ByteStream::writeBigString(std::string_view text) {
    const std::string encoded = toValidUtf8(text);
    writeInt(static_cast<int>(encoded.size()));
    append(viewOf(encoded));
}

void ByteStream::writeKey(std::string_view text) {
    const std::u16string units = toUtf16(text);
    if (units.size() > UINT8_MAX) {
        throwCodecError("len=", units.size());
    }
    std::vector<std::uint8_t> key = {static_cast<std::uint8_t>(units.size())};
    key.insert(key.end(), units.begin(), units.end());
    append(key);
}

std::string ByteStream::readString() {
    return toValidUtf8(textOf(take(readUnsignedShort())));
}

std::string ByteStream::readBigString() {
    return toValidUtf8(textOf(take(readInt())));
}

std::string ByteStream::readKey() {
    std::string key;
    for (const std::uint8_t byte : take(readByte())) {
        key += byte < 128 ? static_cast<char>(byte) : '?';
    }
    return key;
}

void ByteStream::writeBytes(const SignedBytes& bytes) {
    writeInt(bytes.size());
    write2(bytes, 0, bytes.size());
}

SignedBytes ByteStream::readBytes2() {
    const ByteView bytes = take(readInt());
    return std::vector<std::int8_t>(bytes.begin(), bytes.end());
}

template <class T>
void ByteStream::writeNumbers(const Array<T>& values) {
    const int count = values ? checkedShortCount(values.size()) : 0;
    writeShort(count);
    for (int i = 0; i < count; ++i) {
        append(toBigEndian(values[i]));
    }
}

void ByteStream::writeShorts(const Array<std::int16_t>& values) {
    writeNumbers(values);
}

void ByteStream::writeInts(const Array<int>& values) {
    writeNumbers(values);
}

void ByteStream::writeLongs(const Array<std::int64_t>& values) {
    writeNumbers(values);
}

void ByteStream::writeStrings(const Texts& texts) {
    // Encoded apart first, so that a text that is too long leaves this stream as it was.
    ByteStream encoded(0);
    const int count = texts ? checkedShortCount(texts.size()) : 0;
    encoded.writeShort(count);
    for (int i = 0; i < count; ++i) {
        encoded.writeString(texts[i].value_or(""));
    }
    append(encoded.written());
}

int ByteStream::readArrayCount() {
    const int count = readShort();
    if (count < 0) {
        throwCodecError("len=", count);
    }
    return count;
}

template <class T>
Array<T> ByteStream::readNumbers() {
    std::vector<T> values;
    for (int left = readArrayCount(); left > 0; --left) {
        values.push_back(loadBigEndian<T>(take(sizeof(T))));
    }
    return values;
}

Array<std::int16_t> ByteStream::readShorts() {
    return readNumbers<std::int16_t>();
}

Array<int> ByteStream::readInts() {
    return readNumbers<int>();
}

Array<std::int64_t> ByteStream::readLongs() {
    return readNumbers<std::int64_t>();
}

Texts ByteStream::readStrings() {
    std::vector<Texts::Element> texts;
    for (int left = readArrayCount(); left > 0; --left) {
        std::string text = readString();
        texts.push_back(text.empty() ? Texts::Element() : std::move(text));
    }
    return texts;
}

void ByteStream::write(Bytes bytes, int offset, int length) {
    checkRange(offset, length, bytes.size());
    append(ByteView(bytes).subspan(offset, length));
}

void ByteStream::write2(const SignedBytes& bytes, int offset, int length) {
    checkRange(offset, length, bytes.size());
    append({reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset, static_cast<std::size_t>(length)});
}

void ByteStream::read(const Bytes& target, int offset, int length) {
    checkReadable(length);
    checkRange(offset, length, target.size());
    moveBytes(take(length), target.data() + offset);
}

void ByteStream::read2(const SignedBytes& target) {
    moveBytes(take(target.size()), target.data());
}

void ByteStream::overwrite(int index, ByteView bytes) {
    if (index < 0 || index + std::ssize(bytes) > std::min(writerIndex, buf.size())) {
        throwCodecError("index=", index);
    }
    moveBytes(bytes, buf.data() + index);
}

void ByteStream::write(int index, int value) {
    overwrite(index, toBigEndian(static_cast<std::uint8_t>(value)));
}

void ByteStream::writeShort(int index, int value) {
    overwrite(index, toBigEndian(static_cast<std::uint16_t>(value)));
}

void ByteStream::writeInt(int index, int value) {
    overwrite(index, toBigEndian(value));
}

void ByteStream::writeLong(int index, std::int64_t value) {
    overwrite(index, toBigEndian(value));
}

}  // namespace hollin
