/*
 * Keeps the list of custom maps and brings the pack with their walk files up to date.
 * SetCustomMapRes enters the maps without slices; the update compares the served index with the
 * stored one, downloads the pack when they differ and gives the maps their start and length, by
 * which getMapData then reads. So the update has to run after SetCustomMapRes.
 */
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "resources/fetch.h"
#include "world/map_create_mgr.h"
#include "world/map_pack.h"
#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

constexpr int packStored = 100;
constexpr int requestFailed = -1;
constexpr int failedWithoutReason = -4;

}  // namespace

Bytes MapCreateMgr::getMapData(const std::string& name) const {
    const MapPack custom = MapPack::custom(custommappath);
    // A custom map whose pack is not stored falls through to the system pack.
    if (customMapNameDic.contains(name) && custom.isStored()) {
        return custom.readSlice(*customMapNameDic.at(name));
    }
    return isSysMap(name) ? MapPack::system().readSlice(required(sysMapNameDic->at(name))) : nullptr;
}

void MapCreateMgr::SetCustomMapRes(const std::string& text) {
    customMapNameDic.clear();
    for (const std::string& line : split(text, "\n")) {
        const std::vector<std::string> fields = split(line, ",");
        const std::vector<std::string> parts = split(fields.front(), "/");
        // Tested before the URL, so a line with too short a name is skipped, while a full name
        // without a URL throws and leaves the maps of earlier lines in place.
        if (parts.size() < 3) {
            continue;
        }
        if (fields.size() < 2) {
            throw FormatError(concat("the custom map ", quotedExcerptOf(line), " has no URL"));
        }
        const auto map = std::make_shared<MapDesc>();
        map->platform = parts[0];
        map->gvCreater = parts[1];
        // The base has to end with its own slash: the line "p/c/cave,B/" gives "B/p/c/".
        map->resUrl = concat(fields[1], map->platform, "/", map->gvCreater, "/");
        customMapNameDic.add(parts[2], map);
    }
}

void MapCreateMgr::reloadMapDepends() {
    GMapData::clearCache();
    customMapNameDic.clear();
}

void MapCreateMgr::DoCheckCustomMapDataUpdate() {
    GameMain::instance->startRoutine(CheckCustomMapDataUpdate());
}

Routine MapCreateMgr::CheckCustomMapDataUpdate() {
    resURL = GameConfig::getConfig("mapdata2_url_1");
    resURL2 = GameConfig::getConfig("mapdata2_url_2");
    const MapPack pack = MapPack::custom(custommappath);
    if (!pack.hasSafePath()) {
        reportFailure({.url = resURL + pack.servedIndex(), .reply = {.error = "unsafe name"}});
        co_return;
    }
    const std::string localMd5 = pack.readStoredIndex().packMd5;
    co_await CheckUpdateCustomMapdataMd5(pack, localMd5);
}

/// It runs on the main object and ends when the view is gone, which leaves a pack either stored with its index or not.
Routine MapCreateMgr::CheckUpdateCustomMapdataMd5(MapPack pack, std::string localMd5) {
    const Handle<MapCreateMgr> self = this;
    Fetched fetched;
    co_await fetchFirst(mirroredUrls(resURL, resURL2, pack.servedIndex()), fetched);
    // The view can go during a wait, so members are touched again only after this check.
    if (!self) {
        co_return;
    }
    if (!fetched.ok()) {
        reportFailure(fetched);
        co_return;
    }
    const MapIndex index = MapIndex::parse(fetched.reply.data);
    // Equal sums skip the download, but the slices are still taken below, since SetCustomMapRes
    // made the entries without them.
    if (index.packMd5 != localMd5) {
        co_await pack.download(index, fetched);
        if (!self) {
            co_return;
        }
        if (!fetched.ok()) {
            reportFailure(fetched);
            // The served index describes a pack that did not arrive, so the slices come from the
            // stored one.
            takeSlices(pack.readStoredIndex());
            co_return;
        }
        updateStatus = packStored;
    }
    takeSlices(index);
}

void MapCreateMgr::takeSlices(const MapIndex& index) {
    for (const auto& [name, declared] : customMapNameDic) {
        if (const auto* slice = index.maps.find(name)) {
            declared->startPos = (*slice)->startPos;
            declared->len = (*slice)->len;
        }
    }
}

void MapCreateMgr::reportFailure(const Fetched& fetched) {
    updateStatus = fetched.reply.error.empty() ? failedWithoutReason : requestFailed;
    errorMsg = mapDownloadFailureText(fetched.url, updateStatus);
}

}  // namespace hollin
