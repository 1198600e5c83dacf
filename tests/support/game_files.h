#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "support/helpers.h"
#include "support/zip_files.h"

namespace hollin {

/// A bundle of the game: its name, the bundles it needs, and its files.
struct BundleFile {
    std::string name;
    std::vector<std::string> dependencies;
    ZipEntries assets;
};

/// A bundle that holds the game's own shader list, "CustomShaderList", naming these shaders.
BundleFile shaderList(const std::vector<std::string>& shaders);

/// The shader list of a game that shows maps: the map plane's shaders of every screen mode.
BundleFile mapShaderList();

/// Ships the bundles with their dependency table, where the bundle manager finds them when it starts.
void shipBundles(const std::vector<BundleFile>& bundles);

/// A main object, the two file roots, and ways to put files into them.
class GameFiles : public testing::Test {
protected:
    void SetUp() override;

    static void ship(const std::string& name, ByteView content);
    static void ship(const std::string& name, std::string_view text) { ship(name, viewOf(text)); }
    static std::string cached(const std::string& name);

    /// Ships the bundles with their dependency table, and starts the bundle manager.
    static void startWith(const std::vector<BundleFile>& bundles);

    /// Runs frames until the routine has ended.
    static void finish(Routine routine);
};

}  // namespace hollin
