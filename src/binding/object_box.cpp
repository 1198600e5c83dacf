#include "binding/object_box.h"

#include <algorithm>
#include <new>

#include "binding/class_tables.h"
#include "binding/stack.h"

namespace hollin {
namespace {

/// Payloads are summed until they come to this much, so that small ones cost no collector step of their own.
constexpr std::size_t bytesPerStep = 64 * 1024;

/// A step for more than this is a whole cycle on any heap a game has.
constexpr std::size_t largestStepKilobytes = 1 << 20;

/// The payloads that reached the scripts since the collector last heard of them. Only the main thread uses Lua.
std::size_t unreportedBytes = 0;

/// Advances the collector as far as allocating the payload in the script heap would have, so that dropped payloads
/// are freed as fast as new ones arrive, and not only once the script heap itself has grown. A collector that a
/// script stopped stays stopped.
void reportPayload(lua_State* lua, std::size_t bytes) {
    unreportedBytes += bytes;
    if (unreportedBytes < bytesPerStep || !lua_gc(lua, LUA_GCISRUNNING, 0)) {
        return;
    }
    const std::size_t kilobytes = std::min(unreportedBytes / 1024, largestStepKilobytes);
    unreportedBytes = 0;
    lua_gc(lua, LUA_GCSTEP, static_cast<int>(kilobytes));
}

void pushNewBox(lua_State* lua, AnyObject& object, const ClassDescription& type, Lifetime lifetime) {
    std::shared_ptr<AnyObject> ownership = object.isHeldWeakly() ? nullptr : object.shared_from_this();
    pushMetatable(lua, type);
    new (lua_newuserdata(lua, sizeof(ObjectBox)))
        ObjectBox{&ObjectBox::ownMark, &type, &object, std::move(lifetime), std::move(ownership)};
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
}

}  // namespace

void pushObject(lua_State* lua, const AnyObject* constObject, const ClassDescription* type) {
    auto* object = const_cast<AnyObject*>(constObject);
    Lifetime lifetime = object ? object->lifetime() : nullptr;
    if (!object || (lifetime && !*lifetime)) {
        lua_pushnil(lua);
        return;
    }
    // The box keeps whichever address is the key from being used again.
    void* key = lifetime ? const_cast<bool*>(lifetime.get()) : static_cast<void*>(object);
    pushSlot(lua, Slot::ObjectCache);
    lua_pushlightuserdata(lua, key);
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        const auto& description = type ? *type : static_cast<const ClassDescription&>(required(typeOf(*object)));
        if (description.pushAsValue) {
            description.pushAsValue(lua, *object);
        } else {
            pushNewBox(lua, *object, description, std::move(lifetime));
            lua_pushlightuserdata(lua, key);
            lua_pushvalue(lua, -2);
            lua_rawset(lua, -4);
            reportPayload(lua, object->payloadBytes());
        }
    }
    lua_remove(lua, -2);
}

int finalizeBox(lua_State* lua) {
    // Emptied rather than destructed: another finalizer may still hand the userdata back to a script.
    if (ObjectBox* box = boxAt(lua, 1)) {
        *box = {box->mark, box->type};
    }
    return 0;
}

}  // namespace hollin
