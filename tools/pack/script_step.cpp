/*
 * Checks and wraps the Lua scripts, then ships and serves them either as separate files or as one
 * compressed package. Other files under "scripts" travel along unchanged.
 */
#include <lua.hpp>

#include "base/text.h"
#include "core/game_config.h"
#include "core/script_chunk.h"
#include "data/package_file.h"
#include "pack/steps.h"

namespace hollin::pack {
namespace {

void checkSyntax(const Source& source, const std::string& name, ByteView script) {
    // The deleter closes the Lua state also when fail leaves by an exception.
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    const std::string_view text = textOf(script);
    // This compiles the script without running it. On failure Lua leaves its message on top of the
    // stack, where index -1 finds it.
    if (luaL_loadbuffer(lua.get(), text.data(), text.size(), "=line") != 0) {
        source.fail(name, lua_tostring(lua.get(), -1));
    }
}

/// A file that is no script is data for the scripts, and stays as it is.
Bytes itemOf(const Source& source, const std::string& name) {
    const Bytes content = source.read(name);
    if (!name.ends_with(".lua")) {
        return content;
    }
    checkSyntax(source, name, content);
    return makeScriptChunk(content);
}

}  // namespace

void packScripts(const Source& source, Release& release) {
    PackageFile package;
    package.name = "luascripts";
    for (const std::string& file : source.files("scripts")) {
        package.AddFile(file, itemOf(source, "scripts/" + file));
    }
    // With no scripts the loop does nothing, so no empty container is produced.
    if (GameConfig::LocalMode || package.files.empty()) {
        for (const PackageFile::Item& item : package.files) {
            release.shipAndServe("Lua/" + item->name, item->data);
        }
        return;
    }
    const Bytes container = compressed(package.GetBytes());
    if (GameConfig::getConfig("luapkgsize") == "1") {
        // The chunks are source text, which serves either pointer size.
        release.shipAndServe("Lua/luascripts32.unz", container);
        // Both names get the same bytes.
        release.shipAndServe("Lua/luascripts64.unz", container);
    } else {
        release.shipAndServe(GameConfig::LuaScriprsUnzPath(), container);
    }
}

}  // namespace hollin::pack
