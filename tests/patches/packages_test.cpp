#include "base/files.h"
#include "base/format.h"
#include "core/game_config.h"
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "patches/my_patch.h"
#include "patches/my_patch_manager.h"
#include "patches/my_patch_video.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "support/main_object.h"

namespace hollin {
namespace {

using Manager = MyPatchManager;

std::string serverFolder() {
    return scratchPath("server/");
}

// Runs the check as a routine of GameMain::instance, so a test calls addRoutineHost first. The
// patch must have status 0 when the wait begins, or the wait ends before the check does.
int checked(MyPatch& patch) {
    GameMain::instance->startRoutine(patch.CheckUpdate2());
    runFramesUntil([&] { return patch.updateStatus != 0; });
    return patch.updateStatus;
}

TEST(MyPatch, AHeadThatCannotBeUsedNamesItsVersionAndGivesItToThePackage) {
    addRoutineHost();
    // The first two heads start with byte 1, then a length of 2 and two bytes: without a password
    // they give -12, with a wrong one -13. The fourth is a plain head of 2 bytes whose content is
    // version 7. The fifth announces 9 bytes but has one, so it ends with -14 and version 0.
    const struct {
        const char* hex;
        const char* password;
        int status;
        int version;
        const char* message;
    } cases[] = {
        {"01 00000002 6162", "", -12, 1, "补丁包需要密码：version=1,"},
        {"01 00000002 6162", "sesame", -13, 1, "补丁包密码错误：version=1,"},
        {"02", "", -14, 2, "补丁包版本不匹配：version=2,"},
        {"00000002 0007", "", -11, 7, "补丁包版本不匹配：version=7,"},
        {"00000009 00", "", -14, 0, "补丁包版本不匹配：version=0,"},
    };
    for (const auto& c : cases) {
        const std::string packed = concat(serverFolder(), "p/", GameConfig::Platform(), ".unz");
        replaceFile(packed, fromHex(c.hex));
        const auto patch = std::make_shared<MyPatch>("p");
        patch->downloadUrl_1 = "file://" + serverFolder();
        patch->password = c.password;
        // No case expects version 5, so the comparison below proves that the check replaced it.
        patch->version = 5;
        EXPECT_EQ(checked(*patch), c.status) << c.hex;
        EXPECT_EQ(patch->version, c.version) << c.hex;
        EXPECT_EQ(patch->errorMsg, concat(c.message, "file://", packed, ", status=", c.status));
    }
}

/// A packed file of version 0 whose files follow each other in the order given.
std::string packedFile(const std::vector<std::pair<std::string, std::string>>& files) {
    // The head holds the version, the number of files, then name, MD5, offset and size for each
    // file, and last the number of sprites, here zero.
    ByteStream index;
    index.writeShort(0);
    index.writeInt(static_cast<int>(files.size()));
    std::string body;
    for (const auto& [name, content] : files) {
        index.writeString(name);
        index.writeString(SimpleMD5::md5(viewOf(content)));
        // Offsets count from the first byte behind the head. For "first" and "second" they are 0
        // and 5, with sizes 5 and 6.
        index.writeInt(static_cast<int>(body.size()));
        index.writeInt(static_cast<int>(content.size()));
        body += content;
    }
    index.writeInt(0);
    const Bytes head = index.toArray();
    ByteStream packed;
    // The leading number is the length of the head alone, without these four bytes or the files.
    packed.writeInt(static_cast<int>(head.size()));
    packed.append(head);
    return std::string(textOf(packed.toArray())) + body;
}

TEST(MyPatch, ADownloadTakesEveryRangeFromThePackedFileThatItsHeadDescribes) {
    addRoutineHost();
    HttpPeer server;
    const std::string path = concat("/p/", GameConfig::Platform(), ".unz");
    server.serve("/one" + path, packedFile({{"a", "first"}, {"b", "second"}}));
    server.serve("/two" + path, packedFile({{"a", "1st"}, {"b", "2nd"}}));
    const auto patch = std::make_shared<MyPatch>("p");
    patch->downloadUrl_1 = server.url("/one/");
    ASSERT_EQ(checked(*patch), 100);

    GameMain::instance->startRoutine(patch->DoDownload2());
    // The package moves to another server while its first file is on the way.
    patch->downloadUrl_1 = server.url("/two/");
    runFramesUntil([&] { return patch->updateStatus != 0; });
    EXPECT_EQ(patch->updateStatus, 100) << patch->errorMsg;
    // The other server has "2nd" here, in another place and with another MD5, so only the package
    // that was checked can yield this content.
    EXPECT_EQ(textOf(readFile(GameConfig::cachePath() + "/res2d/p/b.unz")), "second");
    // Three requests in all, the check included, and none of them to the second server.
    const std::vector<std::string> fromFirst(3, "/one" + path);
    EXPECT_EQ(server.takeTargets(), fromFirst);
}

TEST(MyPatchManager, ListLinesGivePasswordsAndServersAndKeepTheResidentPackageLast) {
    addRoutineHost();
    Manager::downloadUrl_1 = "file://one";
    Manager::downloadUrl_2 = "file://two/";
    Manager::CheckUpdate("kept,old\ngone\nresident");
    const std::shared_ptr<MyPatch> kept = Manager::GetMyPatch("kept");
    const std::shared_ptr<MyPatch> gone = Manager::GetMyPatch("gone");
    Manager::loggerName = "resident";

    // Kept has no password in this list and keeps "old", and its repeated line changes nothing.
    // The line without a name is skipped. A single address serves as both, as three shows, while
    // five has too many fields and falls back to the common addresses. Resident does not take the
    // password "other".
    Manager::CheckUpdate(
        "kept\n,nameless\nlocked,key\nthree,key,file://three\nfour,key,file://three/,file://four\n"
        "five,key,a,b,c\nkept,again\nresident,other");
    const struct {
        const char* name;
        const char* password;
        const char* primary;
        const char* secondary;
    } expected[] = {
        {"kept", "old", "file://one/", "file://two/"},      {"locked", "key", "file://one/", "file://two/"},
        {"three", "key", "file://three/", "file://three/"}, {"four", "key", "file://three/", "file://four/"},
        {"five", "key", "file://one/", "file://two/"},      {"resident", "", "file://one/", "file://two/"},
    };
    const Array<std::shared_ptr<MyPatch>> patches = Manager::GetAllMyPatchs();
    ASSERT_EQ(patches.size(), std::size(expected));
    for (int index = 0; index < patches.size(); ++index) {
        const MyPatch& patch = *patches[index];
        const auto& e = expected[index];
        EXPECT_EQ(patch.patchName, e.name);
        EXPECT_EQ(patch.password, e.password) << e.name;
        EXPECT_EQ(patch.downloadUrl_1, e.primary) << e.name;
        EXPECT_EQ(patch.downloadUrl_2, e.secondary) << e.name;
    }
    // The same object is kept across lists, so pointers that callers hold go on describing the
    // listed package.
    EXPECT_EQ(patches[0], kept);
    // Status 1000 marks the resident package, the one that loggerName names.
    EXPECT_EQ(patches[5]->updateStatus, 1000);
    EXPECT_EQ(Manager::GetMyPatch("gone"), nullptr);
    // Gone was found after the first list, so its absence now is the work of the second. The
    // caller's pointer keeps the object alive.
    EXPECT_NE(gone, nullptr);
}

TEST(MyPatchManager, APackageThatWasResidentUnderAnEarlierNameIsWalkedAgain) {
    addRoutineHost();
    // A head of version 0 that lists no files and no sprites.
    replaceFile(concat(serverFolder(), "a/", GameConfig::Platform(), ".unz"),
                fromHex("0000000A 0000 00000000 00000000"));
    Manager::downloadUrl_1 = "file://" + serverFolder();
    // Checks a list and returns the manager's status once it is no longer 0.
    const auto walked = [](const std::string& list) {
        Manager::CheckUpdate(list);
        runFramesUntil([] { return Manager::updateStatus() != 0; });
        return Manager::updateStatus();
    };
    Manager::loggerName = "a";
    walked("a\nb");
    walked("a\nb");
    ASSERT_EQ(Manager::GetMyPatch("a")->updateStatus, 1000);

    // No file was put on the server for b. A result of 100 therefore shows that b is passed over
    // as the resident package, while a is checked again and goes from 1000 to 100.
    Manager::loggerName = "b";
    EXPECT_EQ(walked("a\nb"), 100);
    EXPECT_EQ(Manager::GetMyPatch("a")->updateStatus, 100);
    EXPECT_EQ(Manager::GetMyPatch("b")->updateStatus, 1000);
    // Index 1 is the last of two places, where the resident package belongs.
    EXPECT_EQ(Manager::GetAllMyPatchs()[1], Manager::GetMyPatch("b"));
}

TEST(MyPatchManager, OnlyInitAndNewVideosClearTheMessageThatADownloadLeft) {
    addRoutineHost();
    HttpPeer server;
    const std::string path = concat("/p/", GameConfig::Platform(), ".unz");
    // Joins status and message with a space, so "100 " means success with an empty message.
    const auto walked = [](auto start) {
        start();
        runFramesUntil([] { return Manager::updateStatus() != 0; });
        return concat(Manager::updateStatus(), " ", Manager::errorMsg());
    };
    const std::string base = server.url("/");
    const auto check = [&] {
        Manager::downloadUrl_1 = base;
        Manager::CheckUpdate("p");
    };
    // After a check of the first bytes, the server gives others of the same length.
    const auto failedDownload = [&] {
        server.serve(path, packedFile({{"a", "first"}}));
        EXPECT_EQ(walked(check), "100 ");
        // Equal lengths keep the offsets from the checked head valid, so the range is delivered in
        // full and only the MD5 differs.
        server.serve(path, packedFile({{"a", "FIRST"}}));
        const std::string failed = walked(Manager::DoDownload);
        EXPECT_THAT(failed, testing::StartsWith("-1 ")) << failed;
        EXPECT_THAT(failed, testing::HasSubstr(" name=a MD5=")) << failed;
        // Drops the three characters of "-1 ", which leaves the message alone.
        return failed.substr(3);
    };

    const std::string message = failedDownload();
    // This check reads the head that belongs to the new bytes, so it and the download after it
    // succeed. The old message still stands beside both results.
    EXPECT_EQ(walked(check), "100 " + message);
    EXPECT_EQ(walked(Manager::DoDownload), "100 " + message);
    Manager::Init(true);
    EXPECT_EQ(Manager::errorMsg(), "");

    // A package that fails its check shows its message, but leaves none behind it.
    server.answer(path, {{.status = 404}});
    const std::string notFound = walked(check);
    EXPECT_THAT(notFound, testing::StartsWith("-1 ")) << notFound;
    EXPECT_THAT(notFound, testing::HasSubstr(base + path.substr(1))) << notFound;
    server.serve(path, packedFile({{"a", "FIRST"}}));
    // An empty message after the failed check shows that a check's failure is not kept the way a
    // download's is.
    EXPECT_EQ(walked(check), "100 ");

    EXPECT_NE(failedDownload(), "");
    Manager::InitPatchVideos("");
    EXPECT_EQ(Manager::_errorMsg, "");
}

TEST(MyPatchManager, AVideoIsDownloadedOnlyWhileItsCopyDiffersFromTheServedOne) {
    addRoutineHost();
    HttpPeer server;
    server.serve("/intro.mp4", "intro");
    Manager::InitPatchVideos("intro " + server.url("/intro.mp4") + " 1");
    const auto walked = [](void (*start)()) {
        start();
        runFramesUntil([] { return Manager::updateStatus() != 0; });
        // The three numbers are the status, the bytes to fetch and the bytes fetched.
        return concat(Manager::updateStatus(), " ", Manager::sumSize(), " ", Manager::downloadSize());
    };
    const auto check = [] { Manager::CheckUpdate(""); };

    // The served text "intro" has 5 bytes. After the download the copy matches, so the next check
    // finds 0 bytes to fetch.
    EXPECT_EQ(walked(check), "100 5 0");
    EXPECT_EQ(walked(Manager::DoDownload), "100 5 5");
    EXPECT_EQ(walked(check), "100 0 0");
    EXPECT_EQ(walked(Manager::DoDownload), "100 0 0");
    // Four steps make three requests: one for each check and one for the first download. The
    // second download has nothing to fetch.
    EXPECT_EQ(server.takeTargets(), std::vector<std::string>(3, "/intro.mp4"));

    // The old copy has 5 bytes and the newly served text 15, so the whole video is to be fetched
    // again.
    replaceFile(Manager::getPatchVideo("intro")->localPath + "intro.mp4", "older");
    server.serve("/intro.mp4", "intro, cut anew");
    EXPECT_EQ(walked(check), "100 15 0");
    EXPECT_EQ(walked(Manager::DoDownload), "100 15 15");
}

TEST(MyPatchManager, AVideoDownloadTakesNoMoreThanTheSizeThatItsCheckWasTold) {
    addRoutineHost();
    HttpPeer server;
    const std::string checked(1000, 'v');
    const std::string flood(1 << 16, 'v');
    const std::string twoGiB = toText(std::int64_t{2} << 30);
    const struct {
        const char* title;
        // What the server answers to the download. The check before it gets the 1000 bytes of
        // checked.
        HttpPeer::Answer download;
        const char* outcome;
        // Text that the log must contain. If it is empty, the log is not looked at.
        std::string refusal;
    } cases[] = {
        {"declares more",
         {.body = flood, .headers = {{"Content-Length", twoGiB}}, .fault = "flood"},
         "-1 1000 0",
         concat("The answer declares ", twoGiB, " bytes, more than the 1000 expected")},
        {"sends more", {.body = flood, .fault = "flood"}, "-1 1000 0", "The answer grew past the 1000 bytes expected"},
        {"missing behind an endless page", {.status = 404, .body = flood, .fault = "flood"}, "-1 1000 0", ""},
        {"as checked", {.body = checked}, "100 1000 1000", ""},
    };
    const auto walked = [](void (*start)()) {
        start();
        runFramesUntil([] { return Manager::updateStatus() != 0; });
        return concat(Manager::updateStatus(), " ", Manager::sumSize(), " ", Manager::downloadSize());
    };
    for (const auto& c : cases) {
        // Each case records its own log, so a refusal logged for an earlier one cannot satisfy it.
        const LogRecorder log;
        // The answers are given in turn: the first tells the check a size of 1000, the second goes
        // to the download.
        server.answer("/intro.mp4", {{.body = checked}, c.download});
        Manager::InitPatchVideos("intro " + server.url("/intro.mp4") + " 1");
        EXPECT_EQ(walked([] { Manager::CheckUpdate(""); }), "100 1000 0") << c.title;
        EXPECT_EQ(walked(Manager::DoDownload), c.outcome) << c.title;
        const std::string copy = Manager::getPatchVideo("intro")->localPath + "intro.mp4";
        // A file may remain only if the download delivered what was checked. After a refusal there
        // must be no copy, for which -1 stands.
        EXPECT_EQ(fileExists(copy) ? fileSize(copy) : -1, c.download.body == checked ? 1000 : -1) << c.title;
        if (!c.refusal.empty()) {
            EXPECT_THAT(log.messages(), testing::Contains(testing::HasSubstr(c.refusal))) << c.title;
        }
    }
    // The limit is 67,108,864 bytes over all cases, far below the 2,147,483,648 that one answer
    // declares. It holds only if the client stops reading early.
    EXPECT_LT(server.flooded(), 64 << 20);
}

}  // namespace
}  // namespace hollin
