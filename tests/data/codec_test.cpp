/*
 * Checks the binary format shared with the server side, first in ByteStream, then in UASegment,
 * which wraps a stream in its data field, and at last the small value holders for scripts. Tables
 * pair each write with its exact bytes and with the read that must take them back. Refused calls
 * are checked for their message and for what they leave behind: the reader position or an
 * unchanged size. Counts stand in front of the data they cover, so many tests are about counts
 * that are too large, negative or longer than the input.
 */
#include "base/format.h"
#include "base/text.h"
#include "data/byte_stream.h"
#include "data/ua_segment.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

TEST(ByteStream, WritesAndReadsEachFormAsTheWireHasIt) {
    // Numbers go out with the highest byte first. A key has one byte for its length and then the
    // low byte of each character: 中 is 0x4E2D and leaves 2d, while e9 reads back as "?". A byte
    // that is not UTF-8 reads as the replacement character. A write at a position overwrites in
    // place and does not move the end, so bcde becomes 62 01 02 65.
    const struct {
        const char* write;
        const char* hex;
        const char* check;
    } cases[] = {
        {"writeByte(0x1FE)", "fe", "expect(s:readByte(), 254)"},
        {"writebool(true)", "01", "expect(s:readbool(), true)"},
        {"writeChar(0x4E2D)", "4e2d", "expect(s:readChar(), 0x4E2D)"},
        {"writeShort(-2)", "fffe",
         "expect(s:readShort(), -2) s:setReaderIndex(0) expect(s:readUnsignedShort(), 65534)"},
        {"writeInt(-1)", "ffffffff", "expect(s:readUnsignedInt(), 4294967295LL)"},
        {"writeLong(-9007199254740993LL)", "ffdfffffffffffff", "expect(s:readLong(), -9007199254740993LL)"},
        {"writeVector2(Vector2.New(1, -2))", "3f800000 c0000000", "expect(s:readVector2(), Vector2.New(1, -2))"},
        {"writeString(nil)", "0000", "expect(s:readString(), '')"},
        {"writeString('中')", "0003 e4b8ad", "expect(s:readString(), '中')"},
        {"write('\\0\\1\\255')", "0001 ff", "expect(s:readString(), '\\239\\191\\189')"},
        {"writeBigString('ab')", "00000002 6162", "expect(s:readBigString(), 'ab')"},
        {"writeKey('aé中')", "03 61e92d", "expect(s:readKey(), 'a?-')"},
        {"writeBytes({-1, 2})", "00000002 ff02", "expect(s:readBytes2()[0], -1)"},
        {"writeShorts(nil)", "0000", "expect(s:readShorts().Length, 0)"},
        {"writeInts({1, -2})", "0002 00000001 fffffffe", "expect(s:readInts()[1], -2)"},
        {"writeLongs({3})", "0001 0000000000000003", "expect(s:readLongs()[0], 3LL)"},
        {"writeStrings({'', 'a'})", "0002 0000 000161", "local t = s:readStrings() assert(not t[0] and t[1] == 'a')"},
        {"write('abcdef', 1, 4) s:writeShort(1, 0x0102)", "62010265", "expect(s:readInt(), 0x62010265)"},
    };
    Script script;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        const auto stream = std::make_shared<ByteStream>();
        // The script shares this stream, so the bytes it writes can be compared here before the
        // second chunk reads them.
        script.set("s", stream);
        script.run(concat("s:", c.write));
        // The expected text goes through fromHex and back, which removes the spaces that separate
        // its fields.
        EXPECT_EQ(toHex(stream->toArray()), toHex(fromHex(c.hex)));
        // Nothing may be left to read, so each reader must take exactly what its writer put in.
        script.run(concat(c.check, " assert(not s:isReadable())"));
    }
}

TEST(ByteStream, RefusesShortInputAndSaysHowMuchItWanted) {
    // The last column is the reader position after the failure. An int is checked as a whole and
    // takes nothing, whereas a float takes the two bytes that are there before it misses the
    // third. In "000541" the count 5 is consumed, and then only one byte is left to fill it.
    const struct {
        const char* hex;
        void (*read)(ByteStream&);
        const char* error;
        int consumed;
    } cases[] = {
        {"0001", [](ByteStream& s) { s.readInt(); }, "count=4", 0},
        {"0001", [](ByteStream& s) { s.readFloat(); }, "count=1", 2},
        {"000541", [](ByteStream& s) { s.readString(); }, "count=5", 2},
        {"7fffffff", [](ByteStream& s) { s.readBytes(); }, "count=2147483647", 4},
        {"ffffffff", [](ByteStream& s) { s.readBigString(); }, "count=-1", 4},
        {"8000", [](ByteStream& s) { s.readInts(); }, "len=-32768", 2},
        {"0001", [](ByteStream& s) { s.skilBytes(-1); }, "count=-1", 0},
        {"0001", [](ByteStream& s) { s.setReaderIndex(3); }, "readerIndex=3", 0},
        {"000102030405", [](ByteStream& s) { s.writeInt(4, 0); }, "index=4", 0},
    };
    for (const auto& c : cases) {
        ByteStream stream(fromHex(c.hex));
        EXPECT_EQ(errorOf([&] { c.read(stream); }), c.error) << c.hex;
        EXPECT_EQ(stream.getReaderIndex(), c.consumed) << c.error;
    }
}

