/*
 * Puts game files where the file and bundle managers look for them, and runs routines to their
 * end. Bundles are described in memory, zipped, and shipped beside one table that lists their
 * dependencies and the bundle of each asset. `startWith` ships before it starts the manager, so
 * the table is in place when `AssetBundleManager::Init` runs.
 */
#include "support/game_files.h"

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "core/game_main.h"
#include "data/byte_stream.h"
#include "engine/host/application.h"
#include "resources/asset_bundle_manager.h"
#include "resources/asset_file_manager.h"
#include "support/main_object.h"

namespace hollin {

void GameFiles::SetUp() {
    addRoutineHost();
    AssetFileManager::InitPathInfo();
}

void GameFiles::ship(const std::string& name, ByteView content) {
    // Joined without a separator, so the root path has to end in one.
    replaceFile(AssetFileManager::builtinPath + name, content);
}

std::string GameFiles::cached(const std::string& name) {
    return AssetFileManager::downloadPath + name;
}

BundleFile shaderList(const std::vector<std::string>& shaders) {
    std::string names;
    for (const std::string& shader : shaders) {
        // The comma goes before each name but the first. Names are not escaped, so they must hold
        // nothing that JSON would need escaped.
        names += concat(names.empty() ? "" : ", ", "\"", shader, "\"");
    }
    return {"shaders",
            {},
            {{"CustomShaderList.prefab",
              concat(R"({"name": "CustomShaderList", "components": [{"type": "ShaderList", "shaders": [)", names,
                     "]}]}")}}};
}

BundleFile mapShaderList() {
    return shaderList({"map/multiTex30_A", "map/multiTex30_B", "map/multiTex32_A", "map/multiTex32_B",
                       "map/multiTex30_vA", "map/multiTex30_vB", "map/multiTex32_vA", "map/multiTex32_vB"});
}

void shipBundles(const std::vector<BundleFile>& bundles) {
    // The client may not have set its file roots yet.
    const auto ship = [](const std::string& name, ByteView content) {
        replaceFile(Application::streamingAssetsPath() + "/" + name, content);
    };
    ByteStream table;
    VersionTable bundleOfAsset;
    table.writeInt(0);
    table.writeInt(static_cast<int>(bundles.size()));
    for (const auto& [name, dependencies, assets] : bundles) {
        // One scratch archive serves all the bundles, since its bytes are read back before the
        // next one is written.
        ship(name + ".unz", readFile(writeZip(scratchPath("bundle.zip"), assets)));
        table.writeString(name);
        table.writeInt(static_cast<int>(dependencies.size()));
        for (const std::string& dependency : dependencies) {
            table.writeString(dependency);
        }
        for (const auto& [file, content] : assets) {
            // The key drops the extension: "CustomShaderList.prefab" in the bundle "shaders" is
            // entered as "CustomShaderList" with the value "shaders".
            bundleOfAsset.set(withoutExtension(file), name);
        }
    }
    table.append(encodeVersionPairs(bundleOfAsset));
    ship("depends.xml", table.written());
}

void GameFiles::startWith(const std::vector<BundleFile>& bundles) {
    shipBundles(bundles);
    finish(AssetBundleManager::Init());
}

void GameFiles::finish(Routine routine) {
    const RoutineHandle running = GameMain::instance->startRoutine(std::move(routine));
    runFramesUntil([&] { return running.isDone(); });
}

}  // namespace hollin
