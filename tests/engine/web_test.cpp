/*
 * Runs web requests against a local HTTP peer and against files, and checks the result, status
 * code, text and error of each reply. The peer is told beforehand what to answer, including faults
 * such as a cut connection, a stall or an endless body. Requests proceed while frames run, so a
 * test starts one, runs frames until it is done and then takes the reply. Afterwards the peer can
 * tell which requests reached it and how much it sent in floods.
 */
#include <cstdint>
#include <cstdlib>

#include "base/files.h"
#include "base/format.h"
#include "engine/web/web_request.h"
#include "support/helpers.h"
#include "support/http_peer.h"

namespace hollin {
namespace {

// Takes the request over and gives back only the reply, so tests that need progress or byte counts
// afterwards run the frames themselves.
WebReply fetch(WebRequest request) {
    runFramesUntil([&] { return request.isDone(); });
    return request.takeReply();
}

TEST(ThreadedWeb, TellsGoodAnswersStatusErrorsAndConnectionErrorsApart) {
    replaceFile(scratchPath("secret"), "secret");
    HttpPeer peer;
    peer.serve("/好 one", "hello");
    peer.answer("/moved", {{.status = 302, .headers = {{"Location", "/%E5%A5%BD%20one"}}}});
    // A redirect from the web to a local file must not be followed. The file exists, so the empty
    // text and the code 302 show that it was not read.
    peer.answer("/to-file", {{.status = 302, .headers = {{"Location", "file://" + scratchPath("secret")}}}});
    // The peer sends half of the body before the fault: five of ten bytes here, and none of the
    // single byte of the stalled answer. What arrived before the failure stays in the reply.
    peer.answer("/cut", {{.body = "0123456789", .fault = "cut"}});
    peer.answer("/stall", {{.body = "0", .fault = "stall"}});
    const struct {
        std::string url;
        WebResult result;
        int code;
        const char* text;
    } cases[] = {
        {peer.url("/好 one"), WebResult::Success, 200, "hello"},
        {peer.url("/moved"), WebResult::Success, 200, "hello"},
        {peer.url("/missing"), WebResult::ProtocolError, 404, "not found"},
        {peer.url("/cut"), WebResult::ConnectionError, 200, "01234"},
        {peer.url("/stall"), WebResult::ConnectionError, 200, ""},
        {peer.url("/to-file"), WebResult::ConnectionError, 302, ""},
        {peer.url("/moved").substr(7), WebResult::ConnectionError, 0, ""},
        {"http://127.0.0.1:1/", WebResult::ConnectionError, 0, ""},
    };
    for (const auto& c : cases) {
        const WebReply reply = fetch(WebRequest::send({.url = c.url, .stallTimeout = 2}));
        EXPECT_EQ(reply.result, c.result) << c.url;
        EXPECT_EQ(reply.responseCode, c.code) << c.url;
        EXPECT_EQ(reply.text(), c.text) << c.url;
        // An error text is present exactly when the reply is not ok.
        EXPECT_EQ(reply.error.empty(), reply.ok()) << c.url;
    }
}

TEST(ThreadedWeb, SendsMethodsHeadersAndForms) {
    HttpPeer peer;
    peer.serve("/a", "0123456789");

    EXPECT_EQ(fetch(WebRequest::head(peer.url("/a"))).header("content-length"), "10");
    EXPECT_EQ(fetch(WebRequest::send({.url = peer.url("/a"), .headers = {{"Range", "bytes=2-4"}}})).text(), "234");
    fetch(WebRequest::postForm(peer.url("/a"), {{"k", "a&b"}, {"中", ""}}));

    const std::vector<HttpPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "HEAD");
    // The ampersand inside the value is escaped so that it does not start a new field, and an
    // empty value keeps its equals sign.
    EXPECT_EQ(requests[2].method + " " + requests[2].body, "POST k=a%26b&%E4%B8%AD=");
}

TEST(ThreadedWeb, KeepsTheAskedRangeOfAnyAnswerAndNoMoreThanTheExpectedSize) {
    const std::string digits = "0123456789";
    std::string endless;
    for (int copies = 0; copies < 100; ++copies) {
        endless += digits;
    }
    replaceFile(scratchPath("digits"), digits);
    HttpPeer peer;
    peer.serve("/ranges", digits);
    peer.answer("/whole", {{.body = digits, .fault = "ignore range"}});
    peer.answer("/overlong", {{.status = 206, .body = digits}});
    peer.answer("/elsewhere", {{.status = 206, .body = "012", .headers = {{"Content-Range", "bytes 0-2/10"}}}});
    peer.answer("/declares", {{.body = endless, .headers = {{"Content-Length", "100000000"}}, .fault = "flood"}});
    peer.answer("/endless", {{.body = endless, .fault = "flood"}});
    const std::string file = "file://" + scratchPath("digits");
    // Ranges include both ends, so 2 to 4 is three bytes. If the peer ignores the range, the
    // client cuts the piece out itself, and a range past the end gives an empty success. An answer
    // that is too long or starts elsewhere fails without any text. The 404 page is kept although
    // it is longer than the expected size of 1.
    const struct {
        std::string url;
        std::optional<ByteRange> range;
        std::optional<std::int64_t> expectedSize;
        std::string text;
        std::string error;
    } cases[] = {
        {peer.url("/ranges"), ByteRange{2, 4}, {}, "234", ""},
        {peer.url("/whole"), ByteRange{2, 4}, {}, "234", ""},
        {peer.url("/whole"), ByteRange{8, 20}, {}, "89", ""},
        {peer.url("/whole"), ByteRange{20, 30}, {}, "", ""},
        {peer.url("/endless"), ByteRange{5, 14}, {}, "5678901234", ""},
        {file, ByteRange{2, 4}, {}, "234", ""},
        {peer.url("/ranges"), ByteRange{2, 4}, 2, "", "The answer declares 3 bytes, more than the 2 expected"},
        {peer.url("/overlong"), ByteRange{2, 4}, {}, "", "The answer declares 10 bytes, more than the 3 expected"},
        {peer.url("/elsewhere"), ByteRange{2, 4}, {}, "", "The answer starts at byte 0, not at the 2 asked for"},
        {peer.url("/ranges"), {}, 10, digits, ""},
        {peer.url("/ranges"), {}, 9, "", "The answer declares 10 bytes, more than the 9 expected"},
        {peer.url("/declares"), {}, 2000, "", "The answer declares 100000000 bytes, more than the 2000 expected"},
        {peer.url("/endless"), {}, 500, "", "The answer grew past the 500 bytes expected"},
        {file, {}, 9, "", "The answer declares 10 bytes, more than the 9 expected"},
        {peer.url("/missing"), {}, 1, "not found", "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : cases) {
        // The request is kept here, unlike in fetch, because its byte count is read after the
        // reply was taken.
        WebRequest request = WebRequest::send({.url = c.url, .range = c.range, .expectedSize = c.expectedSize});
        runFramesUntil([&] { return request.isDone(); });
        const WebReply reply = request.takeReply();
        EXPECT_EQ(reply.text(), c.text) << c.url;
        EXPECT_EQ(reply.error, c.error) << c.url;
        if (reply.ok()) {
            EXPECT_EQ(request.downloadedBytes(), std::ssize(reply.data)) << c.url << ": progress counts what is kept";
        }
    }
    // The limit is 64 MiB. A client that read on after it had enough would push the peer past it.
    EXPECT_LT(peer.flooded(), 64 << 20) << "each flood ends when the client has what it wants";
}

TEST(ThreadedWeb, AnErrorPageIsCutShortUnlessTheRequestKeepsIt) {
    const std::string page(1 << 16, 'e');
    // One more than INT32_MAX, so the declared length needs 64 bits.
    const std::string twoGiB = toText(std::int64_t{2} << 30);
    HttpPeer peer;
    peer.answer("/page", {{.status = 404, .body = page}});
    peer.answer("/endless", {{.status = 404, .body = page, .fault = "flood"}});
    peer.answer("/declares",
                {{.status = 503, .body = page, .headers = {{"Content-Length", twoGiB}}, .fault = "flood"}});
    // Without keepsErrorBody, 4096 bytes of the page remain. An expected size of 10 neither
    // shortens that nor replaces the status error, since it speaks of the wanted file and not of
    // an error page.
    const struct {
        const char* path;
        bool keeps;
        std::optional<std::int64_t> expectedSize;
        std::size_t kept;
        const char* error;
    } cases[] = {
        {"/page", true, {}, page.size(), "HTTP/1.1 404 Not Found"},
        {"/page", false, {}, 4096, "HTTP/1.1 404 Not Found"},
        {"/endless", false, {}, 4096, "HTTP/1.1 404 Not Found"},
        {"/endless", false, 10, 4096, "HTTP/1.1 404 Not Found"},
        {"/declares", false, 10, 4096, "HTTP/1.1 503 Service Unavailable"},
    };
    for (const auto& c : cases) {
        const WebReply reply = fetch(
            WebRequest::send({.url = peer.url(c.path), .expectedSize = c.expectedSize, .keepsErrorBody = c.keeps}));
        EXPECT_EQ(reply.result, WebResult::ProtocolError) << c.path;
        EXPECT_EQ(reply.error, c.error) << c.path;
        EXPECT_EQ(reply.data.size(), c.kept) << c.path;
    }
    EXPECT_LT(peer.flooded(), 64 << 20) << "a flooded error page ends once its first bytes are in";
}

TEST(ThreadedWeb, AListedSizeBoundsABodyWithAMargin) {
    // The margin is an eighth of the listed size, but at least 1 MiB. At 8 MiB both are equal; 80
    // MiB gets 10 more. A missing, zero or negative size sets no bound, and the last case passes
    // the range of 32 bits.
    const struct {
        std::optional<std::int64_t> listed;
        std::optional<std::int64_t> bound;
    } cases[] = {
        {{}, {}},
        {0, {}},
        {-3, {}},
        {1, 1 + (1 << 20)},
        {8 << 20, (8 << 20) + (1 << 20)},
        {80 << 20, 90 << 20},
        {std::int64_t{INT32_MAX}, std::int64_t{INT32_MAX} + INT32_MAX / 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boundForListedSize(c.listed), c.bound) << c.listed.value_or(-1);
    }
}

TEST(ThreadedWeb, ReportsProgressAndCanBeStopped) {
    HttpPeer peer;
    peer.answer("/stall", {{.body = "0123456789", .fault = "stall"}});

    const WebRequest request = WebRequest::get(peer.url("/stall"));
    // The stalled peer sends five of the ten bytes it declared, so progress stays at one half
    // while the request is open.
    runFramesUntil([&] { return request.downloadedBytes() == 5; });
    EXPECT_EQ(request.progress(), 0.5f);
    EXPECT_EQ(fetch(WebRequest::get(peer.url("/stall"), 0.05f)).error, "Request timeout");

    std::string received;
    const auto sink = [&](const WebReply&, ByteView piece) { return !received.append(textOf(piece)).empty(); };
    // The second argument is asked whether to stop. A stopped transfer is not ok, but the pieces
    // already given to the sink remain there.
    EXPECT_FALSE(
        WebRequest::perform({.url = peer.url("/stall"), .sink = sink}, [&] { return received.size() == 5; }).ok());
    EXPECT_EQ(received, "01234");
}

TEST(ThreadedWeb, TrustsOnlyKnownCertificates) {
    HttpPeer peer(HttpPeer::Scheme::Https);
    peer.serve("/", "safe");
    EXPECT_EQ(fetch(WebRequest::get(peer.url())).result, WebResult::ConnectionError);
    // The connection fails before the request is sent, so the peer sees no path or headers.
    EXPECT_THAT(peer.takeRequests(), IsEmpty());

    // This variable tells the TLS library which certificates to accept. It holds for the whole
    // process, so it is set only after the refusal was checked.
    setenv("SSL_CERT_FILE", peer.certificatePath().c_str(), 1);
    EXPECT_EQ(fetch(WebRequest::get(peer.url())).text(), "safe");
}

TEST(Web, ReadsFilesAndPackageEntries) {
    replaceFile(scratchPath("assets/a b.txt"), "inside");
    replaceFile(scratchPath("broken.zip"), "PK");
    // Packing from inside the scratch directory gives the entries names that start with "assets/",
    // as the addresses below expect. It needs python3 on the machine.
    runCommand("cd " + scratchPath("") + " && python3 -m zipfile -c game.zip assets");
    // File addresses work with plain or escaped spaces, and a query is ignored. A jar address
    // without an entry part reads the file itself. A missing entry and a directory both give 404,
    // while an unreadable archive gives 0, as a failed connection does.
    const std::pair<std::string, int> cases[] = {
        {"file://" + scratchPath("assets/a b.txt"), 200},
        {"file://" + scratchPath("assets/a%20b.txt?r=1"), 200},
        {"jar:file://" + scratchPath("assets/a b.txt"), 200},
        {"jar:file://" + scratchPath("game.zip!/assets/a b.txt"), 200},
        {"jar:file://" + scratchPath("game.zip!/assets/none"), 404},
        {"file://" + scratchPath("assets"), 404},
        {"jar:file://" + scratchPath("broken.zip!/a"), 0},
    };
    for (const auto& [url, code] : cases) {
        const WebReply reply = fetch(WebRequest::get(url));
        EXPECT_EQ(reply.responseCode, code) << url;
        EXPECT_EQ(reply.text(), code == 200 ? "inside" : "") << url;
    }
}

}  // namespace
}  // namespace hollin
