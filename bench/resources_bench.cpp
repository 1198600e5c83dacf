#include <curl/curl.h>

#include <thread>

#include "base/file.h"
#include "base/files.h"
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "engine/scene/scene_object.h"
#include "figures.h"
#include "resources/asset_bundle_updator.h"
#include "resources/asset_file_manager.h"
#include "resources/down_load_big_file.h"
#include "support/helpers.h"
#include "support/http_peer.h"

namespace hollin {
namespace {

std::size_t writePiece(char* data, std::size_t, std::size_t size, void* file) {
    static_cast<File*>(file)->write(viewOf({data, size}));
    return size;
}

/// The least that gets a URL onto the disk.
void transferBare(const std::string& url, const std::string& path) {
    removeFile(path);
    File file(path, File::Mode::Create);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, writePiece);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &file);
    if (curl_easy_perform(easy.get()) != CURLE_OK) {
        throw IoError("the bare transfer failed");
    }
    file.sync();
}

void downloadPackage(const std::string& url) {
    DownLoadBigFile download(url, scratchPath("downloads"));
    download.start();
    while (download.state == DownLoadBigFile::Downloading) {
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
        AssetFileManager::versionsTable.set(index % 10 == 0 ? "old/" + path : path, index % 10 == 1 ? "changed" : md5);
        list.writeString(path);
        list.writeString(md5);
        list.writeInt(index % 1000);
    }
    const Bytes served = list.toArray();
    return secondsPerCall([&] { AssetBundleUpdator::compareWithServer(served); }) / entries;
}

void measureUpdateCheck() {
    // A quadratic check would give 100. The margin is for a table that no longer fits into the processor's caches.
    const double growth = checkSecondsPerEntry(100'000) / checkSecondsPerEntry(1'000);
    report("update check per entry, 100,000 / 1,000 entries", growth, Goal::atMost(3));
}

const Benchmark packageDownload("package-download", measurePackageDownload);
const Benchmark updateCheck("update-check", measureUpdateCheck);

}  // namespace
}  // namespace hollin
