#pragma once

struct lua_State;

namespace hollin {

/// The functions of the scripts' global table "cs", which work on the Lua stack itself.
class SysCall {
public:
    static void registerFunc(lua_State* lua);

private:
    // sys_call.cpp
    static int IsNull(lua_State* lua);
    static int ArrayToTable(lua_State* lua);
    static int PackTable(lua_State* lua);
    static int Raycast(lua_State* lua);
    static int Raycast2(lua_State* lua);
    static int GetAppPath(lua_State* lua);
    static int GetCachePath(lua_State* lua);
    static int GetCurrentPlatform(lua_State* lua);
    static int EnumValue(lua_State* lua);
    static int GetGameObjectSize(lua_State* lua);
    static int GetTimeOfDay(lua_State* lua);
    static int NewGUID(lua_State* lua);

    // sys_call_components.cpp: the lookups take a scene object and the beginning of a script type's name.
    static int GetLuaComponentArgs(lua_State* lua);
    static int AddLuaComponent(lua_State* lua);
    static int GetLuaComponent(lua_State* lua);
    static int GetLuaComponents(lua_State* lua);
    static int GetLuaComponentInChildren(lua_State* lua);
    static int GetLuaComponentsInChildren(lua_State* lua);
    static int GetCsComponent(lua_State* lua);
};

}  // namespace hollin
