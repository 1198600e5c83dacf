/*
 * Runs the download code of the resource classes against a local HTTP peer and checks what ends up
 * in the cache folder, in the version table in memory and in the version list on the disk. The
 * fixture points both base addresses at the same peer, so the targets that the peer recorded show
 * the order of the attempts. A routine is either run to its end with finish or started and then
 * watched while frames run. Several tests guard one rule: the saved list may lack an entry for a
 * file, but it must not give the MD5 of bytes that have been replaced. Where the worker's timing
 * matters, a task that blocks on an atomic flag holds it back.
 */
#include <atomic>
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "data/byte_stream.h"
#include "data/lzma.h"
#include "data/my_task.h"
#include "data/simple_md5.h"
#include "engine/assets/bundle.h"
#include "engine/render/texture_2d.h"
#include "patches/patch_atlas.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/resource_manager.h"
#include "resources/served_data.h"
#include "resources/t_web_request.h"
#include "resources/web_image.h"
#include "support/game_files.h"
#include "support/http_peer.h"
#include "support/script.h"

namespace hollin {
namespace {

using testing::MatchesRegex;
using testing::UnorderedElementsAre;
using Updator = AssetBundleUpdator;

class Downloads : public GameFiles {
protected:
    void SetUp() override {
        GameFiles::SetUp();
        // With project "game" and model "pc", a.unz is asked for at /one/game/pc/a.unz and then at
        // /two/game/pc/a.unz.
        Updator::downloadURL = server.url("/one/");
        Updator::altDownloadURL = server.url("/two/");
        Updator::downloadProjectName = "game";
        Updator::downloadModel = "pc";
        script.set("server", server.url());
        // ipairs stops at the first nil, so the record of a call ends there. An empty string
        // followed by an object gives ",object;". Calls are appended to each other, so an extra
        // callback shows up as an extra record.
        script.run(R"(
            function note(...)
                local words = {}
                for i, value in ipairs { ... } do words[i] = type(value) == "string" and value or "object" end
                notes = (notes or "") .. table.concat(words, ",") .. ";"
            end)");
    }

    /// What the callback `note` is told after `call`.
    std::string notesAfter(const std::string& call) {
        // Clearing notes first makes the wait depend on this call's own callback. The wait ends
        // once a note has arrived, so notes from later frames are not in the result.
        script.run("notes = nil; " + call);
        runFramesUntil([&] { return !script.run("return notes").isAbsent(); });
        return script.run("return notes").text();
    }

    /// The MD5 text that the version list on the disk gives the name, or "none".
    static std::string storedEntryOf(const std::string& name) {
        // The list is binary in spite of its .xml name: a leading integer is skipped, then the
        // pairs follow. Reading the file and not versionsTable shows what a restart would find.
        ByteStream stream(unwrapped(readFile(cached("versions2.xml")), "versions2.xml"));
        stream.readInt();
        VersionTable table;
        readVersionPairs(stream, table);
        const std::string* md5 = table.find(name);
        return md5 ? *md5 : "none";
    }

    // The scratch file is reused by the next call, so callers get the bytes read back and not the
    // path.
    static Bytes zipOf(const ZipEntries& entries) { return readFile(writeZip(scratchPath("served.zip"), entries)); }

    static std::string roleFile(int number) { return concat("models/role_", number, ".unz"); }
    static std::string oldCopy(int number) { return concat("old ", number); }
    static std::string newCopy(int number) { return concat("new ", number); }
    static std::string md5Of(std::string_view text) { return SimpleMD5::md5(viewOf(text)); }

    /// Stores and lists the old copy of the first `count` role files.
    static void installOldCopies(int count) {
        // Files, table and saved list agree afterwards: role_0 holds "old 0" and is listed with
        // the MD5 of that text.
        for (int number = 0; number < count; ++number) {
            replaceFile(cached(roleFile(number)), oldCopy(number));
            AssetFileManager::versionsTable.set(roleFile(number), md5Of(oldCopy(number)));
        }
        Updator::SaveVersions();
    }

