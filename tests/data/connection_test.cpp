/*
 * Drives real connections over the loopback against a Python peer, which is told through `ask`
 * what to serve and later reports whether its side of the exchange went well. The usual course of
 * a link test is to command the peer, connect, poll for events and packets until they arrive,
 * disconnect and ask for the outcome. Some tests do this from Lua, where scripts of one test share
 * the global `link`, and one does it from C++ to measure the bytes held unread. The last two tests
 * need no peer: they feed the unread-message queue and the frame cutter by hand.
 */
#include "base/format.h"
#include "data/frame_codec.h"
#include "data/port_manager.h"
#include "data/ua_connection.h"
#include "data/ua_segment.h"
#include "data/unread_messages.h"
#include "support/helpers.h"
#include "support/programs.h"
#include "support/script.h"

namespace hollin {
namespace {

// Members are built in the order of their declaration, and that order counts: the peer must run
// before its lines are read, and its first line is the listening port, its second the refusing
// one. The constructor body then hands both to the script as addresses.
class ThreadedConnection : public testing::Test {
protected:
    ThreadedConnection() {
        script.set("url", "socket://127.0.0.1:" + port);
        script.set("refusing", "127.0.0.1:" + refusingPort);
        // `await` takes nil and 0 as "nothing yet", since getNextEvent gives 0 when no event
        // waits, and raises an error after about 60 seconds so that a lost message cannot hang the
        // test. `open` replaces the global `link`, which later scripts of the same test go on
        // using.
        script.run(R"(
            function await(poll)
                local deadline = os.time() + 60
                repeat
                    local value = poll()
                    if value and value ~= 0 then return value end
                until os.time() > deadline
                error("nothing came")
            end
            function nextEvent(of) return await(function() return (of or link):getNextEvent() end) end
            function nextPacket() return await(function() return link:getNextPacket() end) end
            function open(address)
                link = UAConnection.New()
                link:connect(address)
                expect(nextEvent(), UAConnection.EVENT_CONNECT_SUCC)
            end
        )");
    }

