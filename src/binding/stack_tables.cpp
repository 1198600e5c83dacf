/*
 * Converts between native values and the plain Lua tables that stand for them. Vectors,
 * quaternions and colours are told apart by their metatables, which the registry slots hold, or
 * else by which component letters are present. Records follow the field list of their class
 * description, whose entries read and push one field each. Existing tables are read with raw
 * access, so no metamethod runs, and indexes are made absolute first because the helpers push onto
 * the stack before they use them.
 */
#include "binding/stack.h"

// The values that scripts hold as plain tables: vectors, quaternions, colours and records.

namespace hollin {
namespace {

/// One letter for each component.
const char* componentNamesOf(Slot kind) {
    return kind == Slot::Color ? "rgba" : "xyzw";
}

/// `table` must be an absolute index.
void pushRawField(lua_State* lua, int table, std::string_view name) {
    // The name is now on top, so a relative index to the table would be off by one.
    pushText(lua, name);
    lua_rawget(lua, table);
}

void setRawField(lua_State* lua, std::string_view name, float value) {
    pushText(lua, name);
    lua_pushnumber(lua, value);
    // The table must be on top at the start; beneath the name and the number it is at -3.
    lua_rawset(lua, -3);
}

/// Compares the metatable of the value at the absolute `index` with the top value, which it pops.
bool hasMetatableOnTop(lua_State* lua, int index) {
    const bool hasOne = lua_getmetatable(lua, index);
    const bool same = hasOne && lua_rawequal(lua, -1, -2);
    // `lua_getmetatable` pushes nothing when there is no metatable, so the number of values to pop
    // depends on it.
    lua_pop(lua, hasOne ? 2 : 1);
    return same;
}

bool isOfKind(lua_State* lua, int index, Slot kind) {
    pushSlot(lua, kind);
    return hasMetatableOnTop(lua, index);
}

bool hasField(lua_State* lua, int index, std::string_view name) {
    pushRawField(lua, index, name);
    const bool present = !lua_isnil(lua, -1);
    lua_pop(lua, 1);
    return present;
}

void pushValueType(lua_State* lua, const ClassDescription& type) {
    pushSlot(lua, Slot::ValueTypes);
    pushRawField(lua, lua_gettop(lua), type.shortName());
    // Takes out the table of value types from beneath, leaving just the entry found.
    lua_remove(lua, -2);
}

}  // namespace

Fit fitOfFloats(lua_State* lua, int index, Slot kind) {
    index = absoluteIndex(lua, index);
    if (!lua_istable(lua, index)) {
        return Fit::None;
    }
    if (isOfKind(lua, index, kind)) {
        return Fit::Exact;
    }
    // A table without the right metatable is judged by its first letter, so {x = 1, y = 2}
    // converts to a vector but not to a colour. A quaternion also needs "w", and a table marked as
    // a quaternion does not convert to a vector although it has "x".
    const bool hasShape =
        hasField(lua, index, {componentNamesOf(kind), 1}) && (kind != Slot::Quaternion || hasField(lua, index, "w"));
    return hasShape && !isOfKind(lua, index, Slot::Quaternion) ? Fit::Convertible : Fit::None;
}

void readFloats(lua_State* lua, int index, Slot kind, std::span<float> components) {
    constexpr std::string_view kindNames[] = {"Vector2", "Vector3", "Vector4", "Quaternion", "Color"};
    // Relies on the five slots from `Vector2` to `Color` being consecutive and in the order of
    // these names.
    const std::string_view kindName = kindNames[static_cast<int>(kind) - static_cast<int>(Slot::Vector2)];
    index = absoluteIndex(lua, index);
    if (!lua_istable(lua, index)) {
        throwMismatch(lua, index, kindName);
    }
    // Later components may be missing and then keep what the caller put in `components`: {x = 1, y
    // = 2} read as a `Vector3` leaves the third as it was.
    const std::size_t requiredCount = kind == Slot::Quaternion ? 4 : 2;
    for (std::size_t i = 0; i < components.size(); ++i) {
        pushRawField(lua, index, {componentNamesOf(kind) + i, 1});
        if (lua_type(lua, -1) == LUA_TNUMBER) {
            components[i] = static_cast<float>(lua_tonumber(lua, -1));
        } else if (i < requiredCount || !lua_isnil(lua, -1)) {
            throwMismatch(lua, index, kindName);
        }
        lua_pop(lua, 1);
    }
}

void pushFloats(lua_State* lua, Slot kind, std::span<const float> components) {
    lua_createtable(lua, 0, static_cast<int>(components.size()));
    for (std::size_t i = 0; i < components.size(); ++i) {
        setRawField(lua, {componentNamesOf(kind) + i, 1}, components[i]);
    }
    // This metatable is what lets `fitOfFloats` rate the table as `Exact` when it comes back.
    pushSlot(lua, kind);
    lua_setmetatable(lua, -2);
}

Fit fitOfRecord(lua_State* lua, int index, const ClassDescription& type) {
    index = absoluteIndex(lua, index);
    if (!lua_istable(lua, index)) {
        return Fit::None;
    }
    std::size_t present = 0;
    for (const RecordField& field : type.recordFields) {
        present += hasField(lua, index, field.name) ? 1 : 0;
    }
    // An empty table fits no record. With three fields, one or two present give `Convertible` and
    // all three `Exact`; further keys in the table do not count.
    if (present == 0) {
        return Fit::None;
    }
    return present == type.recordFields.size() ? Fit::Exact : Fit::Convertible;
}

void readRecord(lua_State* lua, int index, const ClassDescription& type, void* record) {
    index = absoluteIndex(lua, index);
    if (!lua_istable(lua, index) || !type.isDescribed()) {
        throwMismatch(lua, index, type.name);
    }
    luaL_checkstack(lua, LUA_MINSTACK, "reading a record");
    for (const RecordField& field : type.recordFields) {
        pushRawField(lua, index, field.name);
        // Nil is skipped before `field.read` sees it, which is how the record keeps its earlier
        // value.
        if (!lua_isnil(lua, -1)) {
            field.read(lua, lua_gettop(lua), record);
        }
        lua_pop(lua, 1);
    }
}

void pushRecord(lua_State* lua, const ClassDescription& type, void* record) {
    // Checked before anything is pushed, so a refusal leaves the stack as it was.
    if (!type.isDescribed()) {
        throw CastError("the value is of a type that scripts cannot see");
    }
    luaL_checkstack(lua, LUA_MINSTACK, "writing a record");
    lua_createtable(lua, 0, static_cast<int>(type.recordFields.size()));
    for (const RecordField& field : type.recordFields) {
        field.push(lua, record);
        // `field.push` must leave exactly one value, or the table would not be at -2.
        lua_setfield(lua, -2, field.name.c_str());
    }
    // The metatable comes last, so that `lua_setfield` above works on a bare table and cannot run
    // a metamethod.
    if (type.isValueType) {
        pushValueType(lua, type);
        lua_setmetatable(lua, -2);
    }
}

}  // namespace hollin
