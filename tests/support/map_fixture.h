#pragma once

#include <gtest/gtest.h>

#include "base/files.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "support/client.h"
#include "support/game_files.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "support/walk_maps.h"
#include "world/map_create_mgr.h"

namespace hollin {

/// The booted client of a game that lists the map's shaders, with a main role, and a server for maps. Its scripts know
/// the map view as `view`.
class MapFixture : public testing::Test {
protected:
    /// The game ships these bundles.
    explicit MapFixture(const std::vector<BundleFile>& gameBundles = {mapShaderList()})
        : client(bootWith(gameBundles)) {
        Screen::setSize(160, 90);
        GameConfig::setConfig("mapres_url", server.url());
        GameMain::roleTrans = &SceneObject::create("role")->transform();
        client.run("view = MapCreateMgr.Instance");
        runFrames(1);
    }

    static std::string cached(const std::string& name) { return GameConfig::cachePath() + "/" + name; }

    /// Appends a map to the system pack.
    void install(const std::string& name, const WalkFile& map) {
        const Bytes file = map.write();
        MapCreateMgr::sysMapNameDic->set(name, std::make_shared<MapDesc>(static_cast<int>(pack.size()), file.size()));
        pack += textOf(file);
        replaceFile(cached("maps/__client_mapdata.unz"), pack);
    }

    bool show(const std::string& name, Vector2 place = {}) {
        GameMain::mapRes = name;
        GameMain::roleTrans->setPosition({place.x, -place.y, place.y});
        return client.run("return view:ShowMap()") == Any(true);
    }

    static Client bootWith(const std::vector<BundleFile>& bundles) {
        shipBundles(bundles);
        return Client();
    }

    HttpPeer server;
    Client client;
    MapCreateMgr& view = *MapCreateMgr::mInstance;
    std::string pack;
};

}  // namespace hollin