    PythonPeer server{"game_peer"};
    const std::string port = server.readLine();
    const std::string refusingPort = server.readLine();
    Script script;
    LogRecorder log;
};

TEST_F(ThreadedConnection, HoldsAMaskedDialogueHoweverTheBytesAreCut) {
    for (const std::string cuts : {"singly", "coalesced", "random"}) {
        SCOPED_TRACE(cuts);
        server.ask("dialogue " + cuts);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the value would arrive
        // changed if it passed through a plain Lua number. The long string is 7 UTF-8 bytes
        // repeated 1000 times, 7000 bytes in all. sendPacket names no link and uses the one just
        // opened.
        script.run(R"(
            open(url .. "#")
            local greeting = UASegment.New(1)
            greeting:writeString("hello")
            greeting:writeLong(-9007199254740993LL)
            greeting:writeString(("长text"):rep(1000))
            greeting:sendPacket()
        )");
        server.ask("read");
        // Opcode and content are joined to check both at once: "50" is opcode 5 with an empty
        // body. -32762 is 0x8006 read as a signed 16-bit number. Sending one segment twice
        // requires that sending leaves its bytes unchanged. Two disconnects yield a single event 3
        // and then 0, and a send after them must raise no error.
        script.run(R"(
            local echo, zipped, first, second, last = nextPacket(), nextPacket(), nextPacket(), nextPacket(), nextPacket()
            expect(echo.opCode .. echo:readString(), "2hello")
            expect(echo:readLong(), 9223372036854775807LL)
            for _ = 1, 50 do expect(zipped:readString(), "中文😀") end
            expect(first.opCode + first:readFloat(), 0x4004 + 1.5)
            expect(second.opCode .. second.data:size(), "50")
            expect(last:getOpCode(), -32762)

            local twice = UASegment.New(7, "\1\2")
            link:sendRequest(twice)
            link:sendRequest(twice)
            link:disconnect()
            link:disconnect()
            link:sendRequest(twice)
            expect(link:getNextEvent() .. link:getNextEvent(), "30")
            expect(link:getNextPacket(), nil)
        )");
        EXPECT_EQ(server.ask("outcome"), "ok");
    }
    EXPECT_THAT(log.errors(), IsEmpty());
    EXPECT_THAT(log.messages(), Contains("wembly:disconnect:127.0.0.1:" + port));
}

TEST_F(ThreadedConnection, WithoutEncryptionLeavesOpcodesAndBodiesAlone) {
    server.ask("plain");
    // The first segment is sent before this script has opened a link, which must not raise an
    // error. The sum checks two things together: a first byte of 120 and a body of 700000 bytes,
    // whose size does not shrink as it is read.
    script.run(R"(
        UASegment.New(9):sendPacket()
        open(url)
        local large = nextPacket()
        expect(large.opCode, 0x4005)
        expect(large:readByte() + large.data:size(), 120 + 700000)
        link:sendRequest(UASegment.New(-1))
        link:disconnect()
    )");
    EXPECT_EQ(server.ask("outcome"), "ok");
}

TEST_F(ThreadedConnection, ReportsEachFaultAndConnectsAgain) {
    const struct {
        // Also the name of the peer's command, except for "refused", which never reaches the peer.
        std::string fault;
        // Part of a line that must be logged. The huge length is 200 MiB plus one byte; 7 is one
        // less than the 8 bytes that a frame's magic, length and opcode take up.
        std::string line;
        // Whole messages that arrive ahead of the fault and must still be readable after the link
        // has ended.
        int messagesBefore = 0;
    } cases[] = {
        {"refused", "wembly:connected "},
        {"closed-mid-frame", "wembly:disconnect:127.0.0.1"},
        {"reset", "wembly:recvproto error :,errorCode=ConnectionReset"},
        {"bad-magic", " ERROR wembly:recvproto error :Not Align offset=", 1},
        {"length-7", "error :bad frame length 7"},
        {"length-huge", "error :bad frame length 209715201"},
        {"bad-zip", "uncompress proto:bad zip archive"},
        {"short-key", "error :count=9"},
        {"short-batch", "error :count=3", 1},
        {"before-key", "error :the session key is absent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A recorder for each case, so that a line logged by an earlier fault cannot satisfy this
        // one.
        const LogRecorder lines;
        if (c.fault == "refused") {
            // A refused attempt gives event 2, whereas a link that was open and then failed gives
            // event 3.
            script.run("link = UAConnection.New(); link:connect(refusing .. '#'); expect(nextEvent(), 2)");
        } else {
            server.ask("fault " + c.fault);
            // Only the reset case has the client send something after opening; in the others the
            // peer's own bytes or its closing bring on the fault.
            script.run(concat("open(url .. '#'); if ", c.fault == "reset" ? "true" : "false",
                              " then link:sendRequest(UASegment.New(1)) end; expect(nextEvent(), 3)"));
            EXPECT_EQ(server.ask("outcome"), "ok");
        }
        // nextPacket raises an error if nothing comes, so this also proves that messages received
        // before the fault were kept.
        script.run(concat("assert(not link:isReady()); for _ = 1, ", c.messagesBefore, " do nextPacket() end"));

        server.ask("echo");
        // The same link object is used again, so nothing of the failed connection may linger in
        // it. In the second request "\0\6" is the two-byte length that readString expects before
        // the six letters of "masked".
        script.run(R"(
            link:connect(url)
            expect(nextEvent(), 1)
            link:sendRequest(UASegment.New(8))
            expect(nextPacket().opCode, 8)
            link:sendRequest(UASegment.New(9, "\0\6masked"))
            expect(nextPacket():readString(), "masked")
            link:disconnect()
            expect(link:getNextEvent() .. link:getNextEvent(), "30")
        )");
        EXPECT_EQ(server.ask("outcome"), "ok");
        EXPECT_THAT(lines.messages(), Contains(HasSubstr(c.line)));
    }
}

TEST_F(ThreadedConnection, ASlowReaderGetsAllThatWasSentBeforeTheDisconnect) {
    server.ask("slow_reader 400");
    // The 400 bodies of 50000 bytes make 20 MB, queued and followed at once by a disconnect while
    // the peer has yet to be told to read. Disconnecting must therefore neither wait for the
    // reader nor discard what is queued. Each body is filled with its number modulo 256, so
    // message 300 consists of bytes of value 44.
    script.run(R"(
        open(url)
        for number = 0, 399 do
            local message = UASegment.New(number)
            message:writeBytes(string.char(number % 256):rep(50000), 0, 50000)
            link:sendRequest(message)
        end
        link:disconnect()
    )");
    server.ask("read");
    EXPECT_EQ(server.ask("outcome"), "ok");
}

TEST_F(ThreadedConnection, OnlyOneLinkIsLiveAndAnAttemptOutlastsDisconnect) {
    // Asked twice because two connections are made below, one for each link.
    server.ask("echo");
    server.ask("echo");
    // An address without a colon or without a host is passed over quietly and leaves the live link
    // alone, while a host name or a bad port raises an error; 65536 is one above the highest port.
    // A valid second connect ends the first link with event 3. Disconnecting during the attempt
    // does not cancel it, so event 1 still comes.
    script.run(R"(
        open(url .. "#")
        local first = link
        for _, useless in ipairs({ "nowhere", ":80" }) do UAConnection.New():connect(useless) end
        assert(first:isReady())

        link = UAConnection.New()
        link:connect(url .. "#")
        link:disconnect()
        expect(nextEvent(first), 3)
        expect(nextEvent(), 1)
        expect(UAConnection.s_lastConn, link)

        fails("not an IPv4 address", link.connect, link, "localhost:80")
        fails("not an IPv4 address", link.connect, link, "127.0.0.1:65536")
        fails("http", link.connect, link, "127.0.0.1:http")
    )");
}

/// Takes what has come of a flood of numbered messages, checks that none is missing or out of place, and notes the most
/// that the unread ones held meanwhile.
class FloodReader {
public:
    // Keeps a reference, so the link must outlive the reader.
    explicit FloodReader(UAConnection& link) : link_(link) {}

    /// Takes messages until one is not of the flood, and gives that.
    UAConnection::Segment takeFlood() {
        for (;;) {
            UAConnection::Segment message = link_.getNextPacket();
            // Measured after the message has been taken, so its own bytes no longer count. An
            // empty queue is measured too.
            mostUnread = std::max(mostUnread, link_.unreadBytes());
            if (!message || message->opCode != floodOpcode) {
                return message;
            }
            const int number = message->readInt();
            const std::size_t size = message->getData().size();
            // `taken` is also the number expected next. After a gap it still goes up by one, so a
            // single lost message makes each later one fail as well.
            if (number != taken || size != floodSize || message->getData().getBuf()[size - 1] != number % 256) {
                ADD_FAILURE() << "message " << number << " of " << size << " bytes where " << taken << " belongs";
            }
            ++taken;
        }
    }

    static constexpr int floodOpcode = 1;
    // Together with the size below this makes 5000 * 16384 = 81,920,000 bytes.
    static constexpr int floodCount = 5000;
    static constexpr std::size_t floodSize = 16'384;

    int taken = 0;
    std::size_t mostUnread = 0;

private:
    UAConnection& link_;
};

TEST_F(ThreadedConnection, HoldsAFloodBackUntilASlowReaderHasCaughtUp) {
    // More than the bound and all that the system buffers on both sides, so that only a pause can hold it back.
    const std::string flood = concat("flood ", FloodReader::floodCount, " ", FloodReader::floodSize);
    // What the last read before a pause may bring on top of the bound: its own bytes and a frame that it completes.
    constexpr std::size_t mostUnread = UnreadMessages::defaultBound + (128 << 10);
    const auto link = std::make_shared<UAConnection>();
    // Events that come before the success are read and dropped, such as the end of the previous
    // connection, which the tests below leave unread.
    const auto connect = [&] {
        link->connect("127.0.0.1:" + port);
        runFramesUntil([&] { return link->getNextEvent() == UAConnection::EVENT_CONNECT_SUCC; });
    };

    server.ask(flood);
    connect();
    EXPECT_EQ(server.ask("stall"), "ok");
    // Nothing has been taken yet, so the count must have passed the bound for reading to pause.
    EXPECT_GT(link->unreadBytes(), UnreadMessages::defaultBound);
    FloodReader reader(*link);
    // Stops at a message that is not of the flood as well as at the full count, so a stray message
    // shows up as a wrong count rather than an endless wait.
    runFramesUntil([&] { return reader.takeFlood() || reader.taken == FloodReader::floodCount; });
    EXPECT_EQ(reader.taken, FloodReader::floodCount);
    EXPECT_LE(reader.mostUnread, mostUnread);
    link->disconnect();
    EXPECT_EQ(server.ask("outcome"), "ok");

    // A link that is held back still ends at once, and what had come stays for the next link, in front of its own.
    server.ask(flood);
    connect();
    EXPECT_EQ(server.ask("stall"), "ok");
    // Read before the disconnect, to be compared with what the next connection still finds.
    const std::size_t heldBack = link->unreadBytes();
    link->disconnect();
    EXPECT_EQ(server.ask("outcome"), "ok");
    server.ask("echo");
    connect();
    // Opcode 8 differs from the flood's 1, so takeFlood hands the echo back instead of counting
    // it.
    UASegment request(8);
    link->sendRequest(request);
    FloodReader rest(*link);
    UAConnection::Segment echo;
    // The message leaves the queue when it is returned, so the condition has to store it.
    runFramesUntil([&] { return (echo = rest.takeFlood()) != nullptr; });
    EXPECT_EQ(echo->opCode, 8);
    // Each message counts as its body plus a fixed overhead. Equality shows that the disconnect
    // lost none of the held messages and that none was added afterwards.
    EXPECT_EQ(rest.taken * (FloodReader::floodSize + UnreadMessages::messageOverhead), heldBack);
    EXPECT_LE(rest.mostUnread, mostUnread);
    link->disconnect();
    EXPECT_EQ(server.ask("outcome"), "ok");

    // A server that closes while it is held back is heard to have closed once every message before that is taken.
    server.ask(flood + " close");
    connect();
    EXPECT_EQ(server.ask("stall"), "ok");
    // The peer's closing must not be reported yet, because unread messages still stand before it.
    EXPECT_EQ(link->getNextEvent(), 0);
    FloodReader last(*link);
    runFramesUntil([&] { return last.takeFlood() || last.taken == FloodReader::floodCount; });
    EXPECT_EQ(last.taken, FloodReader::floodCount);
    runFramesUntil([&] { return link->getNextEvent() == UAConnection::EVENT_DISCONNECTED; });
    EXPECT_FALSE(link->getNextPacket());
    EXPECT_EQ(server.ask("outcome"), "ok");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(ThreadedConnection, ThePortFinderSeesListenersAndAvoidsThem) {
    const int listener = std::stoi(port);
    // The given port is included in the search: starting at the listener finds it, starting one
    // above leaves it out.
    EXPECT_THAT(PortManager::GetAllAvailableTCPPort(listener), Contains(listener));
    EXPECT_THAT(PortManager::GetAllAvailableTCPPort(listener + 1), Not(Contains(listener)));
    EXPECT_EQ(PortManager::firstPortBesides({}), 1001);
    // The used ports need not be sorted: 1001 and 1002 are taken, so 1003 is the first free one.
    EXPECT_EQ(PortManager::firstPortBesides(std::array{1002, 1004, 1001}), 1003);

    server.ask("echo");
    script.run("open(url)");
    // Capturing starts once the link is open, so the output holds just what the listing prints.
    testing::internal::CaptureStdout();
    PortManager::GetAllTCPConnect();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                HasSubstr("Local:127.0.0.1,Remote:127.0.0.1,State:Established\n"));
}

// Two empty messages must fit in 600 bytes and three must not, while two of 744 bytes must fit in
// 2000; the overhead per message therefore has to lie above 200 and at most at 256.
TEST(UnreadMessages, PauseAboveTheBoundAndResumeOnceWithinIt) {
    // "+" adds a message, "?" asks whether to pause, "-" takes the oldest: its opcode, "r" when reading resumes.
    const struct {
        std::size_t bound;
        int body;
        std::string steps;
        // In the first case two messages fit and three do not. With four queued, taking 0 leaves
        // three, still too many; taking 1 leaves two, so the "r" comes there. The third case never
        // asks whether to pause, and so no take reports a resume.
        std::string outcome;
    } cases[] = {
        {2'500, 744, "++?+?+---?", "more pause 0 1r 2 more "},
        {2'500, 744, "+++?-?+?--", "pause 0r more pause 1r 2 "},
        {2'500, 744, "+++---", "0 1 2 "},
        {2'000, 744, "++?-", "more 0 "},
        {600, 0, "+++?---", "pause 0r 1 2 "},
        {600, 0, "-?", "none more "},
    };
    for (const auto& c : cases) {
        UnreadMessages messages(c.bound);
        std::string outcome;
        std::int16_t opcode = 0;
        for (const char step : c.steps) {
            if (step == '+') {
                // Opcodes count up from 0, so the outcome shows the order in which messages leave.
                messages.push(std::make_shared<UASegment>(opcode++, Bytes::ofLength(c.body)));
            } else if (step == '?') {
                outcome += messages.shouldPause() ? "pause " : "more ";
            } else {
                const UnreadMessages::Taken taken = messages.pop();
                outcome += taken.message ? concat(taken.message->opCode, taken.resumesReading ? "r " : " ") : "none ";
            }
        }
        EXPECT_EQ(outcome, c.outcome) << c.steps;
    }
}

TEST(FrameCutter, GivesTheSameFramesForEveryReadSize) {
    // The length field counts the whole frame: 8 bytes of header alone, 11 with a body of three.
    // The last frame lacks its final byte and must never come out.
    const Bytes wire =
        fromHex("5541 00000008 0001  5544 0000000b fffe 010203  5541 00000009 0002 04  5541 00000008 00");
    for (std::size_t size = 1; size <= ByteView(wire).size(); ++size) {
        // A fresh cutter for each size, since it carries unfinished bytes from one read to the
        // next.
        FrameCutter cutter;
        std::string frames;
        for (ByteView rest = wire; !rest.empty();) {
            ByteView read = rest.first(std::min(size, rest.size()));
            rest = rest.subspan(read.size());
            // One read may complete several frames, so the cutter is asked until it has none left.
            // With a read of all 35 bytes the three frames come from a single read.
            while (const std::optional<Frame> frame = cutter.cut(read)) {
                frames += concat(frame->opcode, frame->isZipped ? "D" : "A", textOf(frame->body), " ");
            }
        }
        EXPECT_EQ(frames, "1A 65534D\1\2\3 2A\4 ") << size;
    }
}

}  // namespace
}  // namespace hollin
