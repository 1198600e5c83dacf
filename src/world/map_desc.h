#pragma once

#include <string>

#include "base/any_object.h"

namespace hollin {

/// Where one map's walk data lies in its pack.
struct MapDesc : AnyObject {
    MapDesc() = default;
    MapDesc(int start, int length) : startPos(start), len(length) {}

    int startPos = 0;
    int len = 0;

    // Only custom maps have these.
    std::string resUrl;  ///< The base URL of the map's block textures.
    std::string platform;
    std::string gvCreater;  ///< The creator's folder.
};

}  // namespace hollin
