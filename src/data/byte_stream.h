#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/vectors.h"

namespace hollin {

using SignedBytes = Array<std::int8_t>;

/// An array whose texts may be absent.
using Texts = Array<std::optional<std::string>>;

/// A growable buffer with a read and a write position, and big-endian reads and appends: the codec of message bodies
/// and of most data files. One thread at a time may use it; native code may keep one on the stack.
///
/// Failures are errors such as "count=4" (fewer bytes are readable) and "len=70000" (a count field cannot hold that).
/// A refused append adds nothing. A failed read of a text, a blob or an array has consumed its count.
class ByteStream : public AnyObject {
public:
    static inline int DEFAULT_CAPACITY = 10;

    ByteStream() : ByteStream(DEFAULT_CAPACITY) {}
    explicit ByteStream(int capacity);

    /// Both adopt the array, without a copy, and make all of it readable.
    explicit ByteStream(Bytes bytes) { setBytes(std::move(bytes)); }
    void setBytes(Bytes bytes);

    /// Makes the whole buffer readable, its spare room included.
    void reset();
    void resetReaderIndex() { readerIndex = 0; }
    void resetWriterIndex() { writerIndex = 0; }

    int getReaderIndex() const { return readerIndex; }
    int getWriterIndex() const { return writerIndex; }
    void setReaderIndex(int index);

    /// Takes any value; a read or an append that it would lead astray fails instead.
    void setWriterIndex(int index) { writerIndex = index; }

    int size() const { return writerIndex; }
    bool isReadable() const { return readerIndex < writerIndex; }
    void checkReadable(int count) const;
    void skilBytes(int count) { take(count); }

    /// Makes room for `count` more bytes.
    void expand(int count);

    Bytes toArray() const { return copyOf(written()); }

    /// The buffer itself, spare room included.
    Bytes getBuf() const { return buf; }

    /// A reversed copy.
    Bytes sortArray(const Bytes& bytes) const;

    std::size_t payloadBytes() const override { return buf ? buf.sharedObject()->payloadBytes() : 0; }

    /// Views for native code, valid until the next append: all that was written, and the next `count` readable bytes,
    /// which are consumed.
    std::span<std::uint8_t> written() const;
    ByteView take(int count);

    /// Appends bytes that do not lie in this stream's own buffer.
    void append(ByteView bytes);

    void writeByte(int value);
    void writebool(bool value) { writeByte(value ? 1 : 0); }
    void writeChar(int value) { writeShort(value); }
    void writeShort(int value);
    void writeInt(int value);
    void writeLong(std::int64_t value);
    void writeFloat(float value);
    void writeVector2(Vector2 value);
    void writeVector3(Vector3 value);

    std::uint8_t readByte() { return take(1)[0]; }
    int readUnsignedByte() { return readByte(); }
    bool readbool() { return readByte() != 0; }
    std::uint16_t readChar() { return static_cast<std::uint16_t>(readShort()); }
    std::int16_t readShort();
    int readUnsignedShort() { return readChar(); }
    int readInt();
    std::int64_t readUnsignedInt() { return static_cast<std::uint32_t>(readInt()); }
    std::int64_t readLong();
    float readFloat();
    Vector2 readVector2() { return {readFloat(), readFloat()}; }
    Vector3 readVector3() { return {readFloat(), readFloat(), readFloat()}; }

    /// UTF-8 behind a 16-bit count, UTF-8 behind a 32-bit count, and ASCII behind an 8-bit count.
    void writeString(std::string_view text);
    void writeBigString(std::string_view text);
    void writeKey(std::string_view text);
    std::string readString();
    std::string readBigString();
    std::string readKey();

    /// Bytes behind a 32-bit count.
    void writeBytes(const SignedBytes& bytes);
    Bytes readBytes() { return copyOf(take(readInt())); }
    SignedBytes readBytes2();

    /// Elements behind a 16-bit count. A null array is written as an empty one; an empty text is read as absent.
    void writeShorts(const Array<std::int16_t>& values);
    void writeInts(const Array<int>& values);
    void writeLongs(const Array<std::int64_t>& values);
    void writeStrings(const Texts& texts);
    Array<std::int16_t> readShorts();
    Array<int> readInts();
    Array<std::int64_t> readLongs();
    Texts readStrings();

    /// Bytes without a count.
    void write(int value) { writeByte(value); }
    void write(Bytes bytes) { append(bytes); }
    void write(Bytes bytes, int offset, int length);
    void write2(const SignedBytes& bytes, int offset, int length);
    void read(const Bytes& target) { read(target, 0, target.size()); }
    void read(const Bytes& target, int offset, int length);
    void read2(const SignedBytes& target);

    /// These replace bytes that were already written, and move neither position.
    void write(int index, int value);
    void writeShort(int index, int value);
    void writeInt(int index, int value);
    void writeLong(int index, std::int64_t value);

private:
    void grow(std::int64_t needed);
    void overwrite(int index, ByteView bytes);
    int readArrayCount();

    template <class T>
    void writeNumbers(const Array<T>& values);

    template <class T>
    Array<T> readNumbers();

    Bytes buf;
    int readerIndex = 0;
    int writerIndex = 0;
};

}  // namespace hollin