    /// Checks against a server that lists the first `listed` role files and `added` more, of which those below
    /// `changed` and the added ones have their new copy, which it serves.
    void checkAgainstNewCopies(int listed, int changed, int added) {
        // The server's list is an integer, the entry count, then path, MD5 and size for each
        // entry. With (1000, 40, 10) it has 1010 entries, and files 0 to 39 and 1000 to 1009 get
        // new copies, 50 in all. An unchanged file keeps the MD5 that installOldCopies gave it.
        ByteStream list;
        list.writeInt(0);
        list.writeInt(listed + added);
        for (int number = 0; number < listed + added; ++number) {
            const bool isNew = number < changed || number >= listed;
            const std::string copy = isNew ? newCopy(number) : oldCopy(number);
            list.writeString(roleFile(number));
            list.writeString(md5Of(copy));
            list.writeInt(static_cast<int>(copy.size()));
            if (isNew) {
                // The copy is served under /one alone, so a file whose copy is refused there finds
                // nothing under /two.
                server.serve("/one/game/pc/" + roleFile(number), copy);
            }
        }
        Updator::compareWithServer(list.toArray());
    }

    HttpPeer server;
    Script script;
};

TEST_F(Downloads, AListOfUrlsIsTriedInOrderWithAFreshParameterEach) {
    server.serve("/b", "answer");
    TWebRequest result;
    // /a is not served, so the second address answers and id becomes its index, 1; /c is not
    // asked. The random parameter is joined to /a with "?" and to /b?x=1 with "&", as that one
    // already has a query.
    finish(TWebRequest::GetTextAsync({server.url("/a"), server.url("/b?x=1"), server.url("/c")}, 0, true, result));
    EXPECT_THAT(server.takeTargets(),
                ElementsAre(MatchesRegex(R"(/a\?rnd=-?[0-9]+)"), MatchesRegex(R"(/b\?x=1&rnd=-?[0-9]+)")));
    EXPECT_EQ(std::tie(result.id, result.successful, result.isDone, result.text), std::tuple(1, true, false, "answer"));

    // Starting at index 1 passes over /b, which would have answered, and leaves just /c. Once the
    // addresses run out, isDone is true and error holds the status line, whereas isDone was false
    // after the success above.
    finish(TWebRequest::GetBytesAsync({server.url("/b"), server.url("/c")}, 1, false, result));
    EXPECT_EQ(std::tie(result.successful, result.isDone, result.error),
              std::tuple(false, true, "HTTP/1.1 404 Not Found"));
    // The routine is not run here: the call itself has to throw for an empty list.
    EXPECT_THROW((void)TWebRequest::GetBytesAsync({}, 0, false, result), IndexError);
}

TEST_F(Downloads, AnImageIsStoredOnlyWhenItDecodes) {
    const Bytes picture = Texture2D(3, 2).encodeToPng();
    server.serve("/page", "<html>");
    server.serve("/picture", LZMA::Compress(picture));
    // The first address gives HTML, which is no image, so the second one decides whether the
    // request can succeed.
    const auto request = [&](const char* name, const char* second) {
        return notesAfter(concat("ResourceManager.RequestImage('t', '", name,
                                 "', 'png', 'faces/', server .. 'page', server .. '", second, "', note)"));
    };
    // A name that climbs out of the folder is turned down before anything is sent. The four
    // targets checked below prove it: two belong to the next call and two to the call after the
    // damaged file is written.
    EXPECT_EQ(request("../../me", "picture"), "error;");
    EXPECT_EQ(request("me", "page"), "error;");
    EXPECT_THAT(listFiles(cached(""), Depth::Recursive), IsEmpty());

    // A stored file that does not decode is not used, so the picture is fetched again and reported
    // with updateok and then ok. The request after that is answered from the disk with ok alone
    // and sends nothing.
    replaceFile(cached("faces/me.png"), "damaged");
    EXPECT_EQ(request("me", "picture"), "updateok,t,object;ok,t,object;");
    // The peer served the picture packed with LZMA, but the stored file is the plain PNG.
    EXPECT_EQ(readTextFile(cached("faces/me.png")), textOf(picture));
    EXPECT_EQ(request("me", "picture"), "ok,t,object;");
    EXPECT_THAT(server.takeTargets(), ElementsAre("/page", "/page", "/page", "/picture"));

    // The texture is held across the call, so the check covers the object itself and not just its
    // removal from requestImages.
    const auto texture = ResourceManager::requestImages.at(2);
    ResourceManager::DestroyAllRequestImage();
    EXPECT_FALSE(isPresent(texture));
}

TEST_F(Downloads, AnImageThatTheCallerAlreadyHasIsNotStoredAgain) {
    const Bytes picture = Texture2D(3, 2).encodeToPng();
    server.serve("/picture", picture);
    // The last argument holds the bytes that the caller has. Here they equal the answer, so no
    // file is written; in the second run they differ, and the file is stored.
    finish(downloadImage("t", cached("me.png"), {server.url("/picture")}, nullptr, picture));
    EXPECT_FALSE(fileExists(cached("me.png")));
    finish(downloadImage("t", cached("me.png"), {server.url("/picture")}, nullptr, bytesOf("older")));
    EXPECT_TRUE(fileExists(cached("me.png")));
    EXPECT_EQ(ResourceManager::requestImages.size(), 1);
}

// The tests need sound data that decodes, because a download that does not decode is not kept.
std::string shortSound() {
    return readTextFile(testsPath("engine/media/tone.mp3"));
}

TEST_F(Downloads, AClipBundleIsFetchedOnceAndADamagedCopyAgain) {
    GameConfig::setConfig("audio_url_1", server.url("/one/"));
    GameConfig::setConfig("audio_url_2", server.url("/two/"));
    // Bell is missing under the first address, so the second one supplies it. The noise archive is
    // a proper zip, but its entry does not decode as sound, so it must not stay in the cache.
    server.serve("/two/Windows/Bell.unz", zipOf({{"Bell.mp3", shortSound()}}));
    server.serve("/one/Windows/noise.unz", zipOf({{"noise.mp3", "no sound"}}));
    replaceFile(cached("audio/Bell.unz"), "damaged");
    // Both calls come before the answer, return nil and share one download, as the single request
    // to each address shows. The damaged file in the cache does not prevent the fetch.
    EXPECT_EQ(notesAfter("for _ = 1, 2 do expect(ResourceManager.loadAudioClip('Bell', note), nil) end"), ",object;");
    EXPECT_THAT(server.takeTargets(), ElementsAre("/one/Windows/Bell.unz", "/two/Windows/Bell.unz"));
    ResourceManager::ClearCache();
    // No frame runs between the clearing and this call, so a clip that is returned at once has to
    // come from the stored Bell.unz.
    EXPECT_TRUE(ResourceManager::loadAudioClip("Bell", nullptr));

    EXPECT_EQ(notesAfter("ResourceManager.loadAudioClip('none', note)"), "HTTP/1.1 404 Not Found;");
    EXPECT_EQ(notesAfter("ResourceManager.loadAudioClip('../Bell', note)"), "unsafe name;");
    ResourceManager::loadAudioClip("noise", nullptr);
    // Without a callback, the emptied pending table is the sign that the request has ended.
    runFramesUntil([] { return ResourceManager::requestAudioClipPending.empty(); });
    EXPECT_THAT(listFiles(cached("audio")), ElementsAre("Bell.unz"));
}

TEST_F(Downloads, ASoundFileIsKeptOnlyWhenItDecodesAndAPatchesFileIsLeftAlone) {
    // The first answer is a 500 and the second is the sound, so one call asks the same address
    // twice. The later call is served from the stored copy, which is why the target list still has
    // two entries. The copy of Song.mp3 is kept as audio/song.mp3.
    server.answer("/Song.mp3", {{.status = 500}, {.body = shortSound()}});
    server.serve("/page.mp3", "<html>");
    replaceFile(cached("audio/song.mp3"), "damaged");
    EXPECT_EQ(notesAfter("ResourceManager.WebRequestAudioClip(server .. 'Song.mp3', note)"), ",object;");
    ResourceManager::ClearCache();
    EXPECT_EQ(notesAfter("ResourceManager.WebRequestAudioClip(server .. 'Song.mp3', note)"), ",object;");
    EXPECT_THAT(server.takeTargets(), ElementsAre("/Song.mp3", "/Song.mp3"));

    // Files under patch are read where they lie. The damaged one is still there at the end, unlike
    // the damaged song, which the download replaced.
    replaceFile(cached("patch/good.mp3"), shortSound());
    replaceFile(cached("patch/bad.mp3"), "damaged");
    ResourceManager::getAudioClip(cached("patch/bad.mp3"), nullptr);
    EXPECT_EQ(notesAfter("ResourceManager.getAudioClip('" + cached("patch/good.mp3") + "', note)"), ",object;");
    ResourceManager::WebRequestAudioClip(server.url("/page.mp3"), nullptr);
    runFramesUntil([] { return ResourceManager::requestAudioClipPending.empty(); });
    EXPECT_THAT(listFiles(cached(""), Depth::Recursive),
                ElementsAre("audio/song.mp3", "patch/bad.mp3", "patch/good.mp3"));
}

TEST_F(Downloads, RequestsForOneFileShareADownloadThatIsRecordedTenSecondsLater) {
    server.serve("/two/game/pc/a.unz", LZMA::Compress(viewOf("abc")));
    const auto first = Array<Any>::ofLength(1);
    const auto second = Array<Any>::ofLength(1);
    // The first routine starts the download and the second joins it: both outputs receive the
    // name, while each address is asked once.
    GameMain::instance->startRoutine(Updator::DownloadRemoteAssetBundle("a.unz", first));
    finish(Updator::DownloadRemoteAssetBundle("a.unz", second));
    EXPECT_EQ(first[0].text() + second[0].text(), "a.unza.unz");
    EXPECT_THAT(server.takeTargets(), ElementsAre("/one/game/pc/a.unz", "/two/game/pc/a.unz"));
    EXPECT_THAT(listFiles(cached("")), ElementsAre("a.unz"));

    // These frames stand for nine seconds, one short of the save. The change is counted but not
    // yet on the disk, and the two requests made one change, not two.
    runFrames(9 * 60);
    EXPECT_EQ(Updator::versionChangeCount, 1);
    runFramesUntil([] { return fileExists(cached("versions2.xml")); });
    // Loading the list again makes the check cover the saved file. The value is the MD5 of "abc",
    // so the entry describes the unpacked content and not the LZMA bytes that were served.
    finish(AssetFileManager::LoadVersions());
    EXPECT_EQ(AssetFileManager::versionsTable.at("a.unz"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Downloads, AListedFileFetchedOnDemandIsUnlistedOnTheDiskBeforeItIsReplaced) {
    replaceFile(cached("a.unz"), "old");
    AssetFileManager::versionsTable.set("a.unz", SimpleMD5::md5(viewOf("old")));
    Updator::SaveVersions();
    server.serve("/one/game/pc/a.unz", "new");
    // The new entry is then saved at once, rather than ten seconds later.
    Updator::versionChangeCount = 49;
    const auto output = Array<Any>::ofLength(1);
    const RoutineHandle download =
        GameMain::instance->startRoutine(Updator::DownloadRemoteAssetBundle("a.unz", output));

    // A kill may come in any frame. Whenever the new bytes are there, the list must not vouch for the old ones.
    std::set<std::string> entriesBesideNewBytes;
    // The state is sampled frame by frame, and sampling goes on after the download until the new
    // entry is saved. The set must hold two values: "none", as the old entry left the disk before
    // the file changed, and the new MD5, as its entry followed later. The MD5 of "old" in it would
    // mean that the file was replaced too early.
    runFramesUntil([&] {
        if (fileExists(cached("a.unz")) && readTextFile(cached("a.unz")) == "new") {
            entriesBesideNewBytes.insert(storedEntryOf("a.unz"));
        }
        return download.isDone() && storedEntryOf("a.unz") != "none";
    });
    EXPECT_EQ(output[0].text(), "a.unz");
    EXPECT_THAT(entriesBesideNewBytes, UnorderedElementsAre("none", SimpleMD5::md5(viewOf("new"))));
}

using OnDemandThreaded = Downloads;

TEST_F(OnDemandThreaded, TheListThatNoLongerListsAReplacedFileIsSavedOnTheWorkerBeforeTheFile) {
    replaceFile(cached("a.unz"), "old");
    AssetFileManager::versionsTable.set("a.unz", md5Of("old"));
    Updator::SaveVersions();
    server.serve("/one/game/pc/a.unz", "new");
    // The flag is shared because the task may still use it after this scope has ended. wait(false)
    // blocks the worker until the flag is true, so the save of the list stays queued behind it.
    const auto released = std::make_shared<std::atomic<bool>>();
    GameMain::instance->startRoutine(std::make_shared<MyTask>("busy", [released] { released->wait(false); })->Excute());
    const auto output = Array<Any>::ofLength(1);
    const RoutineHandle download =
        GameMain::instance->startRoutine(Updator::DownloadRemoteAssetBundle("a.unz", output));
    {
        // The worker must end at the quit, whatever happens here.
        const ScopeExit release([released] {
            *released = true;
            // Storing true does not by itself wake a thread that is blocked in wait; the
            // notification does.
            released->notify_one();
        });
        // The entry leaves the table in memory first. Ten more frames with the old entry still on
        // the disk show that the save is waiting for the blocked worker.
        runFramesUntil([] { return !AssetFileManager::versionsTable.contains("a.unz"); });
        runFrames(10);
        EXPECT_EQ(storedEntryOf("a.unz"), md5Of("old")) << "the main thread saved the list";
    }
    // The scope above has ended and released the worker. Inside it this wait could not finish, as
    // the download needs the queued save.
    runFramesUntil([&] { return download.isDone(); });
    EXPECT_EQ(output[0].text(), "a.unz");
    EXPECT_EQ(readTextFile(cached("a.unz")), "new");
    // The new entry waits for a later save, so the disk has none for the file yet.
    EXPECT_EQ(storedEntryOf("a.unz"), "none");
}

TEST_F(Downloads, AListedFileFetchedOnDemandStaysListedAndAsItWasWhenTheListCannotBeSaved) {
    replaceFile(cached("a.unz"), "old");
    AssetFileManager::versionsTable.set("a.unz", md5Of("old"));
    Updator::SaveVersions();
    // A folder where the save writes its temporary file.
    replaceFile(cached("versions2.xml.new~/x"), "");
    server.serve("/one/game/pc/a.unz", "new");
    const auto output = Array<Any>::ofLength(1);
    // The list has to be saved without the entry before the file may be replaced. As that save
    // fails, the download is given up: the output stays absent, the old file remains and the entry
    // is back in the table.
    finish(Updator::DownloadRemoteAssetBundle("a.unz", output));

    EXPECT_TRUE(output[0].isAbsent());
    EXPECT_EQ(readTextFile(cached("a.unz")), "old");
    EXPECT_EQ(AssetFileManager::versionsTable.at("a.unz"), md5Of("old"));
    EXPECT_EQ(storedEntryOf("a.unz"), md5Of("old"));
    EXPECT_THAT(Updator::downloadingAssetBundles, IsEmpty());
}

TEST_F(Downloads, AFailedOnDemandDownloadLeavesNoTrace) {
    server.serve("/one/game/pc/damaged.unz", "ZEKLZ and no stream");
    for (const char* name : {"missing.unz", "damaged.unz", "../escaped.unz"}) {
        const auto output = Array<Any>::ofLength(1);
        finish(Updator::DownloadRemoteAssetBundle(name, output));
        EXPECT_TRUE(output[0].isAbsent()) << name;
    }
    // missing.unz costs two requests, one for each address. damaged.unz costs one, as an answer
    // that does not unpack is not followed by a try under /two. The name that climbs out of the
    // folder costs none.
    EXPECT_EQ(server.takeTargets().size(), 3);
    EXPECT_THAT(listFiles(cached("")), IsEmpty());
    EXPECT_THAT(Updator::downloadingAssetBundles, IsEmpty());
}

/// A version list that gives each path the MD5 of "listed" and the size.
Bytes listOf(const std::vector<std::string>& paths, int size) {
    ByteStream list;
    list.writeInt(0);
    list.writeInt(static_cast<int>(paths.size()));
    for (const std::string& path : paths) {
        list.writeString(path);
        list.writeString(SimpleMD5::md5(viewOf("listed")));
        list.writeInt(size);
    }
    return list.toArray();
}

TEST_F(Downloads, AnOnDemandFileMayBeALittleLargerThanTheLastCheckListedButNoMore) {
    // The check gives three names a size of 3. "four" has 4 bytes and is still accepted, and it is
    // kept although its MD5 is not the listed one. unlisted.unz has no listed size to exceed.
    Updator::compareWithServer(listOf({"rough.unz", "long.unz", "missing.unz"}, 3));
    const std::string flood(1 << 16, 'x');
    server.answer("/one/game/pc/rough.unz", {{.body = "four"}});
    server.answer("/one/game/pc/long.unz", {{.body = flood, .fault = "flood"}});
    // This answer announces 2 << 20 bytes in its header, far more than the listed 3, while the one
    // under /one sets no such header. Neither may leave a file.
    server.answer("/two/game/pc/long.unz",
                  {{.body = flood, .headers = {{"Content-Length", toText(2 << 20)}}, .fault = "flood"}});
    for (const char* base : {"/one", "/two"}) {
        server.answer(concat(base, "/game/pc/missing.unz"), {{.status = 404, .body = flood, .fault = "flood"}});
    }
    server.serve("/one/game/pc/unlisted.unz", "any size");
    for (const char* name : {"rough.unz", "long.unz", "missing.unz", "unlisted.unz"}) {
        finish(Updator::DownloadRemoteAssetBundle(name, Array<Any>::ofLength(1)));
    }
    EXPECT_THAT(listFiles(cached("")), ElementsAre("rough.unz", "unlisted.unz"));
    EXPECT_EQ(readTextFile(cached("rough.unz")), "four");
    // The cap is 256 times the flood body of 1 << 16, so reading must stop early both for bodies
    // that are too long and for the 404 pages.
    EXPECT_LT(server.flooded(), 16 << 20);
}

TEST_F(Downloads, AnUpdateFileALittleLargerThanListedIsJudgedByItsMd5) {
    const struct {
        const char* served;
        int status;
        const char* stored;
    } cases[] = {
        {"listed", 1, "listed"},
        {"LISTED", -3, "none"},
    };
    for (const auto& c : cases) {
        // File and table are reset so that the first case cannot make the second look up to date.
        removeFile(cached("rough.unz"));
        AssetFileManager::versionsTable.clear();
        // The listed size is 5 and both texts have 6 bytes, so the size does not decide. "listed"
        // has the listed MD5 and ends with status 1; "LISTED" does not and ends with -3, with
        // nothing stored.
        Updator::compareWithServer(listOf({"rough.unz"}, 5));
        server.serve("/one/game/pc/rough.unz", c.served);
        server.serve("/two/game/pc/rough.unz", c.served);
        finish(Updator::DoDownload());
        EXPECT_EQ(Updator::updateStatus, c.status) << c.served;
        EXPECT_EQ(fileExists(cached("rough.unz")) ? readTextFile(cached("rough.unz")) : "none", c.stored);
    }
}

TEST_F(Downloads, AnUpdateFileMissingBehindAnEndlessPageFailsAsMissingAndHoldsLittle) {
    Updator::compareWithServer(listOf({"big.unz"}, 2'000'000));
    for (const char* base : {"/one", "/two"}) {
        server.answer(concat(base, "/game/pc/big.unz"),
                      {{.status = 404, .body = std::string(1 << 16, 'e'), .fault = "flood"}});
    }
    finish(Updator::DoDownload());
    // An error page that does not end must count as a missing file, -2, and not as a mismatch, -3.
    // Each address is asked once.
    EXPECT_EQ(Updator::updateStatus, -2);
    EXPECT_EQ(Updator::updateErrorMessage, "DOWNLOAD_FILE_FAILbig.unz");
    EXPECT_LT(server.flooded(), 16 << 20);
    EXPECT_THAT(server.takeTargets(), ElementsAre("/one/game/pc/big.unz", "/two/game/pc/big.unz"));
}

TEST_F(Downloads, AnUnlistedPatchIsFetchedByTheStepByStepLoaderAlone) {
    GameConfig::LocalMode = false;
    PatchAtlas::patches.insert("icons");
    ship("icons.unz", zipOf({{"stale.txt", ""}}));
    server.serve("/one/game/pc/icons.unz", zipOf({{"fresh.txt", ""}}));
    // A shipped icons.unz exists, yet the synchronous loader returns nothing for a patch without
    // an entry in the version table. After the step-by-step loader has fetched and recorded it,
    // the same call succeeds.
    EXPECT_FALSE(AssetFileManager::LoadSingleAssetBundleSync("icons"));

    Updator::versionChangeCount = 49;
    std::shared_ptr<Bundle> bundle;
    finish(AssetFileManager::LoadSingleAssetBundle("icons", bundle));
    EXPECT_TRUE(required(bundle).contains("fresh"));
    EXPECT_TRUE(fileExists(cached("versions2.xml"))) << "the 50th change is saved at once";
    EXPECT_TRUE(AssetFileManager::LoadSingleAssetBundleSync("icons"));
}

TEST_F(Downloads, AnUpdateRunSavesTheListOnceBeforeItsFirstReplacementAndOnceForEachFile) {
    constexpr int listed = 1000;
    constexpr int changed = 40;
    constexpr int added = 10;
    installOldCopies(listed);
    checkAgainstNewCopies(listed, changed, added);
    // The log would count too.
    Log::setEnabled(false);
    // The difference between this reading and the next is the cost of one save, which is the unit
    // for measuring the run.
    const std::int64_t beforeOneSave = bytesWrittenByProcess();
    Updator::SaveVersions();
    const std::int64_t beforeRun = bytesWrittenByProcess();
    finish(Updator::DoDownload());
    const std::int64_t run = bytesWrittenByProcess() - beforeRun;
    Log::setEnabled(true);

    EXPECT_EQ(Updator::updateStatus, 1);
    // The samples are the edges of the groups: 0 and 39 are changed, 999 is unchanged and 1009 is
    // added.
    for (const int number : {0, changed - 1, listed - 1, listed + added - 1}) {
        const bool isNew = number < changed || number >= listed;
        EXPECT_EQ(storedEntryOf(roleFile(number)), md5Of(isNew ? newCopy(number) : oldCopy(number))) << number;
    }
    // A save before each file as well as after it would take twice as many.
    const double saves = static_cast<double>(run) / static_cast<double>(beforeRun - beforeOneSave);
    // One save before the first replacement and one for each of the 50 files make 51. The one left
    // over makes room for the copies themselves and for the list growing from 1000 to 1010
    // entries.
    EXPECT_LE(saves, changed + added + 2);
}

TEST_F(Downloads, AnUpdateRunThatStopsShortListsAgainEachFileThatItDidNotReplace) {
    installOldCopies(3);
    checkAgainstNewCopies(3, 3, 0);
    // "wrong" has 5 bytes, just like "new 1", so its size does not give it away and the MD5 has
    // to.
    server.serve("/one/game/pc/" + roleFile(1), "wrong");
    finish(Updator::DoDownload());
    EXPECT_EQ(Updator::updateStatus, -2);

    // The run replaces file 0, stops at file 1 and does not reach file 2, although a new copy of
    // it is served. The entries were dropped before the first replacement, so those of files 1 and
    // 2 must be back both in the table and on the disk.
    const std::string expected[] = {newCopy(0), oldCopy(1), oldCopy(2)};
    for (int number = 0; number < 3; ++number) {
        EXPECT_EQ(readTextFile(cached(roleFile(number))), expected[number]) << number;
        EXPECT_EQ(storedEntryOf(roleFile(number)), md5Of(expected[number])) << number;
        EXPECT_EQ(AssetFileManager::versionsTable.at(roleFile(number)), md5Of(expected[number])) << number;
    }
}

using VersionListThreaded = GameFiles;

TEST_F(VersionListThreaded, ASnapshotThatTheWorkerReachesLateIsDropped) {
    const auto released = std::make_shared<std::atomic<bool>>();
    GameMain::instance->startRoutine(std::make_shared<MyTask>("busy", [released] { released->wait(false); })->Excute());
    // With the worker blocked, this save stays queued while the table gets its entry and the
    // direct save below writes it.
    const RoutineHandle older = GameMain::instance->startRoutine(Updator::SaveVersionsAsync());
    AssetFileManager::versionsTable.set("a", "1");
    Updator::SaveVersions();
    *released = true;
    released->notify_one();
    runFramesUntil([&] { return older.isDone(); });
    // The older save finishes last but must not overwrite the newer list, so the file still holds
    // the pair "a" and "1".
    EXPECT_EQ(toHex(readFile(cached("versions2.xml"))), "42494e4400000001000161000131");
}

}  // namespace
}  // namespace hollin