TEST(ByteStream, GrowsPastItsNeedAndSurvivesWildPositions) {
    // The buffer grows to twice the need: (10 + 4) * 2 = 28, and later (100 + 1) * 2 = 202.
    // Writing the stream's own buffer must survive that growth; the copy starts at 14, so index 15
    // holds the "b", 98. A writer position past the buffer is accepted, and only calls that would
    // touch missing bytes fail. The next write then makes room, except at positions no buffer can
    // reach.
    Script().run(R"(
        local s = ByteStream.New()
        s:write("abc")
        s:reset()
        expect(s:size(), 10)
        s:writeInt(1)
        expect(s:getBuf().Length, 28)
        s:write(s:getBuf())
        expect(s:getBuf()[15], 98)

        s:setWriterIndex(100)
        fails("out of range", s.toArray, s)
        fails("out of range", s.skilBytes, s, 90)
        fails("index=90", s.writeInt, s, 90, 1)
        s:writeByte(7)
        expect(s:getBuf().Length + s:toArray()[100], 202 + 7)
        fails("out of range", s.write, s, "abc", 2, 2)
        fails("out of range", s.read, s, "abc", -1, 1)
        for _, wild in ipairs({ -1, 2147483647 }) do
            s:setWriterIndex(wild)
            fails("index=" .. wild, s.writeByte, s, 1)
        end
        fails("len=2147483647", ByteStream.New, 2147483647)
    )");
}

