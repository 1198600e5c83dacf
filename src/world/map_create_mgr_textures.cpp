/*
 * Supplies the textures of blocks and mini-maps, from the cache folder when they decode there and
 * otherwise by download. Block requests wait in a queue that a single routine empties; each result
 * goes into the view through addBlock, and resetting lastMapCoreIndex makes the window take it up.
 * Mini-maps bypass the queue and run as routines of their own. Since a wait can outlast the view
 * or the map it shows, results are checked against both before they are stored in the view.
 */
#include "base/paths.h"
#include "base/text.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "diagnostics/slog.h"
#include "engine/assets/resources.h"
#include "engine/render/texture_2d.h"
#include "resources/fetch.h"
#include "resources/resource_manager.h"
#include "world/map_create_mgr.h"
#include "world/view/map_texture_file.h"

namespace hollin {
namespace {

constexpr std::size_t mostRequests = 65;
constexpr int notFound = 404;
constexpr float miniMapDelay = 1;
constexpr const char* scriptMiniMapFolder = "minimap";

std::string miniMapNameOf(const std::string& mapid) {
    return "mini_" + mapid;
}

// Null stands for an absent, empty or undecodable file alike, so a damaged cache entry is simply
// downloaded again.
std::shared_ptr<Texture2D> readTextureIn(const std::string& folder, const std::string& name) {
    const Bytes file = ResourceManager::ReadFileFromCachePath(joinPath(folder, name));
    return file.isNullOrEmpty() ? nullptr : MapCreateMgr::getTex(name, file);
}

/// A texture that cannot be cached still serves, and is fetched again when it is next needed.
bool trySave(const std::string& folder, const std::string& name, const Bytes& file) {
    try {
        ResourceManager::SaveFileToCachePath(joinPath(folder, name), file);
        return true;
    } catch (const IoError&) {
        return false;
    }
}

void logMiniMapStep(int step, const std::string& url) {
    SLog::debug(concat("downloadMiniMapTexture ", step, " url == ", url));
}

void logMiniMapFailure(std::string_view format, const std::string& mapid) {
    SLog::error(formatText(format, excerptOf(joinPath(mapid, miniMapNameOf(mapid)))));
}

std::shared_ptr<Texture2D> copyOfBuiltInBlack() {
    const std::shared_ptr<Texture2D> black = Resources::load<Texture2D>("Map/t2d_black");
    // The copy takes its size and format from the source so that the raw data fits it.
    const auto copy =
        std::make_shared<Texture2D>(required(black, "Map/t2d_black").width(), black->height(), black->format());
    copy->loadRawData(black->rawData());
    copy->apply();
    return copy;
}

}  // namespace

std::shared_ptr<MapBlock> MapCreateMgr::defaultTex() {
    const bool isCustom = isPresent(customDefaultTex);
    // A reference, so that the tile made below lands in the static slot. Each slot is filled once:
    // another customDefaultTex shows only after customDefaultTex2 has been cleared.
    std::shared_ptr<MapBlock>& tile = isCustom ? customDefaultTex2 : _defaultTex;
    if (!tile) {
        tile = std::make_shared<MapBlock>(isCustom ? customDefaultTex : copyOfBuiltInBlack());
    }
    return tile;
}

std::shared_ptr<Texture2D> MapCreateMgr::getTex(const std::string& textureName, const Bytes& bytes) {
    try {
        return decodeMapTexture(textureName, bytes);
    } catch (const std::exception& error) {
        SLog::debug(error.what());
        return nullptr;
    }
}

std::string MapCreateMgr::getMapUrl(const std::string& name) const {
    const auto* custom = customMapNameDic.find(name);
    return custom ? (*custom)->resUrl : GameConfig::getConfig("mapres_url");
}

std::optional<std::string> MapCreateMgr::getMapLocalPath(const std::string& name) const {
    const auto* custom = customMapNameDic.find(name);
    const std::vector parts = custom ? std::vector{(*custom)->platform, (*custom)->gvCreater, name} : std::vector{name};
    // Platform and creator come from the scripts' text, so they are checked like the name; empty
    // parts pass. A custom map "cave" of "p" and "c" gives "mapscustom/p/c/cave", a system map
    // "maps/cave".
    if (!std::ranges::all_of(parts, [](const std::string& part) { return part.empty() || isSafeName(part); })) {
        return std::nullopt;
    }
    return (custom ? mapdataPathCustom : mapdataPath) + join(parts, "/");
}

bool MapCreateMgr::isShown(const std::string& mapid) const {
    // Only the shown name is lowered here, so the caller has to pass an id that is already in
    // lower case.
    return mapid == toLower(resName_);
}

std::string MapCreateMgr::urlOf(const std::string& mapid, const std::string& file) const {
    // Block 7 of "cave" is found at the base, then the platform, then "/cave/cave_7".
    return concat(getMapUrl(mapid), GameConfig::Platform(), "/", mapid, "/", file);
}

std::shared_ptr<Texture2D> MapCreateMgr::readCachedTexture(const std::string& mapid, const std::string& file) const {
    const std::optional<std::string> folder = getMapLocalPath(mapid);
    return folder ? readTextureIn(*folder, file) : nullptr;
}

void MapCreateMgr::requestMapTexture(const std::string& mapid, const std::string& textureName, int texIndex) {
    // A name stays in the set from here until its download has ended, so rebuilding the window
    // does not queue a block twice.
    if (!mapTexRequestSet.insert(textureName).second) {
        return;
    }
    if (mapTexRequests.size() >= mostRequests) {
        // The oldest request gives way to the new one. Its name has to leave the set too, or the
        // block could not be requested again.
        mapTexRequestSet.erase(mapTexRequests.back().textureName);
        mapTexRequests.pop_back();
    }
    mapTexRequests.push_front({mapid, textureName, texIndex});
    // A running routine finds the new request in the queue by itself; a second one would break the
    // rule of one download at a time.
    if (requestRunner_.isDone()) {
        requestRunner_ = GameMain::instance->startRoutine(runRequests());
    }
}

// The downloads run on the main object, which outlives a view that the scripts destroy: each ends when its view is
// gone.

Routine MapCreateMgr::runRequests() {
    const Handle<MapCreateMgr> self = this;
    while (!mapTexRequests.empty()) {
        const MapTexRequest request = std::move(mapTexRequests.front());
        mapTexRequests.pop_front();
        // Requests left over from another map are dropped here without a download.
        if (GameMain::mapRes && request.mapid == toLower(*GameMain::mapRes)) {
            co_await downloadMapTexture(request, 0);
        }
        // Comes before the check of the view because the set is static: a name left behind would
        // keep later views from requesting that block. The queue is a member and may be read only
        // after the check.
        mapTexRequestSet.erase(request.textureName);
        if (!self) {
            co_return;
        }
    }
}

Routine MapCreateMgr::downloadMapTexture(MapTexRequest request, int tryCount) {
    const std::optional<std::string> folder = getMapLocalPath(request.mapid);
    if (!folder) {
        co_return;
    }
    const Handle<MapCreateMgr> self = this;
    Fetched fetched;
    co_await fetch(urlOf(request.mapid, request.textureName), fetched);
    if (!self) {
        co_return;
    }
    // The map can change during the download, and the same number would then mean a block of
    // another map.
    if (!isShown(request.mapid)) {
        SLog::debug(concat("跳转地图后不能再加载地图...", resName_, request.mapid, "/", request.textureName));
    } else if (!fetched.ok()) {
        if (fetched.reply.responseCode == notFound) {
            // The server has no such block, so blockNumbered shows it black from now on instead of
            // asking again. Other failures leave no mark, and the next rebuild of the window
            // requests the block anew.
            blackBlocks->insert(request.texIndex);
            // SetMapBox2 returns early while the core is unchanged, so without this reset the
            // block would not show until the camera moved on.
            lastMapCoreIndex = noCoreIndex;
        }
    } else if (const std::shared_ptr<Texture2D> texture = getTex(request.textureName, fetched.reply.data)) {
        addBlock(request.texIndex, texture);
        lastMapCoreIndex = noCoreIndex;
        if (!trySave(*folder, request.textureName, fetched.reply.data) && tryCount > 0) {
            SLog::error(formatText("map Texture下载出错..........{0}", excerptOf(request.textureName)));
        }
    } else if (tryCount == 0) {
        // Only data that does not decode gets a second try. Awaiting it here keeps the queue
        // waiting, so downloads still run singly.
        co_await downloadMapTexture(request, 1);
    }
}

void MapCreateMgr::loadMiniMap(const std::string& mapid) {
    if (const std::shared_ptr<Texture2D> cached = readCachedTexture(mapid, miniMapNameOf(mapid))) {
        miniMap = cached;
    } else {
        GameMain::instance->startRoutine(downloadMiniMapTexture(mapid, miniMapDelay, 0));
    }
}

Routine MapCreateMgr::downloadMiniMapTexture(std::string mapid, float wait, int tryCount) {
    const Handle<MapCreateMgr> self = this;
    // The retry passes the same wait on, so it too is delayed: with 1 second, the second request
    // starts a second after the first answer at the earliest.
    co_await seconds(wait);
    if (!self) {
        co_return;
    }
    const std::optional<std::string> folder = getMapLocalPath(mapid);
    if (!folder) {
        co_return;
    }
    const std::string name = miniMapNameOf(mapid);
    const std::string url = urlOf(mapid, name);
    logMiniMapStep(1, url);
    Fetched fetched;
    co_await fetch(url, fetched);
    if (!self) {
        co_return;
    }
    if (!isShown(mapid)) {
        SLog::debug(concat("跳转地图后不能再加载地图.....", mapid, "/", name));
        co_return;
    }
    if (!fetched.ok()) {
        co_return;
    }
    logMiniMapStep(2, url);
    // A reply of exactly the limit still counts as false and is not decoded.
    const bool isLongEnough = fetched.reply.data.size() > largestFalseMiniMap;
    if (isLongEnough) {
        logMiniMapStep(3, url);
    }
    if (const std::shared_ptr<Texture2D> texture = isLongEnough ? getTex(name, fetched.reply.data) : nullptr) {
        miniMap = texture;
        if (trySave(*folder, name, fetched.reply.data)) {
            logMiniMapStep(5, url);
        } else if (tryCount != 0) {
            logMiniMapFailure("minimap2下载出错..........{0}", mapid);
        }
    } else if (tryCount == 0) {
        // Step 6 marks a reply that was long enough but did not decode, step 7 one that was too
        // short.
        logMiniMapStep(isLongEnough ? 6 : 7, url);
        GameMain::instance->startRoutine(downloadMiniMapTexture(mapid, wait, 1));
    } else if (isLongEnough) {
        logMiniMapFailure("minimap下载出错..........{0}", mapid);
    }
}

void MapCreateMgr::SetTexture(const std::string& name, MiniMapCallback function) {
    const std::string mapid = toLower(name);
    // The name becomes part of a file path and a URL, so an unsafe one ends here without a call of
    // the function.
    if (!isSafeName(mapid)) {
        return;
    }
    if (const std::shared_ptr<Texture2D> cached = readTextureIn(scriptMiniMapFolder, miniMapNameOf(mapid))) {
        function(cached);
    } else {
        GameMain::instance->startRoutine(downloadMiniMapFor(mapid, std::move(function)));
    }
}

Routine MapCreateMgr::downloadMiniMapFor(std::string mapid, MiniMapCallback function) {
    const std::string name = miniMapNameOf(mapid);
    Fetched fetched;
    // The URL is built before the wait, and no member is used after it, so this routine needs no
    // handle to the view.
    co_await fetch(urlOf(mapid, name), fetched);
    if (!fetched.ok() || fetched.reply.data.size() <= largestFalseMiniMap) {
        co_return;
    }
    try {
        if (const std::shared_ptr<Texture2D> texture = getTex(name, fetched.reply.data)) {
            // Saving comes first, so a save that throws skips the function. The catch also covers
            // the function itself, whose standard exceptions end up in the same log line.
            ResourceManager::SaveFileToCachePath(joinPath(scriptMiniMapFolder, name), fetched.reply.data);
            function(texture);
        }
    } catch (const std::exception&) {
        logMiniMapFailure("minimap2下载出错..........{0}", mapid);
    }
}

}  // namespace hollin
