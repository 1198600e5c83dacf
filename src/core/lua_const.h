#pragma once

#include <string>

#include "engine/host/application.h"

namespace hollin {

/// The settings of the script binding.
struct LuaConst {
    static constexpr bool openLuaSocket = true;
    static constexpr bool openLuaDebugger = false;
    static constexpr const char* osDir = "Android";

    static std::string luaDir() { return Application::streamingAssetsPath() + "/Lua/"; }
    static std::string luaResDir() { return Application::facts().persistentDataPath + "/" + osDir + "/Lua"; }
    static std::string debuggerDir() { return luaResDir() + "/mobdebug/"; }
};

/// Slots for the application's identity, which the client itself does not read.
struct AppConst {
    static inline std::string UserId;
    static inline int SocketPort = 0;
    static inline std::string SocketAddress;

    static std::string FrameworkRoot() { return Application::facts().dataPath + "/LuaFramework"; }
};

}  // namespace hollin
