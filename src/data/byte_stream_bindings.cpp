#include "binding/registry.h"
#include "data/byte_stream.h"

namespace hollin {
namespace {

void describeAppends(ClassBuilder<ByteStream> type) {
    type.function<&ByteStream::writeByte>("writeByte")
        .function<&ByteStream::writebool>("writebool")
        .function<&ByteStream::writeChar>("writeChar")
        .function<overload<int>(&ByteStream::writeShort)>("writeShort")
        .function<overload<int>(&ByteStream::writeInt)>("writeInt")
        .function<overload<std::int64_t>(&ByteStream::writeLong)>("writeLong")
        .function<&ByteStream::writeFloat>("writeFloat")
        .function<&ByteStream::writeVector2>("writeVector2")
        .function<&ByteStream::writeVector3>("writeVector3")
        .function<&ByteStream::writeString>("writeString")
        .function<&ByteStream::writeBigString>("writeBigString")
        .function<&ByteStream::writeKey>("writeKey")
        .function<refusingNil<&ByteStream::writeBytes>>("writeBytes")
        .function<&ByteStream::writeShorts>("writeShorts")
        .function<&ByteStream::writeInts>("writeInts")
        .function<&ByteStream::writeLongs>("writeLongs")
        .function<&ByteStream::writeStrings>("writeStrings")
        .function<overload<int>(&ByteStream::write)>("write")
        .function<refusingNil<overload<Bytes>(&ByteStream::write)>>("write")
        .function<refusingNil<overload<Bytes, int, int>(&ByteStream::write)>>("write")
        .function<refusingNil<&ByteStream::write2>>("write2");
}

void describeOverwrites(ClassBuilder<ByteStream> type) {
    type.function<overload<int, int>(&ByteStream::write)>("write")
        .function<overload<int, int>(&ByteStream::writeShort)>("writeShort")
        .function<overload<int, int>(&ByteStream::writeInt)>("writeInt")
        .function<overload<int, std::int64_t>(&ByteStream::writeLong)>("writeLong");
}

void describeReads(ClassBuilder<ByteStream> type) {
    type.function<&ByteStream::readByte>("readByte")
        .function<&ByteStream::readUnsignedByte>("readUnsignedByte")
        .function<&ByteStream::readbool>("readbool")
        .function<&ByteStream::readChar>("readChar")
        .function<&ByteStream::readShort>("readShort")
        .function<&ByteStream::readUnsignedShort>("readUnsignedShort")
        .function<&ByteStream::readInt>("readInt")
        .function<&ByteStream::readUnsignedInt>("readUnsignedInt")
        .function<&ByteStream::readLong>("readLong")
        .function<&ByteStream::readFloat>("readFloat")
        .function<&ByteStream::readVector2>("readVector2")
        .function<&ByteStream::readVector3>("readVector3")
        .function<&ByteStream::readString>("readString")
        .function<&ByteStream::readBigString>("readBigString")
        .function<&ByteStream::readKey>("readKey")
        .function<&ByteStream::readBytes>("readBytes")
        .function<&ByteStream::readBytes2>("readBytes2")
        .function<&ByteStream::readShorts>("readShorts")
        .function<&ByteStream::readInts>("readInts")
        .function<&ByteStream::readLongs>("readLongs")
        .function<&ByteStream::readStrings>("readStrings")
        .function<refusingNil<overload<const Bytes&>(&ByteStream::read)>>("read")
        .function<refusingNil<overload<const Bytes&, int, int>(&ByteStream::read)>>("read")
        .function<refusingNil<&ByteStream::read2>>("read2")
        .function<&ByteStream::skilBytes>("skilBytes");
}

}  // namespace

void describeByteStream(Registry& registry) {
    ClassBuilder<ByteStream> type = registry.object<ByteStream>("ByteStream");
    type.constructor<>()
        .constructor<int>()
        .function<[](Required<Bytes> bytes) { return std::make_shared<ByteStream>(std::move(bytes.value)); }>("New")
        .staticProperty<&ByteStream::DEFAULT_CAPACITY>("DEFAULT_CAPACITY")
        .function<refusingNil<&ByteStream::setBytes>>("setBytes")
        .function<&ByteStream::reset>("reset")
        .function<&ByteStream::resetReaderIndex>("resetReaderIndex")
        .function<&ByteStream::resetWriterIndex>("resetWriterIndex")
        .function<&ByteStream::getReaderIndex>("getReaderIndex")
        .function<&ByteStream::getWriterIndex>("getWriterIndex")
        .function<&ByteStream::setReaderIndex>("setReaderIndex")
        .function<&ByteStream::setWriterIndex>("setWriterIndex")
        .function<&ByteStream::size>("size")
        .function<&ByteStream::isReadable>("isReadable")
        .function<&ByteStream::checkReadable>("checkReadable")
        .function<&ByteStream::expand>("expand")
        .function<&ByteStream::toArray>("toArray")
        .function<&ByteStream::getBuf>("getBuf")
        .function<refusingNil<&ByteStream::sortArray>>("sortArray");
    describeAppends(type);
    describeOverwrites(type);
    describeReads(type);
}

}  // namespace hollin
