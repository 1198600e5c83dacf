/*
 * Logs through the real capture classes into a scratch folder and reads the HTML back, then does
 * the same over sockets with a peer process or with both ends in this process. Most records carry
 * their number between two "@", so one comparison of number lists shows loss, doubling and order
 * at once. Starting the log by GetInstance also tidies old files and opens the remote link, so a
 * test plants its files or sets its host and device facts before that call. Network tests run
 * frames until a condition holds, since links and records move along with the frames.
 */
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numeric>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "diagnostics/capture/html_log.h"
#include "diagnostics/capture/log_cat.h"
#include "diagnostics/capture/log_cleanup.h"
#include "diagnostics/link/tcp_connect.h"
#include "diagnostics/link/udp_connect.h"
#include "engine/host/application.h"
#include "engine/host/device.h"
#include "support/helpers.h"
#include "support/programs.h"

namespace hollin {
namespace {

using CS_Util::C_LogTxtSave;
using testing::EndsWith;
using testing::SizeIs;
using testing::StartsWith;
using Link = C_TcpConnectT2L4;

std::string allHtml() {
    std::string html;
    for (const std::string& name : listFiles(scratchPath("logList"), Depth::Recursive)) {
        html += readTextFile(scratchPath("logList/" + name));
    }
    return html;
}

/// The numbers that stand between two "@", in their order.
std::vector<int> markedNumbers(std::string_view text) {
    // Splitting at "@" leaves the marked parts at the odd indexes: "@7@ and @8@" gives "", "7", "
    // and ", "8", "". A text with a stray "@" would shift every number after it.
    const std::vector<std::string> parts = split(text, "@");
    std::vector<int> numbers;
    for (std::size_t index = 1; index < parts.size(); index += 2) {
        numbers.push_back(parseInt(parts[index]));
    }
    return numbers;
}

std::vector<int> numbersFrom(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

TEST(LogFiles, ShowEachLevelInItsColourAndWhatWasLoggedOnlyAsText) {
    C_LogCat::GetInstance();
    runFrames(1);
    // A leading "#rrggbb#" colours the line and is cut from its text; the line break becomes a
    // <br> with an indent.
    Log::info("#12abEF#tinted\nnext");
    Log::warning("#12abEF#warned");
    // Braces stand for angle brackets in a logged text. They are turned first and escaped
    // afterwards, so {script} ends as &lt;script&gt; and cannot become an element.
    Log::error("{script}a&b</script> ?access_token=abc&x=1");
    // What stands between the two "#" is no colour, so it stays in the text and the default colour
    // applies. Taken as a colour, its quotation mark would end the attribute.
    Log::info("#' on='#quote");
    Log::info("→unseen");
    // This record gets number 4, right after the quoted one with 3: the unseen line before it
    // takes no number.
    C_LogCat::GetInstance().LogTag0(LogType::Log, std::nullopt, "then", "secret=abc", "up\ndown");
    // No frame runs after the last record, so losing the focus must be enough for the file to be
    // complete when it is read below.
    Application::setFocused(false);

    EXPECT_THAT(listFiles(scratchPath("logList"), Depth::Recursive),
                ElementsAre(testing::MatchesRegex("zrt.log/[0-9]{4}年..月..号/..点..分..秒_0.html")));
    const std::string html = allHtml();
    EXPECT_THAT(html, StartsWith("<html>\r\n<title>zrt.log</title>\r\n<body bgcolor='#222222'>\r\n<script>"));
    for (const char* part : {
             "\t<font size = '1' color = '#12abEF' > 0>-  tinted<br>&ensp;&ensp;&ensp;&ensp;next</font><br/>\r\n",
             "'#999900' style='background-color:#444400' > 1>-  warned</font>",
             "'#990022' style='background-color:#220000' > 2>-  &lt;script&gt;a&amp;b&lt;/script&gt; "
             "?access_token=***&amp;x=1<",
             "'#609940' > 3>-  #' on='#quote<",
             "_1===></font>",
             "4>-  secret=***</font><br/>\r\n\t<font size = '1' color = '#006060' > then===>up<br>down</font><br/>\r\n",
         }) {
        EXPECT_THAT(html, HasSubstr(part));
    }
    // "abc" was the value of both secrets. The colour 12abEF does not contain it, so a match could
    // come from an unmasked secret alone.
    EXPECT_THAT(html, AllOf(Not(HasSubstr("unseen")), Not(HasSubstr("abc"))));
}

TEST(LogFiles, HoldEveryLineOnceWhenThreaded) {
    C_LogCat::GetInstance();
    {
        // The threads join where this block ends. The save inside the block may therefore run amid
        // their logging, while the one after it finds all 7000 records handed in.
        std::vector<std::jthread> threads;
        for (int first = 0; first < 7000; first += 1000) {
            threads.emplace_back([first] {
                for (const int number : numbersFrom(first, 1000)) {
                    Log::info(concat("@", number, "@"));
                }
            });
        }
        runFrames(20);
        C_LogTxtSave::S_SaveData();
    }
    C_LogTxtSave::S_SaveData();
    std::vector<int> numbers = markedNumbers(allHtml());
    // The threads interleave as they like, so only the set of numbers is fixed. Comparing the
    // sorted list with 0 to 6999 still finds a lost or a doubled record.
    std::ranges::sort(numbers);
    EXPECT_EQ(numbers, numbersFrom(0, 7000));
    EXPECT_THAT(listFiles(scratchPath("logList"), Depth::Recursive),
                ElementsAre(EndsWith("_0.html"), EndsWith("_1.html"), EndsWith("_2.html")));
}

TEST(LogFiles, KeepTheNewestRecordsAndTryOncePerBatchWhileTheyCannotBeWritten) {
    C_LogTxtSave writer("a/b:c", scratchPath(""));
    // A plain file in place of the folder makes each attempt to write fail, until it is removed
    // below.
    removeTree(scratchPath("logList"));
    replaceFile(scratchPath("logList"), std::string_view("a file is in the way"));
    int failures = 0;
    for (const int number : numbersFrom(0, 3500)) {
        failures += errorOf([&] { writer.S_AddLog(LogType::Log, "", "", concat("@", number, "@"), ""); }) != "no error";
    }
    // 3500 / 301 is 11, so with the second file's there are 12 failed attempts. A writer that
    // tried again at each record would fail far more often.
    EXPECT_EQ(failures, 3500 / 301 + 1);  // One more for the second file.

    removeFile(scratchPath("logList"));
    writer.S_Clear();
    // 3000 records are held while nothing can be written, so of 0 to 3499 the oldest 500 are gone
    // and 500 to 3499 arrive in order.
    EXPECT_EQ(markedNumbers(allHtml()), numbersFrom(500, 3000));
    // The writer's name "a/b:c" loses its "/" and ":", so it yields one folder and no nested path.
    EXPECT_THAT(listFolders(scratchPath("logList")), ElementsAre("abc"));
}

TEST(LogFiles, ThePlainWriterHasItsOwnColoursAndReadsNoTag) {
    KX_Util::C_LocalLog writer("set", scratchPath(""));
    // Text and stack come first here, before the level, unlike in C_LogTxtSave. The "#112233#"
    // stays in the text and does not change the colour.
    writer.S_AddLog("#112233#text", "stack", LogType::Log, "now");
    writer.SaveData();
    EXPECT_THAT(allHtml(), AllOf(HasSubstr("'#90aa90' > 0>-  #112233#text<"), HasSubstr("'#666666' > now===>stack<")));
}

TEST(LogFiles, AreRemovedWhenOldOrTooManyButNeverThroughALink) {
    namespace fs = std::filesystem;
    // Sets the time of the last change back, as the age of a file is judged by it.
    const auto plant = [](const std::string& name, int hoursOld) {
        replaceFile(scratchPath(name), name);
        fs::last_write_time(scratchPath(name), fs::file_time_type::clock::now() - std::chrono::hours(hoursOld));
    };
    // The ages 97 and 95 lie on either side of the limit of four days, 96 hours. The folder "gone"
    // must vanish with its last file.
    plant("logList/gone/old", 97);
    plant("logList/kept/older", 95);
    plant("logList/kept/newer", 1);
    plant("outside/precious", 1000);
    // Leads out of the log folder to a file of 1000 hours, which a cleanup that followed links
    // would delete.
    fs::create_directory_symlink(scratchPath("outside"), scratchPath("logList/link"));

    C_LogCat::GetInstance();
    EXPECT_FALSE(folderExists(scratchPath("logList/gone")));
    EXPECT_THAT(listFiles(scratchPath("logList/kept")), ElementsAre("newer", "older"));
    // The limit counts over the whole tree: "kept" holds just two files, and yet "older" has to
    // go.
    keepNewestLogs(scratchPath("logList"), 2);
    // Even when the link itself is the folder to clean and nothing may be kept, the file behind it
    // stays.
    keepNewestLogs(scratchPath("logList/link"), 0);
    EXPECT_THAT(listFiles(scratchPath("logList/kept")), ElementsAre("newer"));
    EXPECT_TRUE(fileExists(scratchPath("outside/precious")));
}

// Runs the client against a fresh peer process for each test. The peer first prints the host to
// connect to, and afterwards answers one command at a time.
class RemoteLog : public testing::Test {
protected:
    void start(NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork) {
        // All facts are set before GetInstance, which starts the link and needs them for the host,
        // the network check and the device frame.
        Application::facts().logHost = peer.readLine();
        Device::facts().reachability = network;
        Device::facts().model = "model";
        Device::facts().name = "name";
        C_LogCat::GetInstance();
    }

    void accept() {
        // Connecting takes frames on the client's side, so the peer is asked again after each
        // until it has a connection.
        runFramesUntil([&] { return peer.ask("accept") == "true"; });
    }

    /// Each as "module/message text", up to one that contains `last`.
    std::vector<std::string> framesUntil(std::string_view last) {
        std::vector<std::string> frames;
        // Only the last frame of what has come so far is looked at. `last` must therefore be in
        // the frame that ends the traffic, as a later one taken along with it would hide it.
        runFramesUntil([&] {
            for (const auto& frame : nlohmann::json::parse(peer.ask("take"))) {
                frames.push_back(
                    concat(frame[0].get<int>(), "/", frame[1].get<int>(), " ", frame[2].get<std::string>()));
            }
            return !frames.empty() && contains(frames.back(), last);
        });
        return frames;
    }

    PythonPeer peer{"log_peer"};
    const std::string deviceFrame = "2/2 com.hollin.client_model_name";
};

TEST_F(RemoteLog, SendsTheDeviceAndThenTheNewestRecordsInOrderWhenThreaded) {
    start();
    for (const int number : numbersFrom(0, 500)) {
        Log::info(concat("@", number, "@"));
    }
    Log::error("{a&b} secret=abc");
    Log::warning(fromUtf16(std::u16string(5000, u'中')));
    accept();

    const std::vector<std::string> frames = framesUntil("中");
    // 502 records were logged before the peer accepted, and the newest 400 are kept: the numbers
    // 102 to 499, the error and the warning. The device frame makes 401.
    ASSERT_THAT(frames, SizeIs(401));
    EXPECT_EQ(frames[0], deviceFrame);
    EXPECT_EQ(markedNumbers(join(frames, "")), numbersFrom(102, 398));
    // The remote text is masked and has its braces turned, but is not escaped for HTML: "&" stays.
    EXPECT_EQ(frames[399], "6/0 quarl+?=k=&++?=k=&+<a&b> secret=***+?=k=&+");
    // The text is cut to 3000 UTF-16 units; the other 4 are the two one-digit numbers, slash and
    // blank that framesUntil puts in front.
    EXPECT_EQ(utf16Length(frames[400]), 4 + 3000);

    // A frame is two bytes of type, four of length with the low byte first, and the body; the
    // length counts all of it. The first frame here, of 7 bytes, must be passed over, and the
    // second, a bare header of 6, asks for the device again.
    peer.ask("send 0909 07000000 ff 0202 06000000");
    EXPECT_THAT(framesUntil("2/2"), ElementsAre(deviceFrame));
}

TEST_F(RemoteLog, ConnectsTwelveTimesInAllToAServerThatBreaksTheLink) {
    start();
    // The lengths are 5, which is less than the header, then 1048577, one byte above 1 MiB, and
    // the largest that four bytes hold. Each must end the link just as a hang-up does.
    const char* faults[] = {"hang up", "send 0202 05000000", "send 0202 01001000", "send 0202 ffffffff"};
    for (int attempt = 0; attempt < 12; ++attempt) {
        accept();
        peer.ask(faults[attempt % 4]);
    }
    runFramesUntil([] { return Link::o_TcpConnectList().empty(); });
    EXPECT_EQ(peer.ask("accept"), "false");
}

TEST_F(RemoteLog, DropsOldRecordsWhileTheServerStallsAndThenGoesOn) {
    start();
    accept();
    const Link::Connection link = Link::o_TcpConnectList().at(0);
    const Bytes ballast = Bytes::ofLength(1 << 20);
    // Takes what the start of the link sends before the line is filled, so that it is out of the
    // way.
    framesUntil("WiFi");
    // Sends 256 KiB at a time until the link refuses more. From then on new records have to wait
    // in the log's own store.
    runFramesUntil([&] { return !link->S_SendMessage(9, 9, bytesOf(std::string(1 << 18, 'x'))); });
    for (const int number : numbersFrom(0, 1000)) {
        Log::info(concat("@", number, "@"));
    }
    // Asking the peer makes it read again. The filling holds no "@" and so adds no number, and of
    // 1000 waiting records the newest 400 come through.
    EXPECT_EQ(markedNumbers(join(framesUntil("@999@"), "")), numbersFrom(600, 400));

    // The quit that ends the test must not wait for the server either.
    runFramesUntil([&] { return !link->S_SendMessage(9, 9, ballast); });
}

TEST_F(RemoteLog, StaysOffMobileData) {
    start(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_THAT(Link::o_TcpConnectList(), IsEmpty());
}

TEST(LogLink, AssemblesFramesHoweverTheyAreCutAndOutlivesAFailingHandler) {
    const Bytes stream = fromHex("0102 08000000 aabb 0304 06000000 0506 07000000 cc");
    const LogRecorder log;
    // Cuts the 21 bytes into pieces of each size from 1 to 21, so that a cut falls inside a type,
    // a length and a body, and one piece also holds several frames.
    for (int size = 1; size <= stream.size(); ++size) {
        std::vector<std::string> frames;
        const auto handler = [&](ByteView frame) {
            frames.push_back(toHex(frame));
            // Fails for the frame of 6 bytes alone, as index 6 exists in those of 8 and 7. The
            // frame after it must still be delivered.
            checkedIndex(6, frame.size());
        };
        Link link({.d_TcpMessageHandleEvent = handler});
        for (int at = 0; at < stream.size(); at += size) {
            link.S_分包(ByteView(stream).subspan(at, std::min(size, stream.size() - at)));
        }
        link.deliverFrames();
        EXPECT_THAT(frames, ElementsAre("010208000000aabb", "030406000000", "050607000000cc")) << size;
    }
    // One failure for each piece size, named by the type 3-4 of the frame that caused it.
    EXPECT_THAT(log.errors(), AllOf(SizeIs(stream.size()), testing::Each(StartsWith("tcp处理消息错误:___3-4__"))));
    EXPECT_FALSE(Link::S_MessageSerialize(1, 2, ""));
}

TEST(LogLink, ListensConnectsAtOnceAndCarriesDatagramsWhenThreaded) {
    const LogRecorder log;
    // Port 0 lets the system choose a free port, which the call returns.
    const int port = Link::S_StartupTcpListener(0, "127.0.0.1");
    EXPECT_EQ(Link::connectNow("localhost", port, nullptr)->RemotePort(), port);
    std::string received;
    const Link::Connection client =
        Link::connectNow("127.0.0.1", port, [&](ByteView frame) { received = toHex(frame); });
    // Both ends live in this process, so two connections make four entries. The first client stays
    // listed although the test keeps no handle to it.
    runFramesUntil([] { return Link::o_TcpConnectList().size() == 4 && Link::o_TcpConnectList()[3]->isConnected(); });
    for (const Link::Connection& each : Link::o_TcpConnectList()) {
        each->S_SendMessage(0x0201, "A");
    }
    // 0x0201 goes out low byte first as 01 02, then the length 7 in four bytes, then 41 for "A".
    runFramesUntil([&] { return received == "01020700000041"; });
    EXPECT_THAT(log.errors(), Contains("链接成功___127.0.0.1"));

    C_UdpConnectT2L0 first(0, "127.0.0.1");
    // Asks for the port that `first` holds, and has to move on to a higher one.
    C_UdpConnectT2L0 second(first.port(), "127.0.0.1");
    EXPECT_GT(second.port(), first.port());
    C_UdpConnectT2L0::d_UdpMessageHandleEvent = [&](ByteView datagram, const C_UdpConnectT2L0::EndPoint& sender) {
        received = concat(toHex(datagram), " from ", sender.port);
    };
    // An address that cannot be used is logged, and the next datagram still goes out.
    first.S_SendMessage(1, 2, "A", "nowhere");
    first.S_SendMessage(1, 2, "B", concat("127.0.0.1:", second.port()));
    // A datagram carries the two type bytes and the text, without a length: 01 02 and 42 for "B".
    runFramesUntil([&] { return received == concat("010242 from ", first.port()); });
    EXPECT_THAT(log.errors(), Contains(StartsWith("Udp发送出错256:")));
}

}  // namespace
}  // namespace hollin
