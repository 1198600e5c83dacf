#include <utility>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "diagnostics/slog.h"
#include "engine/host/clock.h"
#include "engine/render/camera.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/transform.h"
#include "world/map_create_mgr.h"
#include "world/navigation/g_map_data.h"
#include "world/view/map_planes.h"

namespace hollin {
namespace {

/// The window's core stays this many blocks inside the map.
constexpr int coreMargin = 2;

// Around the core, in blocks: within the first zone all blocks stay, and beyond the radius none does.
constexpr BlockCell keepZone{4, 3};
constexpr double keepRadius = 11;
constexpr float idleSeconds = 20;

/// Textures no wider than this cost next to nothing, and are never freed.
constexpr int tinyWidth = 20;

bool isWorthFreeing(const MapBlock& block) {
    return isPresent(block.tex) && block.tex->width() > tinyWidth;
}

}  // namespace

Handle<Map_multiTexAB3> MapCreateMgr::map_MultiTexAB() {
    // The scripts may change the screen type while the screen keeps its size.
    if (!plane_ || plane_->window() != window_) {
        plane_ = Map_multiTexAB3::S_Caratade(mapParentPos);
    }
    return plane_;
}

Map_multiTexAB3& MapCreateMgr::requiredPlane() {
    const Handle<Map_multiTexAB3> plane = map_MultiTexAB();
    if (!plane && !std::exchange(isMissingShaderLogged_, true)) {
        if (const std::optional<std::string> shader = Map_multiTexAB3::missingShader()) {
            // Without this line a game sees only a black map, and perhaps only on some screens.
            SLog::error(concat("The map's plane needs the shader \"", *shader, "\" on ",
                               BlockWindow::current().screens(),
                               ", and the game's \"CustomShaderList\" does not list it"));
        }
    }
    return required(plane, "the map's plane");
}

void MapCreateMgr::StartCaluBox(int index) {
    createInt.clear();
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            createInt.push_back(wrappingAdd(index, BlockCell{x, y}.index(row)));
        }
    }
}

void MapCreateMgr::InitMapAspect() {
    window_ = BlockWindow::current();
    isMissingShaderLogged_ = false;
    // The blocks stay, since the plane goes on showing them when the next map fails to load.
    texture2Ds.resize(window_.slotCount());
}

void MapCreateMgr::GetMapBoxPosList(const std::shared_ptr<GMapData>& data) {
    if (!data) {
        return;
    }
    row = data->rowCount;
    mapWidth = static_cast<float>(data->rowCount) * mapBoxsize;
    mapHeight = static_cast<float>(data->colCount) * mapBoxsize;
    setResName(data->resName);
    lastMapCoreIndex = noCoreIndex;
    requiredPlane().S_Init(data->rowCount, data->colCount, mapBoxsize);
    for (const auto& [number, block] : textureDic) {
        if (isWorthFreeing(*block)) {
            destroyNow(block->tex.get());
        }
    }
    textureDic.clear();
    CalculateNeedShowMapBox2();
}

int MapCreateMgr::CalculateNeedShowMapBox2() {
    const int coreIndex = GetMapTexCoreIndex(csTrans);
    SetMapBox2(coreIndex);
    isInit = false;
    return coreIndex;
}

int MapCreateMgr::GetMapTexCoreIndex(Vector3 position) const {
    const GMapData& map = required(mapNav, "the map");
    const auto blocksTo = [](float place) { return truncateToInt((place - 0.5f * mapBoxsize) / mapBoxsize); };
    const int fromBottom = blocksTo(position.z + MainCamera->transform().localPosition().y);
    const BlockCell cell{blocksTo(position.x), wrappingSubtract(map.colCount - 1, fromBottom)};
    // A narrow view can reach the last column, where one more would wrap round to the map's left edge.
    const bool leansRight = window_.isPortrait && cell.x != map.rowCount - 1;
    return wrappingAdd(cell.index(map.rowCount), leansRight ? 1 : 0);
}

void MapCreateMgr::SetMapBox2(int coreIndex) {
    if (isSuperMap || coreIndex == lastMapCoreIndex) {
        return;
    }
    lastMapCoreIndex = coreIndex;
    const int rowCount = mapNav->rowCount;
    const BlockCell wanted = BlockCell::at(coreIndex, rowCount);
    const BlockCell core{clamp(wanted.x, coreMargin, rowCount - coreMargin),
                         clamp(wanted.y, coreMargin, mapNav->colCount - coreMargin)};
    std::vector<std::shared_ptr<MapBlock>> blocks(window_.slotCount());
    for (int slot = window_.slotCount() - 1; slot >= 0; --slot) {
        blocks[slot] = blockNumbered(wrappingAdd(window_.cellOf(slot, core).index(rowCount), 1));
    }
    texture2Ds = std::move(blocks);
    requiredPlane().S_SetTexture(core.x, core.y, texture2Ds);
}

/// The default tile stands in for a block that has to be fetched.
std::shared_ptr<MapBlock> MapCreateMgr::blockNumbered(int number) {
    if (const auto* loaded = textureDic.find(number)) {
        (*loaded)->lastUsedTime = Time::realtimeSinceStartup();
        return *loaded;
    }
    if (blackBlocks->contains(number)) {
        if (!_blackTex) {
            _blackTex = std::make_shared<MapBlock>(std::make_shared<Texture2D>(Picture::filled(1, 1, {0, 0, 0})));
        }
        return _blackTex;
    }
    const std::string mapid = toLower(resName_);
    const std::string textureName = concat(mapid, "_", number);
    if (const std::shared_ptr<Texture2D> cached = readCachedTexture(mapid, textureName)) {
        return addBlock(number, cached);
    }
    requestMapTexture(mapid, textureName, number);
    return defaultTex();
}

std::shared_ptr<MapBlock> MapCreateMgr::addBlock(int number, std::shared_ptr<Texture2D> texture) {
    const BlockCell cell = BlockCell::at(wrappingSubtract(number, 1), std::max(row, 1));
    const auto block = std::make_shared<MapBlock>(std::move(texture));
    block->col = cell.x;
    block->row = cell.y;
    block->lastUsedTime = Time::realtimeSinceStartup();
    textureDic.set(number, block);
    return block;
}

void MapCreateMgr::freeOneFarBlock(int coreIndex) {
    const BlockCell core = BlockCell::at(coreIndex, std::max(row, 1));
    const float now = Time::realtimeSinceStartup();
    for (const auto& [number, block] : textureDic) {
        if (!isWorthFreeing(*block)) {
            continue;
        }
        const double dx = std::abs(static_cast<double>(block->col) - core.x);
        const double dy = std::abs(static_cast<double>(block->row) - core.y);
        // At the map's edge the window reaches beyond the keep zone, and even round to the far side.
        if ((dx <= keepZone.x && dy <= keepZone.y) || std::ranges::count(texture2Ds, block) > 0) {
            block->lastUsedTime = now;
        } else if (dx * dx + dy * dy > keepRadius * keepRadius || now - block->lastUsedTime >= idleSeconds) {
            destroyNow(block->tex.get());
            textureDic.remove(int{number});
            return;
        }
    }
}

}  // namespace hollin
