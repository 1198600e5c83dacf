#include "base/file.h"
#include "base/files.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "data/byte_stream.h"
#include "engine/host/log.h"
#include "resources/asset_bundle_updator.h"
#include "resources/fetch.h"
#include "resources/run_status.h"
#include "resources/served_data.h"
#include "world/map_create_mgr.h"

namespace hollin {
namespace {

constexpr const char* indexName = "__client_mapdata.md5";
constexpr const char* packName = "__client_mapdata.unz";
constexpr int packStored = 100;
constexpr int mapDataFailed = -1;

struct MapIndex {
    static MapIndex parse(const Bytes& data) {
        MapIndex index{.content = unwrapped(data, indexName)};
        ByteStream stream(index.content);
        index.packMd5 = stream.readString();
        for (int left = readCount(stream); left > 0; --left) {
            const std::string name = stream.readString();
            const int start = readCount(stream);
            index.maps.set(name, std::make_shared<MapDesc>(start, readCount(stream)));
        }
        return index;
    }

    Bytes content;
    std::string packMd5;
    OrderedMap<std::string, std::shared_ptr<MapDesc>> maps;
};

std::string mapFolder() {
    return concat(GameConfig::cachePath(), "/", MapCreateMgr::mapdataPath);
}

/// Empty when there is no pack, or no readable index for it.
MapIndex readStoredIndex() {
    MapIndex index;
    if (fileExists(mapFolder() + packName) && fileExists(mapFolder() + indexName)) {
        runGuarded([&] { index = MapIndex::parse(readFile(mapFolder() + indexName)); });
    }
    return index;
}

/// At no moment does an index lie beside a pack that it does not describe.
void storePack(ByteView pack, const MapIndex& index) {
    const std::string folder = mapFolder();
    const std::string staged = concat(folder, packName, ".tmp");
    makeFolders(folder);
    try {
        File file(staged, File::Mode::Create);
        file.write(pack);
        file.sync();
    } catch (const IoError&) {
        removeFile(staged);
        throw;
    }
    removeFile(folder + indexName);
    syncFolder(folder);
    renameDurably(staged, folder + packName);
    replaceFile(folder + indexName, index.content);
}

void reportFailure(const std::string& url) {
    AssetBundleUpdator::updateStatus = mapDataFailed;
    AssetBundleUpdator::updateErrorMessage =
        formatFailure(concat(failureText("DOWNLOAD_FILE_FAIL"), url, ", status=", mapDataFailed));
}

/// Downloads and stores the pack that `index` describes.
Routine CheckMapDataUpdate2(const MapIndex& index, bool& stored) {
    Bytes pack;
    const BodyCheck unwrap = [&pack](const Bytes& body) { pack = unwrapped(body, packName); };
    Fetched fetched;
    for (const std::string& url : mirroredUrls(MapCreateMgr::resURL, MapCreateMgr::resURL2, packName)) {
        if (GameConfig::DebugMode) {
            Log::info("__client_mapdata url=" + url);
        }
        co_await fetch(url, fetched, unwrap);
        if (fetched.ok()) {
            runGuarded([&] {
                storePack(pack, index);
                stored = true;
            });
            break;
        }
    }
    if (stored) {
        AssetBundleUpdator::updateStatus = packStored;
    } else {
        reportFailure(fetched.url);
    }
}

/// Fetches the server's index, and the pack if it has changed. `current` is set once the stored pack matches it.
Routine CheckUpdateMapdataMd5(std::string localMd5, std::optional<MapIndex>& current) {
    MapIndex index;
    const BodyCheck parse = [&index](const Bytes& body) { index = MapIndex::parse(body); };
    Fetched fetched;
    co_await fetchFirst(mirroredUrls(MapCreateMgr::resURL, MapCreateMgr::resURL2, indexName), fetched, parse);
    if (!fetched.ok()) {
        reportFailure(fetched.url);
        co_return;
    }
    bool matches = index.packMd5 == localMd5;
    if (!matches) {
        co_await CheckMapDataUpdate2(index, matches);
    }
    if (matches) {
        current = std::move(index);
    }
}

}  // namespace

void AssetBundleUpdator::DoApplyChangesAsync() {
    GameMain::instance->startRoutine(DoApplyChanges());
}

Routine AssetBundleUpdator::DoApplyChanges() {
    RunGuard run(updateStatus, mapDataFailed);
    co_await CheckMapDataUpdate();
    run.finish(1);
}

void AssetBundleUpdator::CheckMapDataUpdateTest() {
    GameMain::instance->startRoutine(CheckMapDataUpdate());
}

Routine AssetBundleUpdator::CheckMapDataUpdate() {
    MapCreateMgr::resURL = GameConfig::getConfig("mapdata_url_1");
    MapCreateMgr::resURL2 = GameConfig::getConfig("mapdata_url_2");
    MapCreateMgr::sysMapNameDic->clear();
    const std::string localMd5 = readStoredIndex().packMd5;
    std::optional<MapIndex> current;
    co_await CheckUpdateMapdataMd5(localMd5, current);
    *MapCreateMgr::sysMapNameDic = current ? current->maps : readStoredIndex().maps;
}

}  // namespace hollin
