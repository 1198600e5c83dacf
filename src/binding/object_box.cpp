#include "binding/object_box.h"

#include <new>

#include "binding/class_tables.h"
#include "binding/stack.h"

namespace hollin {
namespace {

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
