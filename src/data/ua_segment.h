#pragma once

#include <atomic>

#include "data/array_holders.h"
#include "data/byte_stream.h"

namespace hollin {

/// XORs the first `count` bytes, or all when there are fewer, with the key repeated. The same call undoes it. An empty
/// key is an error when there is anything to mask.
void maskWith(ByteView key, std::span<std::uint8_t> bytes, std::int64_t count);

/// One message to or from the game server: an opcode and a body. One thread at a time may use it.
class UASegment final : public AnyObject {
public:
    /// The most bytes that a blob, or a body that is masked or copied out, may have.
    static constexpr int largestBody = 40'000'000;

    explicit UASegment(std::int16_t code, bool /*ignored*/ = false)
        : data(std::make_shared<ByteStream>()), opCode(code) {}

    /// Adopts the array, all of it readable.
    UASegment(std::int16_t code, Bytes body) : data(std::make_shared<ByteStream>(std::move(body))), opCode(code) {}

    /// A text of more than 4,096 bytes is zipped, in a form that only the server reads. Only the server writes the
    /// UTF-16 form that `readString` also takes.
    void writeString(std::string_view text);
    std::string readString();
    void writeStrings(const Texts& texts);
    std::shared_ptr<StringArray> readStrings();

    /// Bytes behind a 32-bit count.
    Bytes getBytes();
    std::shared_ptr<ByteArray> readBytes() { return std::make_shared<ByteArray>(getData().readBytes2()); }
    Bytes readBytes2() { return getData().readBytes(); }
    void writeBytes(const ByteArray& bytes) { getData().writeBytes(bytes.data); }
    void writeBytes(const Bytes& bytes, int offset, int length);

    void writeByte(int value) { getData().writeByte(value); }
    void writeBoolean(bool value) { getData().writebool(value); }
    void writeShort(int value) { getData().writeShort(value); }
    void writeInt(int value) { getData().writeInt(value); }
    void writeLong(std::int64_t value) { getData().writeLong(value); }
    void writeFloat(float value) { getData().writeFloat(value); }
    void writeVector3(float x, float y, float z) { getData().writeVector3({x, y, z}); }

    std::uint8_t readByte() { return getData().readByte(); }
    int readUnsignedByte() { return readByte(); }
    bool readBoolean() { return getData().readbool(); }
    std::int16_t readShort() { return getData().readShort(); }
    int readUnsignedShort() { return getData().readUnsignedShort(); }
    int readInt() { return getData().readInt(); }
    std::int64_t readLong() { return getData().readLong(); }
    double readLongVal() { return static_cast<double>(readLong()); }
    float readFloat() { return getData().readFloat(); }
    Vector3 readVector3() { return getData().readVector3(); }

    /// Elements behind a 16-bit count. Only `writeLongs` takes a null array, as the stream's own writers do.
    void writeShorts(const Array<std::int16_t>& values);
    void writeInts(const IntArray& values);
    void writeFloats(const Array<float>& values);
    void writeLongs(const Array<std::int64_t>& values) { getData().writeLongs(values); }
    std::shared_ptr<ShortArray> readShorts() { return std::make_shared<ShortArray>(getData().readShorts()); }
    std::shared_ptr<IntArray> readInts() { return std::make_shared<IntArray>(getData().readInts()); }
    std::shared_ptr<FloatArray> readFloats();
    Array<std::int64_t> readLongs() { return getData().readLongs(); }

    std::int16_t getOpCode() const { return opCode; }
    void setHandled(bool value = true) { handled = value; }
    bool isHandled() const { return handled; }
    ByteStream& getData() const { return required(data, "the message's body"); }
    std::size_t payloadBytes() const override { return data ? data->payloadBytes() : 0; }

    /// Rewinds a received body. In any other, the stream's spare room becomes readable too.
    void reset() { getData().reset(); }

    /// A copy of the body, which leaves nothing to read.
    Bytes getDataIntoBytes();

    /// Does a `reset`, then appends the bytes.
    void setDataFromBytes(const Bytes& bytes);

    /// Masks the first `encryptLen` bytes for sending, once, however often it is called.
    void encrypt(const Bytes& key, int encryptLen);

    /// Unmasks a received body and rewinds it.
    void dencrypt(const Bytes& key, int encryptLen);

    /// Sends it over `UAConnection::s_lastConn`, if there is one.
    void sendPacket();

    /// Real seconds.
    static float TimeSinceStart();

    static inline std::atomic<std::int64_t> cur_sid = 0;

    std::int64_t id = cur_sid++;
    std::shared_ptr<ByteStream> data;
    std::int16_t opCode;
    int seiral = 0;
    bool handled = false;
    bool isEncrypted = false;

private:
    void checkBodySize() const;
};

}  // namespace hollin
