#pragma once

#include <memory>
#include <string>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "world/map_desc.h"

namespace hollin {

/// The map view.
class MapCreateMgr : public Component {
public:
    /// True exactly while a map view exists.
    static inline Handle<MapCreateMgr> mInstance;

    /// The primary and the secondary base of the map-data update that ran last.
    static inline std::string resURL;
    static inline std::string resURL2;

    /// The folder of the system pack and its index, below the cache root.
    static inline std::string mapdataPath = "maps/";

    /// The maps of the system pack, by their exact names. The hot update fills it.
    static inline Map<std::string, std::shared_ptr<MapDesc>> sysMapNameDic;

private:
    void onCreate() override { mInstance = this; }
};

}  // namespace hollin
