#include "core/game_config.h"
#include "core/game_main.h"
#include "resources/asset_bundle_updator.h"
#include "resources/fetch.h"
#include "resources/run_status.h"
#include "world/map_create_mgr.h"
#include "world/map_pack.h"

namespace hollin {
namespace {

constexpr int packStored = 100;
constexpr int mapDataFailed = -1;

/// Fetches the server's index, and the pack if it has changed. `current` is set once the stored pack matches it.
Routine CheckUpdateMapdataMd5(std::string localMd5, std::optional<MapIndex>& current) {
    const MapPack pack = MapPack::system();
    MapIndex index;
    const BodyCheck parse = [&index](const Bytes& body) { index = MapIndex::parse(body); };
    Fetched fetched;
    co_await fetchFirst(mirroredUrls(MapCreateMgr::resURL, MapCreateMgr::resURL2, pack.servedIndex()), fetched, parse);
    const bool hasChanged = fetched.ok() && index.packMd5 != localMd5;
    if (hasChanged) {
        co_await pack.download(index, fetched);
    }
    if (!fetched.ok()) {
        AssetBundleUpdator::updateStatus = mapDataFailed;
        AssetBundleUpdator::updateErrorMessage = mapDownloadFailureText(fetched.url, mapDataFailed);
        co_return;
    }
    if (hasChanged) {
        AssetBundleUpdator::updateStatus = packStored;
    }
    current = std::move(index);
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
    const std::string localMd5 = MapPack::system().readStoredIndex().packMd5;
    std::optional<MapIndex> current;
    co_await CheckUpdateMapdataMd5(localMd5, current);
    *MapCreateMgr::sysMapNameDic = current ? current->maps : MapPack::system().readStoredIndex().maps;
}

}  // namespace hollin
