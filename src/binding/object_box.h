#pragma once

#include <lua.hpp>

#include "binding/class_description.h"

namespace hollin {

/// The userdata that stands for a native object. It shares the ownership of a plain object or an asset, and holds a
/// scene object or a component weakly.
struct ObjectBox {
    /// Its address tells our userdata from any other of the same size, without a table lookup.
    static inline const char ownMark = 0;

    const void* mark;
    const ClassDescription* type;
    AnyObject* object;
    Lifetime lifetime;
    std::shared_ptr<AnyObject> ownership;

    /// Null once the object is destroyed.
    AnyObject* living() const { return !lifetime || *lifetime ? object : nullptr; }
};

/// Null when the value at `index` is anything else.
inline ObjectBox* boxAt(lua_State* lua, int index) {
    auto* box = static_cast<ObjectBox*>(lua_touserdata(lua, index));
    return box && lua_objlen(lua, index) == sizeof(ObjectBox) && box->mark == &ObjectBox::ownMark ? box : nullptr;
}

/// Pushes the object's one userdata, as `type` or else as its own class. Pushes nil for null and for a destroyed
/// object.
void pushObject(lua_State* lua, const AnyObject* object, const ClassDescription* type = nullptr);

/// The `__gc` of every box.
int finalizeBox(lua_State* lua);

}  // namespace hollin
