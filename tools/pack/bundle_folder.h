#pragma once

#include <string>
#include <vector>

#include "pack/release.h"
#include "pack/source.h"

namespace hollin::pack {

/// A source folder "NAME.bundle", at any depth. Its file "depends.txt" names the bundles it needs, one to a line;
/// every other file is an asset.
struct BundleFolder {
    /// All below `folder`. A file there that lies in none of them is an error.
    static std::vector<BundleFolder> findAll(const Source& source, const std::string& folder);

    std::string dependencyFile() const;

    std::string name;  ///< Such as "UI/Hud".
    std::string path;  ///< In the source, with a closing "/".
    Files assets;
    std::vector<std::string> dependencies;
};

}  // namespace hollin::pack
