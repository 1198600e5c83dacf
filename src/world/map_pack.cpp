/*
 * Keeps packs of walk data in the local cache and cuts single maps out of them. A download is
 * handed the parsed index of the pack it fetches, and both are stored together. Later reads load
 * that stored index and use an entry of it to pick a slice. The index vouches for the pack beside
 * it, so the order of the file operations in a store matters.
 */
#include "world/map_pack.h"

#include "base/file.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "data/byte_stream.h"
#include "engine/host/log.h"
#include "resources/fetch.h"
#include "resources/run_status.h"
#include "resources/served_data.h"
#include "world/map_create_mgr.h"

namespace hollin {

MapIndex MapIndex::parse(const Bytes& data) {
    MapIndex index{.received = unwrapped(data, "the map index")};
    ByteStream stream(index.received);
    index.packMd5 = stream.readString();
    for (int left = readCount(stream); left > 0; --left) {
        const std::string name = stream.readString();
        // Read in its own statement, because C++ leaves the order of argument evaluation open and
        // two reads inside one call could swap start and length.
        const int start = readCount(stream);
        index.maps.set(name, std::make_shared<MapDesc>(start, readCount(stream)));
    }
    return index;
}

Bytes MapIndex::encode() const {
    ByteStream stream;
    stream.writeString(packMd5);
    stream.writeInt(maps.size());
    for (const auto& [name, slice] : maps) {
        stream.writeString(name);
        stream.writeInt(slice->startPos);
        stream.writeInt(slice->len);
    }
    return stream.toArray();
}

MapPack::MapPack(std::string cacheFolder, std::string servedFolder, std::string stem)
    : cacheFolder_(std::move(cacheFolder)), servedFolder_(std::move(servedFolder)), stem_(std::move(stem)) {}

MapPack MapPack::system() {
    return {MapCreateMgr::mapdataPath, "", "__client_mapdata"};
}

MapPack MapPack::custom(const std::string& customPath) {
    return {MapCreateMgr::mapdataPathCustom, customPath + "/", "__client_mapdata2"};
}

bool MapPack::hasSafePath() const {
    return servedFolder_.empty() || servedFolder_ == "/" || isSafeName(servedFolder_);
}

bool MapPack::isStored() const {
    return hasSafePath() && fileExists(packPath());
}

std::string MapPack::folder() const {
    if (!hasSafePath()) {
        throw IoError("unsafe name " + quotedExcerptOf(servedFolder_));
    }
    return concat(GameConfig::cachePath(), "/", cacheFolder_, servedFolder_);
}

MapIndex MapPack::readStoredIndex() const {
    MapIndex index;
    // isStored() has to come first: it checks the path, while indexPath() throws for an unsafe
    // one, outside the guard.
    if (isStored() && fileExists(indexPath())) {
        runGuarded([&] { index = MapIndex::parse(readFile(indexPath())); });
    }
    return index;
}

Bytes MapPack::readSlice(const MapDesc& slice) const {
    if (slice.startPos < 0 || slice.len < 0) {
        throw IndexError(concat("a map cannot have ", slice.len, " bytes from ", slice.startPos));
    }
    File file(packPath(), File::Mode::Read);
    // Cuts the slice off at the end of the pack. In a pack of 100 bytes, start 80 with length 50
    // gives 20 bytes, and start 120 gives -20, clamped to 0.
    std::vector<std::uint8_t> bytes(std::clamp<std::int64_t>(file.size() - slice.startPos, 0, slice.len));
    file.seek(slice.startPos);
    bytes.resize(file.read(bytes));
    return bytes;
}

Routine MapPack::download(const MapIndex& index, Fetched& fetched) const {
    Bytes pack;
    const BodyCheck unwrap = [&](const Bytes& body) { pack = unwrapped(body, servedPack()); };
    for (const std::string& url : mirroredUrls(MapCreateMgr::resURL, MapCreateMgr::resURL2, servedPack())) {
        if (GameConfig::DebugMode) {
            Log::info(concat(stem_, " url=", url));
        }
        co_await fetch(url, fetched, unwrap);
        if (fetched.ok()) {
            break;
        }
    }
    try {
        if (fetched.ok()) {
            store(pack, index);
        }
    } catch (const IoError& error) {
        // The reply was good up to here, so the error has to replace it, or the caller would take
        // a failed store for a success.
        Log::exception(error);
        fetched.reply = {.error = error.what()};
    }
}

void MapPack::store(ByteView pack, const MapIndex& index) const {
    const std::string staged = packPath() + ".tmp";
    makeFolders(folder());
    try {
        File file(staged, File::Mode::Create);
        file.write(pack);
        file.sync();
    } catch (const IoError&) {
        removeFile(staged);
        throw;
    }
    // The old index goes before the new pack arrives, and the sync puts that removal on disk ahead
    // of the rename. An interruption before the new index is written then leaves a pack without
    // one, which readStoredIndex() reports as empty, and not a new pack beside the old index.
    removeFile(indexPath());
    syncFolder(folder());
    renameDurably(staged, packPath());
    replaceFile(indexPath(), index.received);
}

std::string mapDownloadFailureText(const std::string& url, int status) {
    return formatFailure(concat(failureText("DOWNLOAD_FILE_FAIL"), url, ", status=", status));
}

}  // namespace hollin
