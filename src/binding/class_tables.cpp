/*
 * Gives scripts their view of native classes by turning class descriptions into Lua tables. Each
 * request goes through `pushDefinition`, which looks in the `Slot::Classes` table and, on a miss,
 * lets `define` pass the description's contents to the Lua function in `Slot::DefineClass`. The
 * result is kept and not rebuilt, so a class must be fully described before it is first needed.
 */
#include "binding/class_tables.h"

#include <algorithm>

#include "binding/dispatch.h"
#include "binding/object_box.h"
#include "binding/stack.h"

namespace hollin {
namespace {

// The address of a description serves as its key. The `const_cast` only satisfies Lua's signature.
void pushKey(lua_State* lua, const ClassDescription& type) {
    lua_pushlightuserdata(lua, const_cast<ClassDescription*>(&type));
}

// Expects the source table on top of the stack and leaves it there, with the new table stored in
// it, even if no callable has this role.
void setMembers(lua_State* lua, const ClassDescription& type, Callable::Role role, const char* tableName) {
    lua_newtable(lua);
    for (const Callable& callable : type.callables) {
        if (callable.role == role) {
            pushCallable(lua, callable);
            lua_setfield(lua, -2, callable.name.c_str());
        }
    }
    lua_setfield(lua, -2, tableName);
}

void pushDefinition(lua_State* lua, const ClassDescription& type);

/// The description in the form that classes.lua takes.
void pushSource(lua_State* lua, const ClassDescription& type) {
    lua_newtable(lua);
    pushText(lua, type.name);
    lua_setfield(lua, -2, "name");
    lua_pushboolean(lua, std::ranges::count(namedClasses(), &type) > 0);
    lua_setfield(lua, -2, "isNamed");
    lua_pushcfunction(lua, finalizeBox);
    lua_setfield(lua, -2, "finalize");
    if (type.base) {
        // Defines the base first if need be, so a whole chain of bases can be built inside this
        // call.
        pushDefinition(lua, static_cast<const ClassDescription&>(*type.base));
        lua_setfield(lua, -2, "base");
    }
    setMembers(lua, type, Callable::Role::Function, "functions");
    setMembers(lua, type, Callable::Role::Getter, "getters");
    setMembers(lua, type, Callable::Role::Setter, "setters");
    setMembers(lua, type, Callable::Role::StaticGetter, "staticGetters");
    setMembers(lua, type, Callable::Role::StaticSetter, "staticSetters");
    setMembers(lua, type, Callable::Role::Operator, "operators");
    lua_newtable(lua);
    for (const auto& [name, value] : type.constants) {
        pushAny(lua, value);
        lua_setfield(lua, -2, name.c_str());
    }
    lua_setfield(lua, -2, "constants");
}

void define(lua_State* lua, const ClassDescription& type) {
    // Nested definitions of bases each leave values on the stack while the next runs, so every
    // level reserves its own space.
    luaL_checkstack(lua, LUA_MINSTACK, "defining a class");
    pushSlot(lua, Slot::DefineClass);
    pushSource(lua, type);
    lua_call(lua, 1, 1);

    // One table maps both ways: from a description to its definition, and from a class table to its description.
    pushSlot(lua, Slot::Classes);
    pushKey(lua, type);
    // The stack holds definition, `Classes` table and key, so -3 is the definition. A copy is
    // stored and the original stays as the result.
    lua_pushvalue(lua, -3);
    lua_rawset(lua, -3);
    lua_getfield(lua, -2, "class");
    pushKey(lua, type);
    // The reverse entry, with the class table as key, is what `classAt` looks up.
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

/// Classes without a name in Lua, such as each kind of list, are defined when they are first needed.
void pushDefinition(lua_State* lua, const ClassDescription& type) {
    pushSlot(lua, Slot::Classes);
    pushKey(lua, type);
    lua_rawget(lua, -2);
    lua_remove(lua, -2);
    // Both paths leave exactly one value, the definition, because `define` leaves its own on top.
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        define(lua, type);
    }
}

void pushPart(lua_State* lua, const ClassDescription& type, const char* part) {
    pushDefinition(lua, type);
    lua_getfield(lua, -1, part);
    lua_remove(lua, -2);
}

}  // namespace

void bindNamedClasses(lua_State* lua) {
    for (const ClassDescription* type : namedClasses()) {
        pushDefinition(lua, *type);
        // Only the stored definition is wanted here, so the pushed one is dropped.
        lua_pop(lua, 1);
    }
}

void pushMetatable(lua_State* lua, const ClassDescription& type) {
    pushPart(lua, type, "metatable");
}

void pushClassTable(lua_State* lua, const ClassDescription& type) {
    pushPart(lua, type, "class");
}

// Accepts a type name or a class table, and leaves the stack as it was.
const ClassDescription* classAt(lua_State* lua, int index) {
    // `lua_isstring` would also accept numbers, so the exact type is compared.
    if (lua_type(lua, index) == LUA_TSTRING) {
        return static_cast<const ClassDescription*>(findType(textAt(lua, index)));
    }
    if (!lua_istable(lua, index)) {
        return nullptr;
    }
    // Copied before the slot is pushed, since a negative `index` would mean another value
    // afterwards.
    lua_pushvalue(lua, index);
    pushSlot(lua, Slot::Classes);
    lua_insert(lua, -2);
    lua_rawget(lua, -2);
    // A table that isn't a class finds nil, for which `lua_touserdata` gives null.
    const auto* type = static_cast<const ClassDescription*>(lua_touserdata(lua, -1));
    lua_pop(lua, 2);
    return type;
}

}  // namespace hollin
