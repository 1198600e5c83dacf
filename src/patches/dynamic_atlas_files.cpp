/*
 * Loads requested icons from the cache or the server and keeps the record of cached versions. Both
 * routes pass their bytes to `decode`, which puts a texture on the request for `Update` to pack,
 * or returns a failure code. A download is then cached with its MD5. An update check compares the
 * record with the served list and drops outdated copies, so those icons are downloaded at their
 * next request.
 */
#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/util.h"
#include "data/byte_stream.h"
#include "data/simple_md5.h"
#include "engine/host/log.h"
#include "engine/render/texture_2d.h"
#include "patches/dynamic_atlas.h"
#include "patches/text_record.h"
#include "resources/served_data.h"

namespace hollin {
namespace {

/// It must also leave the lines of the version record whole.
bool isIconName(const std::string& name) {
    return acceptPatchName(name) && name.find_first_of("|\r\n") == std::string::npos;
}

}  // namespace

void DynamicAtlas::CheckUpdate() {
    GameMain::instance->startRoutine(CheckUpdate2());
}

bool DynamicAtlas::Contains(const std::string& name) const {
    // Names are compared by hash alone, so a different name with an equal hash also gives true.
    // Before the first successful check nothing is contained.
    return nameHashs.contains(Util::HashCode(name));
}

void DynamicAtlas::SaveVersion() {
    saveTextRecord(recordFile(), versions());
}

void DynamicAtlas::startLoading(const Request& request) {
    // Refused before the name becomes part of a path or a URL.
    if (!isIconName(request->spriteName)) {
        request->answer(unusable);
        return;
    }
    // Only a copy that the record vouches for is one that a check can find out of date. The record is written after the
    // copy, so a copy without an entry is one whose download was cut short before it.
    const bool isLocal = versions().contains(request->spriteName) && fileExists(fileOf(request->spriteName));
    // Both conditions count: an entry whose file is gone leads to a download as well.
    GameMain::instance->startRoutine(isLocal ? requestResFromDisk(request) : requestRes(request));
}

Routine DynamicAtlas::requestRes(Request request) {
    const std::string& name = request->spriteName;
    PatchRequest download = PatchRequest::forFile(downloadUrl_1, downloadUrl_2, name + ".png",
                                                  concat("DynamicAtlas spriteName=", name, ",resUrl="));
    download.stopsWhenMissing = true;
    co_await download.send();
    if (!download.ok()) {
        request->answer(download.isMissing() ? missing : unusable);
    } else if (const char* failure = decode(*request, download.reply.data)) {
        request->answer(failure);
    } else {
        // Only bytes that decoded are cached. The request already has its texture by now, so a
        // failed write does not cost the caller the icon.
        runGuarded([&] { cache(name, download.reply.data); });
    }
}

Routine DynamicAtlas::requestResFromDisk(Request request) {
    co_await nextFrame();
    // Stays empty if the read fails, and then goes through `decode` like any other content.
    Bytes file = Bytes::ofLength(0);
    runGuarded([&] { file = readFile(fileOf(request->spriteName)); });
    if (const char* failure = decode(*request, file)) {
        // Forgotten before the answer, so a callback that asks again causes a download instead of
        // another read of the same copy.
        forget(request->spriteName);
        request->answer(failure);
    }
}

/// Gives the request its texture and returns null, or returns the code of the failure.
const char* DynamicAtlas::decode(WaitingRequest& request, const Bytes& file) const {
    try {
        const std::shared_ptr<Texture2D> icon = Texture2D::decode(file);
        // Applies even where icons keep their own textures, so the size limit is the same on every
        // device.
        if (!packer.accepts(icon->width(), icon->height())) {
            return tooLarge;
        }
        icon->setName(request.spriteName);
        // Set last, since `Update` takes a present texture as the sign that loading is over.
        request.texture = icon;
        return nullptr;
    } catch (const Error& error) {
        Log::error(concat(excerptOf(request.spriteName), ",", error.what()));
        return unusable;
    }
}

void DynamicAtlas::cache(const std::string& name, const Bytes& file) {
    replaceFile(fileOf(name), file);
    // The hash covers the bytes as served, which makes it comparable with the MD5 in the icon
    // list.
    versions().set(name, SimpleMD5::md5(file));
    SaveVersion();
}

void DynamicAtlas::forget(const std::string& name) {
    // Only the table in memory loses the entry; the record on disk follows at the next save. If
    // the old entry is read back before that, its file is missing and the icon is downloaded
    // anyway.
    runGuarded([&] {
        removeFile(fileOf(name));
        versions().remove(name);
    });
}

Routine DynamicAtlas::CheckUpdate2() {
    PatchRun run(updateStatus, errorMsg);
    PatchRequest request = PatchRequest::forList(downloadUrl_1, downloadUrl_2, "__info.unz", "DynamicAtlas url=");
    co_await request.send();
    run.endWith([&] {
        return request.ok() ? applyList(request.reply.data)
                            : PatchOutcome::notFetched(request, Util::filterIP(request.url));
    });
}

PatchOutcome DynamicAtlas::applyList(const Bytes& body) {
    // Both parts are parsed into locals first, so an error on the way leaves the hashes and the
    // cache as they were.
    ByteStream list(unwrapped(body, "the icon list"));
    std::vector<int> hashes;
    for (int left = readCount(list); left > 0; --left) {
        hashes.push_back(list.readInt());
    }
    VersionTable served;
    readVersionPairs(list, served);

    nameHashs.insert(hashes.begin(), hashes.end());
    // If the record holds an icon with MD5 x and the list says y, the copy goes; with x in both it
    // stays. Icons that are not cached are skipped, and cached ones that the list does not name
    // are kept.
    for (const auto& [name, md5] : served) {
        if (versions().contains(name) && !holdsVersion(versions(), name, md5) && acceptPatchName(name)) {
            forget(name);
        }
    }
    return {};
}

std::string DynamicAtlas::fileOf(const std::string& name) const {
    return joinSafeName(localPath, name) + ".png";
}

std::string DynamicAtlas::recordFile() const {
    return joinPath(joinSafeName(GameConfig::cachePath(), dataPath), "__md5.txt");
}

VersionTable& DynamicAtlas::versions() {
    if (!localVersions) {
        // Loaded into a local first, so that a throw leaves the member empty and the next call
        // reads again.
        VersionTable stored;
        loadTextRecord(recordFile(), stored);
        localVersions = std::move(stored);
    }
    return *localVersions;
}

}  // namespace hollin
