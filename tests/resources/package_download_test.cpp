/*
 * Serves a 1000-byte package from a local HTTP peer, runs frames until a download leaves state 1,
 * and compares the finished file, the folder and the ranges that were asked for. A part is kept as
 * game.apk.tmp and gives way to game.apk once it is whole. The last two tests need no server: one
 * feeds computed times to the retry window, the other reads the texts of the progress window.
 */
#include "base/files.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "resources/down_load_big_file.h"
#include "resources/download_mgr.h"
#include "support/helpers.h"
#include "support/http_peer.h"

namespace hollin {
namespace {

class PackageDownloadThreaded : public testing::Test {
protected:
    void SetUp() override {
        SceneObject::create("UIRoot");
        // The digits shift by one after every hundred numbers (0 to 99 repeat 0123456789, 100 to
        // 109 write 12345678910), so bytes joined at a wrong offset show up. A number can add two
        // characters, hence the cut to 1000.
        for (int number = 0; package.size() < 1000; ++number) {
            package += std::to_string(number % 10 + number / 100);
        }
        package.resize(1000);
    }

    HttpPeer server;
    std::string package;
    const std::string folder = scratchPath("downloads");
};

TEST_F(PackageDownloadThreaded, EveryWayOfResumingEndsInTheSameBytes) {
    const HttpPeer::Answer whole{.body = package};
    const auto partial = [&](const char* range, int first, int count) {
        return HttpPeer::Answer{206, package.substr(first, count), {{"Content-Range", range}}};
    };
    const std::string start = package.substr(0, 300);
    // An empty range means a request without a Range header. After "cut" 500 bytes are held, so
    // the next request starts there. A part of 1004 bytes is too long, and a reply from 200 does
    // not fit a part of 300, so both start over. The 100 good bytes of "short range" are kept: 300
    // + 100 = 400.
    const struct {
        const char* title;
        std::string leftOver;
        std::vector<HttpPeer::Answer> answers;
        std::vector<std::string> ranges;
    } cases[] = {
        {"cut", "", {{.body = package, .fault = "cut"}, whole}, {"", "bytes=500-"}},
        {"error page", start, {{503, "busy"}, whole}, {"bytes=300-", "bytes=300-"}},
        {"range ignored", "stale", {{.body = package, .fault = "ignore range"}}, {"bytes=5-"}},
        {"416", package + "more", {whole}, {"bytes=1004-", ""}},
        {"wrong start", start, {partial("bytes 200-999/1000", 200, 800), whole}, {"bytes=300-", ""}},
        {"short range", start, {partial("bytes 300-399/1000", 300, 100), whole}, {"bytes=300-", "bytes=400-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        server.answer("/new/game.apk", c.answers);
        replaceFile(folder + "/game.apk.tmp", c.leftOver);
        DownLoadBigFile download(server.url("/new/game.apk"), folder);
        EXPECT_EQ(download.getProcess(), 0);
        download.start();
        runFramesUntil([&] { return download.state != 1; });

        // A finished download is in state 2 and start accepts 0 alone, so it cannot be run again.
        EXPECT_EQ(errorOf([&] { download.start(); }), "state must be 0, state=2");
        EXPECT_EQ(readTextFile(folder + "/game.apk"), package);
        EXPECT_THAT(listFiles(folder), ElementsAre("game.apk"));
        EXPECT_EQ(download.GetLength(), 1000);
        EXPECT_EQ(download.getProcess(), 1);
        std::vector<std::string> ranges;
        for (const HttpPeer::Request& request : server.takeRequests()) {
            ranges.push_back(request.range);
        }
        EXPECT_EQ(ranges, c.ranges);
    }
}

TEST_F(PackageDownloadThreaded, APartThatAnotherAddressLeftIsNotFinished) {
    const std::string older = std::string(600, 'o');
    server.answer("/old/game.apk", {{.body = older, .fault = "cut"}});
    {
        DownLoadBigFile download(server.url("/old/game.apk"), folder);
        download.start();
        // Leaving this scope destroys the download while its part is on disk under the name that
        // the next address uses too.
        runFramesUntil([&] { return fileExists(folder + "/game.apk.tmp"); });
    }
    server.answer("/new/game.apk", {{.body = package}});
    DownLoadBigFile download(server.url("/new/game.apk"), folder);
    download.start();
    runFramesUntil([&] { return download.state != 1; });
    EXPECT_EQ(readTextFile(folder + "/game.apk"), package);
    EXPECT_THAT(listFiles(folder), ElementsAre("game.apk"));
    EXPECT_EQ(server.takeRequests().back().range, "");
}

TEST_F(PackageDownloadThreaded, AStalledDownloadStopsWhenDestroyedAndAtQuit) {
    server.answer("/game.apk", {{.body = package, .fault = "stall"}});
    std::optional<DownLoadBigFile> download;
    // The peer stalls halfway through what was asked for: after 500 of 1000 bytes, then after 250
    // of the other 500. emplace destroys the first download, still stalled, before it builds the
    // second.
    for (const int held : {500, 750}) {
        download.emplace(server.url("/game.apk"), folder).start();
        runFramesUntil([&] { return download->getCurrentLength() == held; });
    }
    FrameLoop::shutDown();
    EXPECT_EQ(readTextFile(folder + "/game.apk.tmp"), package.substr(0, 750));
    EXPECT_EQ(download->state, 1);
}

TEST_F(PackageDownloadThreaded, AUrlThatNamesNoFileOfTheFolderDeletesNothing) {
    // The backslash is an ordinary character here, so this file lies in the folder itself.
    replaceFile(folder + "/..\\kept", "");
    for (const char* path : {"/", "/.", "/..", "/..\\kept"}) {
        DownLoadBigFile download(server.url(path), folder);
        download.start();
        EXPECT_EQ(download.state, 0) << path << ": a download that gave up would be started again in every frame";
    }
    EXPECT_THAT(listFiles(folder), ElementsAre("..\\kept"));
    EXPECT_THAT(server.takeTargets(), IsEmpty());
}

TEST(PackageDownload, GivesUpAtTheSixteenthFailureWithinFifteenSeconds) {
    // Returns the number of the failure that is refused a retry; 100 stands for none. One second
    // apart, failures 1 and 16 span 15 s and still count together; at 1.1 s they span 16.5 s.
    const auto failuresUntilGivingUp = [](double interval) {
        RetryWindow window;
        int failures = 1;
        while (failures < 100 && window.allowsRetry(failures * interval)) {
            ++failures;
        }
        return failures;
    };
    EXPECT_EQ(failuresUntilGivingUp(0.5), 16);
    EXPECT_EQ(failuresUntilGivingUp(1), 16);
    EXPECT_EQ(failuresUntilGivingUp(1.1), 100);
}

TEST(PackageDownload, OneWindowShowsTheProgress) {
    const auto uiRoot = SceneObject::create("UIRoot");
    DownloadMgr& manager = DownloadMgr::Instance();
    manager.SetDownloadApkProgress(1, 2, 0.5f);
    manager.Show();
    manager.Show();
    manager.SetDownloadApkProgress(12'345'678, 50'000'000, 0.2469f);
    EXPECT_EQ(uiRoot->children().size(), 1);
    // Sizes are shown in millions of bytes, so 12,345,678 reads 12.35M.
    EXPECT_EQ(manager.downloadUI->ProgressText->text(), "正在下载  12.35M/50.00M  24.69%");
    EXPECT_EQ(manager.downloadUI->FillImg->fillAmount(), 0.2469f);
}

}  // namespace
}  // namespace hollin
