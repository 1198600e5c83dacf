/*
 * Encodes and decodes the fields of a message body on its `ByteStream`, and masks the body with
 * the session key. Readers advance the stream's position, so fields must be read in the order they
 * were written. `encrypt` masks a body in place before it is sent and `dencrypt` unmasks one that
 * has arrived, both through `maskWith`.
 */
#include "data/ua_segment.h"

#include "base/text.h"
#include "data/big_endian.h"
#include "data/ua_connection.h"
#include "data/zip_writer.h"
#include "engine/host/clock.h"

namespace hollin {
namespace {

constexpr std::size_t longestPlainText = 4096;
constexpr int zippedTextMark = 0xFFFF;
constexpr int utf16Flag = 0x8000;

template <class T>
const Array<T>& present(const Array<T>& array, std::string_view what) {
    if (!array) {
        throwAbsent(what);
    }
    return array;
}

// The limit applies to the encoded bytes, not to characters. 4,096 bytes still go out plain; 4,097
// go out as 0xFFFF, a 32-bit archive size and the archive.
void writeText(ByteStream& stream, std::string_view text) {
    const std::string encoded = toValidUtf8(text);
    if (encoded.size() <= longestPlainText) {
        stream.writeString(encoded);
        return;
    }
    const Bytes archive = zipOneEntry("zip", viewOf(encoded), 1);
    stream.writeShort(zippedTextMark);
    stream.writeInt(archive.size());
    stream.append(archive);
}

// An odd byte at the end becomes U+FFFD: 00 41 00 gives "A" and the replacement character.
std::string fromBigEndianUtf16(ByteView bytes) {
    std::u16string units;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        units += at + 1 < bytes.size() ? loadBigEndian<char16_t>(bytes, at) : u'\uFFFD';
    }
    return fromUtf16(units);
}

template <class T>
std::shared_ptr<ArrayHolder<T>> readHolder(UASegment& segment, auto readElement) {
    const auto holder = std::make_shared<ArrayHolder<T>>(int{segment.readShort()});
    for (T& element : holder->data) {
        element = (segment.*readElement)();
    }
    return holder;
}

}  // namespace

void maskWith(ByteView key, std::span<std::uint8_t> bytes, std::int64_t count) {
    count = std::min(count, std::ssize(bytes));
    if (count > 0 && key.empty()) {
        throw ArgumentError("the key is empty");
    }
    for (std::int64_t i = 0; i < count; ++i) {
        // With a 3-byte key, bytes 0 to 4 meet key bytes 0, 1, 2, 0, 1. A negative count changes
        // nothing.
        bytes[i] ^= key[i % key.size()];
    }
}

void UASegment::writeString(std::string_view text) {
    writeText(getData(), text);
}

std::string UASegment::readString() {
    // The low 15 bits count bytes, not UTF-16 units: 0x8006 means 6 bytes, which are 3 units.
    const int head = readUnsignedShort();
    const ByteView bytes = getData().take(head & ~utf16Flag);
    return head & utf16Flag ? fromBigEndianUtf16(bytes) : toValidUtf8(textOf(bytes));
}

void UASegment::writeStrings(const Texts& texts) {
    // Encoded apart first, so that an absent text leaves the body as it was.
    ByteStream encoded(0);
    encoded.writeShort(checkedShortCount(texts.size()));
    for (const std::optional<std::string>& text : texts) {
        writeText(encoded, required(text, "the text"));
    }
    getData().append(encoded.written());
}

std::shared_ptr<StringArray> UASegment::readStrings() {
    return readHolder<Texts::Element>(*this, &UASegment::readString);
}

Bytes UASegment::getBytes() {
    const int count = readInt();
    // Checked before the bytes are taken, so a negative or huge count never reaches `take`.
    if (count < 0 || count > largestBody) {
        throwCodecError("len=", count);
    }
    return copyOf(getData().take(count));
}

void UASegment::writeBytes(const Bytes& bytes, int offset, int length) {
    checkRange(offset, length, bytes.size());
    writeInt(length);
    getData().write(bytes, offset, length);
}

void UASegment::writeShorts(const Array<std::int16_t>& values) {
    getData().writeShorts(present(values, "the array"));
}

void UASegment::writeInts(const IntArray& values) {
    getData().writeInts(present(values.data, "the array"));
}

void UASegment::writeFloats(const Array<float>& values) {
    writeShort(checkedShortCount(values.size()));
    for (const float value : values) {
        writeFloat(value);
    }
}

std::shared_ptr<FloatArray> UASegment::readFloats() {
    return readHolder<float>(*this, &UASegment::readFloat);
}

void UASegment::checkBodySize() const {
    if (getData().size() > largestBody) {
        throwCodecError("dlen=", getData().size());
    }
}

Bytes UASegment::getDataIntoBytes() {
    checkBodySize();
    const Bytes bytes = getData().toArray();
    getData().setReaderIndex(bytes.size());
    return bytes;
}

void UASegment::setDataFromBytes(const Bytes& bytes) {
    // Checked before the `reset`, so an absent array leaves the body as it was.
    present(bytes, "the array");
    reset();
    getData().write(bytes);
}

void UASegment::encrypt(const Bytes& key, int encryptLen) {
    // A second XOR with the key would undo the first. The flag is set last, so a call that throws
    // does not count as done.
    if (!isEncrypted) {
        checkBodySize();
        maskWith(present(key, "the session key"), getData().written(), encryptLen);
        isEncrypted = true;
    }
}

// No flag guards this one: a second call with the same key masks the body again. The rewind lets
// reading start at the first field.
void UASegment::dencrypt(const Bytes& key, int encryptLen) {
    maskWith(present(key, "the session key"), getData().written(), encryptLen);
    getData().resetReaderIndex();
}

void UASegment::sendPacket() {
    // With masking on, this call may mask the body in place, so its fields must be read or changed
    // before it.
    if (const std::shared_ptr<UAConnection> connection = UAConnection::s_lastConn()) {
        connection->sendRequest(*this);
    }
}

float UASegment::TimeSinceStart() {
    return Time::realtimeSinceStartup();
}

}  // namespace hollin
