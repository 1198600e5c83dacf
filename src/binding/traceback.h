#pragma once

#include <string>

struct lua_State;

namespace hollin {

/// The script frames of a Lua thread from `firstLevel` outwards, one per line; empty when there are none. It holds no
/// addresses, so equal errors give equal texts.
std::string tracebackOf(lua_State* lua, int firstLevel);

}  // namespace hollin
