#pragma once

#include "binding/class_description.h"

// Turns class descriptions into Lua tables: a class table for each, and a metatable for its objects.

namespace hollin {

/// Puts the table of every named class under its name, in the globals or in its namespace.
void bindNamedClasses(lua_State* lua);

void pushMetatable(lua_State* lua, const ClassDescription& type);
void pushClassTable(lua_State* lua, const ClassDescription& type);

/// The class whose table lies at `index`, or whose name does; null for any other value.
const ClassDescription* classAt(lua_State* lua, int index);

}  // namespace hollin