TEST(ByteStream, ACountedWriterRefusesWhatItsCountCannotHold) {
    // Each limit is the largest value of its count: 65535 for texts, 255 for keys and 32767 for
    // the signed array counts. The refusal comes before the first byte, even in a list whose first
    // text would fit, so both sizes are still 0 afterwards. Otherwise a half-written message could
    // be sent.
    Script().run(R"(
        local many = IntArray.New(32768)
        local s, segment = ByteStream.New(), UASegment.New(1)
        fails("len=65536", s.writeString, s, ("x"):rep(65536))
        fails("len=65536", s.writeStrings, s, { "a", ("x"):rep(65536) })
        fails("len=256", s.writeKey, s, ("x"):rep(256))
        fails("len=32768", s.writeInts, s, many.data)
        fails("len=32768", segment.writeInts, segment, many)
        fails("len=32768", segment.writeFloats, segment, FloatArray.New(32768).data)
        fails("string[] expected, got an array with nil in it", segment.writeStrings, segment, StringArray.New(1).data)
        for _, write in ipairs({ "writeString", "writeStrings", "writeShorts", "writeFloats", "setDataFromBytes" }) do
            fails("expected, got nil", segment[write], segment, nil)
        end
        fails("out of range", segment.writeBytes, segment, "abc", 1, 3)
        expect(s:size() + segment.data:size(), 0)
        s:writeString(("x"):rep(65535))
        expect(#s:readString(), 65535)
    )");
}

TEST(ByteStream, TakesANilArrayOnlyWhereItsWritersMakeAnEmptyOne) {
    // Each nil array here is written as a two-byte count of zero, four in the stream and one in
    // the segment, which makes 10 bytes. The refused calls add nothing, so the stream stays at 8.
    Script().run(R"(
        local s, segment = ByteStream.New(), UASegment.New(1)
        for _, write in ipairs({ "writeShorts", "writeInts", "writeLongs", "writeStrings" }) do
            s[write](s, nil)
        end
        segment:writeLongs(nil)
        expect(s:size() + segment.data:size(), 4 * 2 + 2)
        for _, use in ipairs({ "setBytes", "writeBytes", "read2", "sortArray" }) do
            fails("byte[] expected, got nil", s[use], s, nil)
        end
        fails("byte[] expected, got nil", s.write2, s, nil, 0, 0)
        fails("invalid arguments to method: ByteStream.read", s.read, s, nil)
        fails("invalid arguments to method: ByteStream.New", ByteStream.New, nil)
        expect(s:size(), 8)
    )");
}

TEST(UASegment, ZipsATextOnlyBeyond4096Bytes) {
    UASegment segment(1);
    segment.writeString(std::string(4096, 'x'));
    segment.writeString(std::string(4097, 'x'));
    EXPECT_EQ(segment.readString().size(), 4096u);
    // The longer text has 0xFFFF where its length would stand, followed by a counted block of
    // bytes. That block starts with PK, the signature of a zip archive. The first text must be
    // read before it, as both share one reader.
    EXPECT_EQ(segment.readUnsignedShort(), 0xFFFF);
    EXPECT_TRUE(textOf(segment.getBytes()).starts_with("PK"));
}

TEST(UASegment, MasksOnceAndChecksItsCounts) {
    // The key repeats over the first 3 bytes by exclusive or: 01 02 03 04 with 10 20 10 gives 11
    // 22 13 04, and the same step undoes it. The four bytes 2, 98, 90, 1 form the count 40000001,
    // which is refused before any data is looked for. In the list of strings the top bit of a
    // length marks UTF-16 text, so 0x8002 announces two bytes, 0x0041, which is "A".
    Script().run(R"(
        local segment = UASegment.New(1, "\1\2\3\4")
        fails("the session key is absent", segment.encrypt, segment, nil, 0)
        fails("key is empty", segment.encrypt, segment, "", 1)
        segment:encrypt("\16\32", 3)
        segment:encrypt("\16\32", 3)
        -- A segment is masked once, however often it is sent, and then ignores the key, even a missing one.
        segment:encrypt(nil, 3)
        expect(segment:readInt(), 0x11221304)
        fails("the session key is absent", segment.dencrypt, segment, nil, 0)
        segment:dencrypt("\16\32", 3)
        expect(segment:readInt(), 0x01020304)
        segment:reset()
        expect(segment:getDataIntoBytes().Length, 4)
        assert(not segment.data:isReadable())

        local fresh = UASegment.New(2, true)
        fresh:setDataFromBytes("ab")
        expect(fresh.data:size(), 12)
        expect(fresh.id, segment.id + 1)
        fails("len=40000001", segment.getBytes, UASegment.New(1, "\2\98\90\1"))
        fails("len=-1", segment.readStrings, UASegment.New(1, "\255\255"))
        expect(UASegment.New(1, "\0\2\0\0\128\2\0\65"):readStrings()[1], "A")
        expect(UASegment.New(1, "\0\1\63\128\0\0"):readFloats()[0], 1)
        fresh.data:setWriterIndex(40000001)
        fails("dlen=40000001", fresh.encrypt, fresh, "k", 1)
    )");
}

TEST(ValueHolders, ServeScriptsWithArraysTextAndBits) {
    const LogRecorder log;
    // Bytes are signed, so 255 is stored as -1, and the length 2 plus -1 gives 1. Shifts work on
    // 32 bits and count modulo 32, so a shift by 33 doubles. In format, %.2f belongs to the
    // placeholder directly before it and is plain text anywhere else. A fraction loses trailing
    // zeros, as 2.5 shows, but the whole number 7 becomes 7.00.
    Script().run(R"(
        local bytes, unset = ByteArray.New(2), IntArray.New()
        bytes[1] = 255
        expect(bytes:length() + bytes.data[1], 1)
        fails("out of range", function() return bytes[2] end)
        fails("absent", unset.length, unset)
        expect(StringBuffer.New(0):append("a"):appendInt(-5):toString(), "a-5")
        expect(table.concat({ BitOp.rshift(-8, 1), BitOp.lshift(1, 33), BitOp.bnot(0), BitOp.band(0xFFFFFFFF, 6) }), "-42-16")

        local format = StringBuffer.format
        expect(format("{0}%.2f and {1}%.2f", 1.005, 2.5), "1.01 and 2.5")
        expect(format("{0} {1}%.2f", "a", 7), "a 7.00")
        expect(format("{0}%.2f{1}", nil, true), "0.00True")
        expect(format("%.2f{0}", 1), "%.2f1")
        expect(format("{0}%.2f", "abc"), "abc")
        -- All values at once, as one sequence; nil and a vector stay single values.
        expect(format("{0}%.2f|{1}", { 3.14159, "x" }), "3.14|x")
        expect(format("{1}{0}", { "a", 7 }), "7a")
        expect(format("{0}%.2f", nil), "0.00")
        expect(format("<{0}>", Vector3.New(1, 2, 3)), "<" .. tostring(Vector3.New(1, 2, 3)) .. ">")
        assert(not pcall(format, "{1}", 1))
    )");
    // Only the text "abc" under a number format is logged, and it is still printed unchanged. A
    // nil in the same place counts as 0 and logs nothing.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("abc")));
}

}  // namespace
}  // namespace hollin
