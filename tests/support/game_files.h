#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "support/helpers.h"
#include "support/zip_files.h"

namespace hollin {

/// A main object, the two file roots, and ways to put files into them.
class GameFiles : public testing::Test {
protected:
    struct BundleFile {
        std::string name;
        std::vector<std::string> dependencies;
        ZipEntries assets;
    };

    void SetUp() override;

    static void ship(const std::string& name, ByteView content);
    static void ship(const std::string& name, std::string_view text) { ship(name, viewOf(text)); }
    static std::string cached(const std::string& name);

    /// A bundle that holds the game's own shader list, "CustomShaderList", naming these shaders.
    static BundleFile shaderList(const std::vector<std::string>& shaders);

    /// Ships the bundles with their dependency table, and starts the bundle manager.
    static void startWith(const std::vector<BundleFile>& bundles);

    /// Runs frames until the routine has ended.
    static void finish(Routine routine);
};

}  // namespace hollin
