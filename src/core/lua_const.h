#pragma once

#include <string>

#include "engine/host/application.h"

namespace hollin {

/// The settings of the script binding.
struct LuaConst {
    static constexpr bool openLuaSocket = true;
    static constexpr bool openLuaDebugger = false;
    static constexpr const char* platformFolder = "Android";

    static std::string scriptFolder() { return Application::streamingAssetsPath() + "/Lua/"; }
    static std::string resourceFolder() {
        return Application::facts().persistentDataPath + "/" + platformFolder + "/Lua";
    }
    static std::string debuggerFolder() { return resourceFolder() + "/mobdebug/"; }
};

/// Slots for the application's identity, which the client itself does not read.
struct AppConst {
    static inline std::string UserId;
    static inline int SocketPort = 0;
    static inline std::string SocketAddress;

    static std::string FrameworkRoot() { return Application::facts().dataPath + "/Binding"; }
};

}  // namespace hollin
