#pragma once

#include "binding/registry.h"
#include "engine/scene/scene_object.h"

// Only for bindings files, like the registry itself.

namespace hollin {

/// A parameter that scripts give as a transform or as its scene object. Null for nil and for a destroyed one.
struct TransformArgument {
    Transform* transform;
};

template <>
struct Convert<TransformArgument> {
    static constexpr Nil nil = Nil::Absent;

    static Fit fit(lua_State* lua, int index) {
        return std::max(Convert<Transform*>::fit(lua, index), Convert<SceneObject*>::fit(lua, index));
    }

    static TransformArgument get(lua_State* lua, int index) {
        const ObjectBox* box = boxAt(lua, index);
        if (box && box->type == &classOf<SceneObject>) {
            const auto* object = static_cast<SceneObject*>(box->living());
            return {object ? &object->transform() : nullptr};
        }
        return {Convert<Transform*>::get(lua, index)};
    }
};

template <>
struct ScriptType<TransformArgument> {
    static std::string name() { return ScriptType<Transform>::name() + " or " + ScriptType<SceneObject>::name(); }
};

}  // namespace hollin
