#pragma once

#include "base/files.h"
#include "core/lua_script_mgr.h"
#include "engine/assets/resources.h"
#include "engine/host/application.h"
#include "engine/scene/clone.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {

/// Adds a file to the game's built-in resources. All of them must be there before the first is used.
inline void addResource(const std::string& name, ByteView content) {
    replaceFile(Application::facts().dataPath + "/Resources/" + name, content);
    Resources::rescan();
}

inline void addResource(const std::string& name, std::string_view text) {
    addResource(name, viewOf(text));
}

/// A copy, in the scene, of the built-in template of that name.
inline Handle<SceneObject> place(const std::string& name) {
    return instantiate(required(Resources::load<SceneObject>(name), name));
}

/// A script that hears the client's events: `EventManager(...)` gets each, if the test defines it.
class ListeningScript : public Script {
public:
    ListeningScript() {
        run("function SendEvent(...) if EventManager then EventManager(...) end end");
        LuaScriptMgr::LuaSendEvent = findFunction("SendEvent");
    }
    ~ListeningScript() { LuaScriptMgr::LuaSendEvent = nullptr; }
};

}  // namespace hollin
