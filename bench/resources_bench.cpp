/*
 * Measures the download and update code against servers that the benchmark itself runs: speed next
 * to bare libcurl, growth of the version check, memory under a flood, and bytes written while
 * saving. The update benchmarks write a version list by hand: a 0, the number of entries, then
 * path, MD5 and size for each. compareWithServer takes that list together with versionsTable, and
 * DoDownload then runs as a routine whose outcome is read from updateStatus. The table and the
 * download settings are static, so each measurement sets them afresh before it starts.
 */
#include <curl/curl.h>

#include <thread>

#include "base/file.h"
#include "base/files.h"
#include "base/format.h"
#include "core/game_main.h"
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "engine/host/memory.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/down_load_big_file.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "support/main_object.h"

namespace hollin {
namespace {

// libcurl passes 1 as the second argument, so the third is the number of bytes. Returning any
// other count than it was given would make libcurl abort the transfer.
std::size_t writePiece(char* data, std::size_t, std::size_t size, void* file) {
    static_cast<File*>(file)->write(viewOf({data, size}));
    return size;
}

/// The least that gets a URL onto the disk.
void transferBare(const std::string& url, const std::string& path) {
    // The timing calls this repeatedly with one path, so the copy from the call before has to go
    // first.
    removeFile(path);
    File file(path, File::Mode::Create);
    // Declared after `file` and so destroyed before it: the handle holds a pointer to `file` for
    // its write callback.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, writePiece);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &file);
    if (curl_easy_perform(easy.get()) != CURLE_OK) {
        throw IoError("the bare transfer failed");
    }
    // Inside the timed call, so that the bare figure includes the sync.
    file.sync();
}

void downloadPackage(const std::string& url) {
    DownLoadBigFile download(url, scratchPath("downloads"));
    download.start();
    while (download.state == DownLoadBigFile::Downloading) {
        // The wait is short next to a transfer of 48 MiB, so polling adds little to the measured
        // time.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (download.state != DownLoadBigFile::Complete) {
        throw IoError("the package download failed");
    }
}

void measurePackageDownload() {
    Log::setEnabled(false);
    SceneObject::create("UIRoot");
    HttpPeer server;
    server.serve("/game.apk", std::string(48 << 20, 'x'));
    const std::string url = server.url("/game.apk");
    const double bare = secondsPerCall([&] { transferBare(url, scratchPath("bare.apk")); });
    const double ours = secondsPerCall([&] { downloadPackage(url); });
    // Seconds are inverted into speed: 0.1 s bare against 0.2 s here gives 0.5, so the goal lets
    // the package download take at most twice as long.
    report("package download speed / bare libcurl", bare / ours, Goal::atLeast(0.5));
}

/// Of the files, a tenth have changed and a tenth are no longer served.
double checkSecondsPerEntry(int entries) {
    AssetFileManager::versionsTable.clear();
    ByteStream list;
    list.writeInt(0);
    list.writeInt(entries);
    for (int index = 0; index < entries; ++index) {
        const std::string path = concat("models/role_", index, ".unz");
        const std::string md5 = SimpleMD5::md5(viewOf(path));
        // In 1,000 entries, 100 sit under an "old/" path that the list lacks, which also makes
        // their listed paths new to the table; 100 have another MD5, and 800 match.
        AssetFileManager::versionsTable.set(index % 10 == 0 ? "old/" + path : path, index % 10 == 1 ? "changed" : md5);
        list.writeString(path);
        list.writeString(md5);
        list.writeInt(index % 1000);
    }
    const Bytes served = list.toArray();
    return secondsPerCall([&] { AssetBundleUpdator::compareWithServer(served); }) / entries;
}

/// The most resident memory that the download run gains while the file's server floods it. The list gives the file 2
/// MB.
double peakMiBWhileFlooded(HttpPeer::Answer flood) {
    HttpPeer server;
    server.answer("/game/pc/big.unz", {std::move(flood)});
    ByteStream list;
    list.writeInt(0);
    list.writeInt(1);
    list.writeString("big.unz");
    list.writeString(SimpleMD5::md5(viewOf("the listed file")));
    list.writeInt(2'000'000);
    AssetFileManager::versionsTable.clear();
    AssetBundleUpdator::compareWithServer(list.toArray());
    AssetBundleUpdator::downloadURL = server.url();
    AssetBundleUpdator::altDownloadURL.clear();
    AssetBundleUpdator::downloadProjectName = "game";
    AssetBundleUpdator::downloadModel = "pc";

    // The baseline is read after this call, because unused memory left from the setup could
    // otherwise take in part of the flood and hide it.
    Memory::releaseUnused();
    const std::int64_t before = Memory::totalReservedBytes();
    // Starting from the baseline keeps the result at 0 or above even if memory shrinks during the
    // run.
    std::int64_t peak = before;
    const RoutineHandle download = GameMain::instance->startRoutine(AssetBundleUpdator::DoDownload());
    // The condition doubles as the sampler: each time it is checked, the peak is updated before
    // the routine is asked whether it is done.
    runFramesUntil([&] {
        peak = std::max(peak, Memory::totalReservedBytes());
        return download.isDone();
    });
    // The run has to end in failure. With any other status the memory figure would not describe a
    // flooded download.
    if (AssetBundleUpdator::updateStatus != -2) {
        throw StateError("the flooded download did not fail");
    }
    return static_cast<double>(peak - before) / (1 << 20);
}

void measureFloodedDownload() {
    Log::setEnabled(false);
    addRoutineHost();
    AssetFileManager::InitPathInfo();
    const std::string piece(1 << 20, 'x');
    // Widened before the shift, because 2 << 30 is 2,147,483,648, one more than a 32-bit int can
    // hold.
    const std::string twoGiB = toText(std::int64_t{2} << 30);
    const double declared =
        peakMiBWhileFlooded({.body = piece, .headers = {{"Content-Length", twoGiB}}, .fault = "flood"});
    report("Resident MiB gained while a server declares and sends 2 GiB for a 2 MB file", declared, Goal::atMost(16));
    const double undeclared = peakMiBWhileFlooded({.body = piece, .fault = "flood"});
    report("Resident MiB gained while a server sends 2 GiB undeclared for a 2 MB file", undeclared, Goal::atMost(16));
    const double missing = peakMiBWhileFlooded({.status = 404, .body = piece, .fault = "flood"});
    report("Resident MiB gained while a server answers 404 with 2 GiB for a 2 MB file", missing, Goal::atMost(16));
}

/// The bytes that a download run writes, in saves of the version list as it stood: `changed` of the `listed` files have
/// a new copy on the server.
double listSavesOfUpdate(int listed, int changed) {
    HttpPeer server;
    AssetFileManager::versionsTable.clear();
    ByteStream list;
    list.writeInt(0);
    list.writeInt(listed);
    for (int index = 0; index < listed; ++index) {
        const std::string path = concat("models/role_", index, ".unz");
        // With 400 changed files, entry 399 is served as "new 399" and differs from the table,
        // while entry 400 is listed as "old 400" and matches it. The copies are a few bytes long,
        // so their own writing hardly shows beside the saves of the list.
        const std::string copy = concat(index < changed ? "new " : "old ", index);
        AssetFileManager::versionsTable.set(path, SimpleMD5::md5(viewOf(concat("old ", index))));
        list.writeString(path);
        list.writeString(SimpleMD5::md5(viewOf(copy)));
        list.writeInt(static_cast<int>(copy.size()));
        if (index < changed) {
            server.serve("/game/pc/" + path, copy);
        }
    }
    AssetBundleUpdator::compareWithServer(list.toArray());
    AssetBundleUpdator::downloadURL = server.url();
    AssetBundleUpdator::altDownloadURL.clear();
    AssetBundleUpdator::downloadProjectName = "game";
    AssetBundleUpdator::downloadModel = "pc";

    // Three readings give two differences: the bytes of one explicit save, then those of the whole
    // run. One save per changed file makes the quotient about 400 for 400 files.
    const std::int64_t beforeOneSave = bytesWrittenByProcess();
    AssetBundleUpdator::SaveVersions();
    const std::int64_t beforeRun = bytesWrittenByProcess();
    const RoutineHandle download = GameMain::instance->startRoutine(AssetBundleUpdator::DoDownload());
    runFramesUntil([&] { return download.isDone(); });
    if (AssetBundleUpdator::updateStatus != 1) {
        throw StateError("the update failed");
    }
    return static_cast<double>(bytesWrittenByProcess() - beforeRun) / static_cast<double>(beforeRun - beforeOneSave);
}

void measureUpdateSaves() {
    Log::setEnabled(false);
    addRoutineHost();
    AssetFileManager::InitPathInfo();
    // A save before each file as well as after it would give 800.
    report("version-list bytes of an update of 400 files on 4,000 entries / one save", listSavesOfUpdate(4'000, 400),
           Goal::atMost(402));
}

void measureUpdateCheck() {
    // A quadratic check would give 100. The margin is for a table that no longer fits into the processor's caches.
    const double growth = checkSecondsPerEntry(100'000) / checkSecondsPerEntry(1'000);
    report("update check per entry, 100,000 / 1,000 entries", growth, Goal::atMost(3));
}

const Benchmark packageDownload("package-download", measurePackageDownload);
const Benchmark updateCheck("update-check", measureUpdateCheck);
const Benchmark floodedDownload("flooded-download", measureFloodedDownload);
const Benchmark updateSaves("update-saves", measureUpdateSaves);

}  // namespace
}  // namespace hollin
