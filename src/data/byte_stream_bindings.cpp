#include "binding/registry.h"
#include "data/byte_stream.h"

namespace hollin {
namespace {

void describeAppends(ClassBuilder<ByteStream> type) {
    type.function<&ByteStream::writeByte>("writeByte", "value")
        .function<&ByteStream::writebool>("writebool", "value")
        .function<&ByteStream::writeChar>("writeChar", "value")
        .function<overload<int>(&ByteStream::writeShort)>("writeShort", "value")
        .function<overload<int>(&ByteStream::writeInt)>("writeInt", "value")
        .function<overload<std::int64_t>(&ByteStream::writeLong)>("writeLong", "value")
        .function<&ByteStream::writeFloat>("writeFloat", "value")
        .function<&ByteStream::writeVector2>("writeVector2", "value")
        .function<&ByteStream::writeVector3>("writeVector3", "value")
        .function<&ByteStream::writeString>("writeString", "text")
        .function<&ByteStream::writeBigString>("writeBigString", "text")
        .function<&ByteStream::writeKey>("writeKey", "text")
        .function<refusingNil<&ByteStream::writeBytes>>("writeBytes", "bytes")
        .function<&ByteStream::writeShorts>("writeShorts", "values")
        .function<&ByteStream::writeInts>("writeInts", "values")
        .function<&ByteStream::writeLongs>("writeLongs", "values")
        .function<&ByteStream::writeStrings>("writeStrings", "texts")
        .function<overload<int>(&ByteStream::write)>("write", "value")
        .function<refusingNil<overload<Bytes>(&ByteStream::write)>>("write", "bytes")
        .function<refusingNil<overload<Bytes, int, int>(&ByteStream::write)>>("write", "bytes, off, len")
        .function<refusingNil<&ByteStream::write2>>("write2", "bytes, off, len");
}

void describeOverwrites(ClassBuilder<ByteStream> type) {
    type.function<overload<int, int>(&ByteStream::write)>("write", "index, value")
        .function<overload<int, int>(&ByteStream::writeShort)>("writeShort", "index, value")
        .function<overload<int, int>(&ByteStream::writeInt)>("writeInt", "index, value")
        .function<overload<int, std::int64_t>(&ByteStream::writeLong)>("writeLong", "index, value");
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
        .function<refusingNil<overload<const Bytes&>(&ByteStream::read)>>("read", "target")
        .function<refusingNil<overload<const Bytes&, int, int>(&ByteStream::read)>>("read", "target, off, len")
        .function<refusingNil<&ByteStream::read2>>("read2", "target")
        .function<&ByteStream::skilBytes>("skilBytes", "n");
}

}  // namespace

void describeByteStream(Registry& registry) {
    ClassBuilder<ByteStream> type = registry.object<ByteStream>("ByteStream");
    type.constructor<>()
        .constructor<int>("capacity")
        .function<[](Required<Bytes> bytes) { return std::make_shared<ByteStream>(std::move(bytes.value)); }>("New",
                                                                                                              "bytes")
        .staticProperty<&ByteStream::DEFAULT_CAPACITY>("DEFAULT_CAPACITY")
        .function<refusingNil<&ByteStream::setBytes>>("setBytes", "bytes")
        .function<&ByteStream::reset>("reset")
        .function<&ByteStream::resetReaderIndex>("resetReaderIndex")
        .function<&ByteStream::resetWriterIndex>("resetWriterIndex")
        .function<&ByteStream::getReaderIndex>("getReaderIndex")
        .function<&ByteStream::getWriterIndex>("getWriterIndex")
        .function<&ByteStream::setReaderIndex>("setReaderIndex", "index")
        .function<&ByteStream::setWriterIndex>("setWriterIndex", "index")
        .function<&ByteStream::size>("size")
        .function<&ByteStream::isReadable>("isReadable")
        .function<&ByteStream::checkReadable>("checkReadable", "count")
        .function<&ByteStream::expand>("expand", "count")
        .function<&ByteStream::toArray>("toArray")
        .function<&ByteStream::getBuf>("getBuf")
        .function<refusingNil<&ByteStream::sortArray>>("sortArray", "bytes");
    describeAppends(type);
    describeOverwrites(type);
    describeReads(type);
}

}  // namespace hollin
