/*
 * Holds script values in registry slots and lets native code call or index them. A reference takes
 * its slot when it is made and gives it up by queueing the number in the shared link, without
 * touching Lua. Functions and tables reach their value through use, which enters protect and puts
 * it on the stack first.
 */
#include "binding/lua_reference.h"

#include "binding/lua_machine.h"
#include "binding/machine_link.h"
#include "binding/stack.h"

namespace hollin {

LuaReference::LuaReference(lua_State* lua, int index, std::string name)
    : link_(LuaMachine::of(lua).link_), name_(std::move(name)), identity_(lua_topointer(lua, index)) {
    lua_pushvalue(lua, index);
    // luaL_ref pops the copy, so the caller's stack stays as it was. For nil it gives a negative
    // number, and the reference is dead from the start.
    slot_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

LuaReference::~LuaReference() {
    dispose();
}

bool LuaReference::isAlive() const {
    return slot_ > 0 && link_->machine;
}

void LuaReference::release() {
    // After one addReference the count is 2, so the second release is the one that goes on.
    if (!isAlive() || --count_ > 0) {
        return;
    }
    // The machine's owner may hold the last pointer to this reference.
    const auto pinned = shared_from_this();
    link_->machine->hooks_.referenceReleased(name_);
    dispose();
}

void LuaReference::dispose() {
    if (slot_ > 0) {
        // The exchange lets a slot be queued once only; freeing it twice could take it from a
        // newer reference.
        link_->droppedSlots.push(std::exchange(slot_, LUA_NOREF));
    }
}

void LuaReference::push(lua_State* lua) const {
    // A slot number means something only in its own machine's registry, so another machine gets
    // nil.
    if (isAlive() && link_->machine == &LuaMachine::of(lua)) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_);
    } else {
        lua_pushnil(lua);
    }
}

void LuaReference::use(StackWork work) const {
    if (isAlive()) {
        link_->machine->protect([&, slot = slot_](lua_State* lua) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, slot);
            work(lua);
        });
    }
}

std::string LuaReference::displayText() const {
    std::string text;
    use([&](lua_State* lua) { text = displayTextAt(lua, -1); });
    return text;
}

std::vector<Any> LuaFunction::call(std::span<const Any> arguments) const {
    std::vector<Any> results;
    if (*this) {
        sharedObject()->use([&](lua_State* lua) {
            luaL_checkstack(lua, static_cast<int>(arguments.size()) + LUA_MINSTACK, "too many arguments");
            for (const Any& argument : arguments) {
                pushAny(lua, argument);
            }
            // With two arguments the function is at 1 and they are at 2 and 3; the call replaces
            // all three, so results start at 1.
            lua_call(lua, static_cast<int>(arguments.size()), LUA_MULTRET);
            results = anyValuesFrom(lua, 1);
        });
    }
    return results;
}

Any LuaTable::get(const Any& key) const {
    Any value;
    // A table that is dead but not null skips the work, and the value stays absent.
    required(sharedObject(), "the table").use([&](lua_State* lua) {
        pushAny(lua, key);
        lua_gettable(lua, -2);
        value = anyAt(lua, -1);
    });
    return value;
}

void LuaTable::set(const Any& key, const Any& value) const {
    required(sharedObject(), "the table").use([&](lua_State* lua) {
        pushAny(lua, key);
        pushAny(lua, value);
        lua_settable(lua, -3);
    });
}

LuaFunction LuaTable::function(const std::string& key) const {
    LuaFunction found;
    required(sharedObject(), "the table").use([&](lua_State* lua) {
        lua_getfield(lua, -1, key.c_str());
        if (lua_isfunction(lua, -1)) {
            found = LuaFunction(std::make_shared<LuaReference>(lua, -1, key));
        }
    });
    return found;
}

}  // namespace hollin
