/*
 * Registers UASegment and UAConnection, with their constructors, properties, functions and notes,
 * under the names that callers will use. describeConnection is the way in: it has the segment
 * described first, and that in turn is split into writes and reads. Most entries point straight at
 * a member. The small free functions serve where the binding has to differ from the member, for
 * instance to refuse nil through Required before the segment is touched.
 */
#include "binding/registry.h"
#include "data/ua_connection.h"
#include "data/ua_segment.h"

namespace hollin {
namespace {

/// The encoder knows no absent text or array, so nil is refused before the call. `writeLongs` takes a null array as
/// the stream does.
void writeString(UASegment& self, Required<std::string> text) {
    self.writeString(text.value);
}

void writeStrings(UASegment& self, Required<Texts> texts) {
    self.writeStrings(texts.value);
}

// Serves the form with three arguments only; the form with one is bound to the member itself. The
// offset and length are passed on as they come, so any check of them is up to the segment.
void writeBytes(UASegment& self, Required<Bytes> bytes, int offset, int length) {
    self.writeBytes(bytes.value, offset, length);
}

void writeShorts(UASegment& self, Required<Array<std::int16_t>> values) {
    self.writeShorts(values.value);
}

void writeFloats(UASegment& self, Required<Array<float>> values) {
    self.writeFloats(values.value);
}

void setDataFromBytes(UASegment& self, Required<Bytes> bytes) {
    self.setDataFromBytes(bytes.value);
}

/// Masking refuses a missing key itself, naming the session key, and only where it would mask: a segment that is
/// masked already ignores the key that it is given, nil too.
using SessionKey = RequiredByCall<Bytes>;

// The key is unwrapped but not tested here, so that a segment masked already can still be given
// nil.
void encrypt(UASegment& self, SessionKey key, int encryptLen) {
    self.encrypt(key.value, encryptLen);
}

void dencrypt(UASegment& self, SessionKey key, int encryptLen) {
    self.dencrypt(key.value, encryptLen);
}

// The builder comes by value and nothing is handed back, so whatever is registered has to reach
// the registry through this copy. The name writeBytes is registered twice, and the two forms
// differ in their number of arguments. Where a member has overloads, `overload` picks one by its
// parameter types, since the name alone would be ambiguous.
void describeWrites(ClassBuilder<UASegment> type) {
    type.function<&writeString>("writeString", "text")
        .function<&writeStrings>("writeStrings", "texts")
        .function<overload<const ByteArray&>(&UASegment::writeBytes)>("writeBytes", "bytes")
        .function<&writeBytes>("writeBytes", "bytes, off, length")
        .function<&UASegment::writeByte>("writeByte", "value")
        .function<&UASegment::writeBoolean>("writeBoolean", "value")
        .function<&UASegment::writeShort>("writeShort", "value")
        .function<&UASegment::writeInt>("writeInt", "value")
        .function<&UASegment::writeLong>("writeLong", "value")
        .function<&UASegment::writeFloat>("writeFloat", "value")
        .function<&UASegment::writeVector3>("writeVector3", "x, y, z")
        .function<&writeShorts>("writeShorts", "values")
        .function<&UASegment::writeInts>("writeInts", "values")
        .function<&writeFloats>("writeFloats", "values")
        .function<&UASegment::writeLongs>("writeLongs", "values");
}

// Reads are bound directly to the members: they take nothing but the segment, so there is no
// argument that would need a nil check. A new read that takes an array or a text would need a
// wrapper like those of the writes.
void describeReads(ClassBuilder<UASegment> type) {
    type.function<&UASegment::readString>("readString")
        .function<&UASegment::readStrings>("readStrings")
        .function<&UASegment::getBytes>("getBytes")
        .function<&UASegment::readBytes>("readBytes")
        .function<&UASegment::readByte>("readByte")
        .function<&UASegment::readUnsignedByte>("readUnsignedByte")
        .function<&UASegment::readBoolean>("readBoolean")
        .function<&UASegment::readShort>("readShort")
        .function<&UASegment::readUnsignedShort>("readUnsignedShort")
        .function<&UASegment::readInt>("readInt")
        .function<&UASegment::readLong>("readLong")
        .function<&UASegment::readLongVal>("readLongVal")
        .function<&UASegment::readFloat>("readFloat")
        .function<&UASegment::readVector3>("readVector3")
        .function<&UASegment::readShorts>("readShorts")
        .function<&UASegment::readInts>("readInts")
        .function<&UASegment::readFloats>("readFloats")
        .function<&UASegment::readLongs>("readLongs");
}

// Looks the static member up on each call, so a caller sees the current value and not the one from
// the time of registration.
std::int64_t nextSegmentId() {
    return UASegment::cur_sid;
}

// The value belongs to the class, so an assignment through any caller holds for the whole process
// and not for one segment.
void setNextSegmentId(std::int64_t id) {
    UASegment::cur_sid = id;
}

// In these chains `defaults` and `note` belong to the entry just before them, so an entry must not
// be put in between. Thus setHandled without an argument passes true, and the note about masking
// once goes with encrypt. getOpCode is registered under two names, of which `type` is one.
void describeSegment(Registry& registry) {
    ClassBuilder<UASegment> type = registry.object<UASegment>("UASegment");
    type.constructor<std::int16_t>("opCode")
        .constructor<std::int16_t, bool>("opCode, flag")
        .function<[](std::int16_t code, Required<Bytes> body) {
            // The wrapper is this function's own, so its bytes can be moved on. Required has
            // already refused nil by the time this runs.
            return std::make_shared<UASegment>(code, std::move(body.value));
        }>("New", "opCode, body")
        .staticProperty<&nextSegmentId, &setNextSegmentId>("cur_sid")
        .property<&UASegment::id>("id")
        .property<&UASegment::data>("data")
        .property<&UASegment::opCode>("opCode")
        .property<&UASegment::seiral>("seiral")
        .property<&UASegment::handled>("handled")
        .property<&UASegment::isEncrypted>("isEncrypted")
        .function<&UASegment::getOpCode>("type")
        .function<&UASegment::getOpCode>("getOpCode")
        .function<&UASegment::setHandled>("setHandled", "value")
        .defaults(true)
        .function<&UASegment::isHandled>("isHandled")
        .function<&UASegment::getData>("getData")
        .function<&UASegment::reset>("reset")
        .function<&UASegment::getDataIntoBytes>("getDataIntoBytes")
        .function<&setDataFromBytes>("setDataFromBytes", "bytes")
        .function<&encrypt>("encrypt", "key, encryptLen")
        .note("Masks once: a segment that is masked already keeps its bytes, whatever the key.")
        .function<&dencrypt>("dencrypt", "key, encryptLen")
        .function<&UASegment::sendPacket>("sendPacket");
    // Each name is registered in two forms: one without arguments, for a call on the class, and
    // one that takes a segment and ignores it, for a call on an object. All four lead to the same
    // static function.
    for (const char* name : {"TimeSinceStart", "MicroSecond"}) {
        type.function<&UASegment::TimeSinceStart>(name);
        type.function<[](UASegment&) { return UASegment::TimeSinceStart(); }>(name);
    }
    describeWrites(type);
    describeReads(type);
}

// Stands behind the useEncryption property together with the setter below. Both work on the one
// connection they are given, unlike the static properties here.
bool usesEncryption(UAConnection& self) {
    return self.useEncryption;
}

void setUseEncryption(UAConnection& self, bool value) {
    self.useEncryption = value;
}

}  // namespace

// The segment comes first, as sendRequest and addSegment take one. `overload<>` selects the
// disconnect that has no parameters. Assigning s_lastConn goes through setLastConn instead of
// writing the member directly. Packets and events are fetched by separate calls, and each note
// must stay right behind the entry that it explains.
void describeConnection(Registry& registry) {
    describeSegment(registry);
    registry.object<UAConnection>("UAConnection")
        .constructor<>()
        .constant("EVENT_CONNECT_SUCC", UAConnection::EVENT_CONNECT_SUCC)
        .constant("EVENT_CONNECT_FAILED", UAConnection::EVENT_CONNECT_FAILED)
        .constant("EVENT_DISCONNECTED", UAConnection::EVENT_DISCONNECTED)
        .constant("EVENT_RECONNECTED_SUCC", UAConnection::EVENT_RECONNECTED_SUCC)
        .note("Reserved: `getNextEvent` never gives it.")
        .constant("EVENT_RECONNECTED_EXPIRED", UAConnection::EVENT_RECONNECTED_EXPIRED)
        .note("Reserved: `getNextEvent` never gives it.")
        .staticProperty<&UAConnection::s_lastConn, &UAConnection::setLastConn>("s_lastConn")
        .property<&usesEncryption, &setUseEncryption>("useEncryption")
        .property<&UAConnection::id>("id")
        .function<&UAConnection::connect>("connect", "url")
        .function<&UAConnection::isReady>("isReady")
        .function<overload<>(&UAConnection::disconnect)>("disconnect")
        .function<&UAConnection::getNextPacket>("getNextPacket")
        .note(
            "The oldest message not taken yet, or nil. While those not taken hold more than 16 MiB, the server is held "
            "back.")
        .function<&UAConnection::getNextEvent>("getNextEvent")
        .note(
            "The oldest event not taken yet, or 0 when there is none: 1 connected, 2 the connection failed, 3 "
            "disconnected.")
        .function<&UAConnection::sendRequest>("sendRequest", "segment")
        .function<&UAConnection::addSegment>("addSegment", "segment");
}

}  // namespace hollin
