/*
 * Builds the global table "cs" through which scripts call into the engine. Each entry is a C
 * closure that carries its name and arity as upvalues. The wrapper `counted` settles the number of
 * arguments by them and then runs the body, which reads the Lua stack, pushes its results and
 * returns how many there are. Checks that fail here throw C++ exceptions.
 */
#include "core/sys_call.h"

#include "binding/registry.h"
#include "core/game_config.h"
#include "core/time_values.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/host/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/layers.h"

namespace hollin {
namespace {

/// How a function of the table counts its arguments.
enum class Count {
    Exact,  ///< another number of arguments raises the count error
    Loose,  ///< a missing argument reads as nil, and further ones are ignored, as scripts often pass one too many
    Any,    ///< the function reads every argument itself
};

/// The count error, for a function whose name is its first upvalue.
void refuseCountOtherThan(lua_State* lua, int arity) {
    if (lua_gettop(lua) != arity) {
        const std::string_view name = textAt(lua, lua_upvalueindex(1));
        throw ArgumentError(concat("invalid arguments to method: cs.", name, " takes ", arity));
    }
}

/// Holds the function to its count. Its name and its arity are upvalues.
template <int (*body)(lua_State*), Count count>
int counted(lua_State* lua) {
    // registerFunc pushes the name first and the arity second, and the upvalue indices here and in
    // the count check depend on that order. For Any the arity is 0 and goes unused.
    const int arity = static_cast<int>(lua_tointeger(lua, lua_upvalueindex(2)));
    if constexpr (count == Count::Exact) {
        refuseCountOtherThan(lua, arity);
    } else if constexpr (count == Count::Loose) {
        // Pads with nil or cuts off the surplus, so the body finds exactly `arity` slots: with an
        // arity of 2, f(a) becomes (a, nil) and f(a, b, c) becomes (a, b).
        lua_settop(lua, arity);
    }
    return body(lua);
}

struct CsFunction {
    const char* name;
    lua_CFunction function;
    int arity;
};

// The body and its way of counting are fixed at compile time; just the name and the arity travel
// as data.
template <int (*body)(lua_State*), Count count = Count::Loose>
constexpr CsFunction csFunction(const char* name, int arity) {
    return {name, rawFunction<counted<body, count>>, arity};
}

template <int (*body)(lua_State*)>
constexpr CsFunction exactly(const char* name, int arity) {
    return csFunction<body, Count::Exact>(name, arity);
}

/// A function that takes any number of arguments, and so has no arity.
template <int (*body)(lua_State*)>
constexpr CsFunction anyNumber(const char* name) {
    return csFunction<body, Count::Any>(name, 0);
}

template <class... Elements>
bool isArrayOfAny(lua_State* lua, int index) {
    return (storageAt<typename Array<Elements>::Storage>(lua, index) || ...);
}

// The list names what is refused, so an element type that is not on it, such as float or a signed
// 32-bit integer, passes. A value without a box gives false.
bool canUnpack(lua_State* lua, int index) {
    const ObjectBox* box = boxAt(lua, index);
    return box && box->type->name == "Array" &&
           !isArrayOfAny<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::uint32_t, std::int64_t,
                         double, Vector4, Quaternion, Color, Color32, Rect>(lua, index);
}

// Pushes two values on a miss as well: false and a default Raycast. Out here `Raycast` names the
// hit type, while inside the functions of SysCall it would name the function.
int pushCast(lua_State* lua, const Camera& camera, Vector2 screenPoint, float distance, int layerMask) {
    const std::optional<Raycast> hit = Physics::raycast(camera.screenPointToRay(screenPoint), distance, layerMask);
    pushValue(lua, hit.has_value());
    pushValue(lua, hit.value_or(Raycast()));
    return 2;
}

}  // namespace

void SysCall::registerFunc(lua_State* lua) {
    constexpr CsFunction functions[] = {
        exactly<IsNull>("IsNull", 1),
        csFunction<ArrayToTable>("ArrayToTable", 1),
        csFunction<GetLuaComponentArgs>("GetLuaComponentArgs", 1),
        anyNumber<PackTable>("PackTable"),
        exactly<Raycast>("Raycast", 3),
        exactly<Raycast2>("Raycast2", 4),
        exactly<GetAppPath>("GetAppPath", 0),
        exactly<GetCachePath>("GetCachePath", 0),
        csFunction<GetCurrentPlatform>("GetCurrentPlatform", 0),
        csFunction<EnumValue>("EnumValue", 1),
        csFunction<GetGameObjectSize>("GetGameObjectSize", 1),
        csFunction<AddLuaComponent>("AddLuaComponent", 2),
        csFunction<GetLuaComponentInChildren>("GetLuaComponentInChildren", 2),
        csFunction<GetLuaComponentsInChildren>("GetLuaComponentsInChildren", 2),
        csFunction<GetLuaComponent>("GetLuaComponent", 2),
        csFunction<GetLuaComponents>("GetLuaComponents", 2),
        csFunction<GetCsComponent>("GetCsComponent", 2),
        exactly<GetTimeOfDay>("GetTimeOfDay", 0),
        exactly<NewGUID>("NewGUID", 0),
    };
    lua_pushliteral(lua, "cs");
    lua_createtable(lua, 0, std::size(functions));
    // lua_pushcclosure takes the name and the arity off the stack as upvalues 1 and 2, and
    // lua_setfield takes the closure, so each round leaves just the key "cs" and the table behind.
    for (const auto& [name, function, arity] : functions) {
        lua_pushstring(lua, name);
        lua_pushinteger(lua, arity);
        lua_pushcclosure(lua, function, 2);
        lua_setfield(lua, -2, name);
    }
    // Takes both the key and the table off the stack; the raw form passes over any metamethod of
    // the globals table.
    lua_rawset(lua, LUA_GLOBALSINDEX);
}

/// Despite its name, this is true for a living object: the scripts rely on that.
int SysCall::IsNull(lua_State* lua) {
    const ObjectBox* box = boxAt(lua, 1);
    // nil is let through and answered with false, as is a destroyed object. Any other value that
    // is not an Object is a type error.
    if (!lua_isnil(lua, 1) && !(box && box->type->derivesFrom(classOf<Object>))) {
        throw CastError(displayTextAt(lua, 1) + " is not QuarlEngine.Object type");
    }
    return pushResult(lua, box && box->living());
}

// Returns the elements as separate results and builds no table: an array of 7, 8 and 9 gives three
// values, an empty one gives none.
int SysCall::ArrayToTable(lua_State* lua) {
    if (!canUnpack(lua, 1)) {
        const std::string cause = "it is not an array of a type that can be unpacked";
        Log::error(displayTextAt(lua, 1) + "\n" + cause);
        throw CastError(cause);
    }
    // The length stays on the stack below the elements. Only the top `length` values are returned,
    // so it never reaches the script.
    lua_getfield(lua, 1, "Length");
    const int length = static_cast<int>(integerAt(lua, -1));
    // An array may need more slots than a C function is given, so room is made before the first
    // push.
    luaL_checkstack(lua, length, "too many elements");
    for (int index = 0; index < length; ++index) {
        lua_pushinteger(lua, index);
        // Replaces the index just pushed with its element, so each round adds one value.
        lua_gettable(lua, 1);
    }
    return length;
}

int SysCall::PackTable(lua_State* lua) {
    // Counted before the new table is pushed, or the table would pass for an argument.
    const int count = lua_gettop(lua);
    lua_newtable(lua);
    for (int argument = 1, key = 1; argument <= count; ++argument) {
        // Tests the actual type, so a number is not taken for a string although Lua could convert
        // it. `key` moves only with a string, which leaves no gaps: ("a", 5, "b") becomes {"a",
        // "b"}.
        if (lua_type(lua, argument) == LUA_TSTRING) {
            lua_pushvalue(lua, argument);
            lua_rawseti(lua, -2, key++);
        }
    }
    return 1;
}

// Takes a layer's name, a camera and a distance, and casts through the position of touch 0.
int SysCall::Raycast(lua_State* lua) {
    const int layerMask = Layers::maskOf(Layers::indexOf(textAt(lua, 1)));
    const Camera& camera = Parameter<Camera&>::get(lua, 2);
    return pushCast(lua, camera, Input::getTouch(0).position, Convert<float>::get(lua, 3), layerMask);
}

// Takes a finished layer mask instead of a name, and the screen point as an argument of its own.
int SysCall::Raycast2(lua_State* lua) {
    const int layerMask = Convert<int>::get(lua, 1);
    const Camera& camera = Parameter<Camera&>::get(lua, 2);
    return pushCast(lua, camera, Convert<Vector2>::get(lua, 3), Convert<float>::get(lua, 4), layerMask);
}

int SysCall::GetAppPath(lua_State* lua) {
    return pushResult(lua, GameConfig::dataPath());
}

int SysCall::GetCachePath(lua_State* lua) {
    return pushResult(lua, GameConfig::cachePath());
}

int SysCall::GetCurrentPlatform(lua_State* lua) {
    return pushResult(lua, static_cast<int>(Application::platform()));
}

// A value that is no enumerator gives -1 instead of an error.
int SysCall::EnumValue(lua_State* lua) {
    const Enumerator* enumerator = storageAt<Enumerator>(lua, 1);
    return pushResult(lua, enumerator ? enumerator->value : -1);
}

int SysCall::GetGameObjectSize(lua_State* lua) {
    constexpr Vector3 noSize{-1000, -1000, -1000};
    const auto renderer = Parameter<SceneObject&>::get(lua, 1).getComponentInChildren<SkinnedMeshRenderer>();
    const Vector3 size = renderer ? renderer->bounds().size() : noSize;
    return pushResult(lua, std::tuple(size.x, size.y, size.z));
}

int SysCall::GetTimeOfDay(lua_State* lua) {
    // The local count already includes the zone's offset, so its remainder by a day is the time
    // since local midnight: 23:30 UTC at an offset of two hours gives 01:30.
    const TimeSpan sinceMidnight(CalendarTime::localAt(Time::unixMicroseconds())->microseconds % TimeSpan::perDay);
    return pushResult(lua, sinceMidnight.displayText());
}

int SysCall::NewGUID(lua_State* lua) {
    return pushResult(lua, newGuid());
}

}  // namespace hollin
