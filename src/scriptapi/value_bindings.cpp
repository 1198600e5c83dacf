/*
 * Registers with the script layer the LuaHelper functions that read and write positions, rotations
 * and scales, along with a few value helpers. Small adapters stand between the two sides: a setter
 * gets the transform and plain numbers, and a getter returns its vector or quaternion as a tuple
 * of components. Scripts still pass one argument per component to a getter, and Placeholder with
 * its Convert and ScriptType specialisations absorbs these.
 */
#include "binding/registry.h"
#include "scriptapi/lua_helper.h"
#include "scriptapi/transform_argument.h"

// Scripts call the accessors for every role in every frame, so none of them has overloads to choose from, and none
// reads its placeholders.

namespace hollin {
namespace {

struct Placeholder {};

// The setter is a template argument, so each binding becomes a function of its own with a fixed
// list of number types. With no numbers, as for SetRotOne, only the transform is handed on.
template <auto setter, class... Numbers>
void write(TransformArgument target, Numbers... numbers) {
    setter(target.transform, numbers...);
}

template <auto getter>
std::tuple<float, float, float> readVector(TransformArgument target, Placeholder, Placeholder, Placeholder) {
    const Vector3 vector = getter(target.transform);
    return {vector.x, vector.y, vector.z};
}

std::tuple<float, float, float, float> readRotation(TransformArgument target, Placeholder, Placeholder, Placeholder,
                                                    Placeholder) {
    const Quaternion rotation = LuaHelper::GetRot(target.transform);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

// Taking its fit from Any, a placeholder matches whatever Any matches. The conversion never looks
// at the stack, so stale values from an earlier call do no harm.
template <>
struct Convert<Placeholder> {
    static constexpr Nil nil = Nil::Included;
    static constexpr auto fit = Convert<Any>::fit;
    static Placeholder get(lua_State*, int) { return {}; }
};

/// Its value is ignored: the result comes back in its place.
template <>
struct ScriptType<Placeholder> {
    static std::string name() { return "placeholder"; }
};

void describeHelperValues(ClassBuilder<LuaHelper> type) {
    // SetLocalScaleOne is registered under one name for both a SceneObject and a Transform, which
    // leaves the choice to the type of the argument.
    type.function<&write<&LuaHelper::SetPos, float, float, float>>("SetPos", "target, x, y, z")
        .function<&write<&LuaHelper::SetLocalEulerAngles, float, float, float>>("SetLocalEulerAngles",
                                                                                "target, x, y, z")
        .function<&write<&LuaHelper::SetRot, float, float, float, float>>("SetRot", "target, x, y, z, w")
        .function<&write<&LuaHelper::SetRotOne>>("SetRotOne", "target")
        .function<&write<&LuaHelper::SetLocalRotOne>>("SetLocalRotOne", "target")
        .function<overload<SceneObject*>(&LuaHelper::SetLocalScaleOne)>("SetLocalScaleOne", "target")
        .function<overload<Transform*>(&LuaHelper::SetLocalScaleOne)>("SetLocalScaleOne", "target")
        .function<&readVector<&LuaHelper::GetPos>>("GetPos", "target, x, y, z")
        .function<&readVector<&LuaHelper::GetLocalEulerAngles>>("GetLocalEulerAngles", "target, x, y, z")
        .function<&readRotation>("GetRot", "target, x, y, z, w")
        .function<&LuaHelper::Xor>("Xor", "a, b")
        .function<&LuaHelper::genLong>("genLong", "high, low")
        .function<&LuaHelper::IntToObject>("IntToObject", "value")
        .function<&LuaHelper::defineColor>("defineColor", "text");
}

}  // namespace hollin
