#include "binding/registry.h"
#include "scriptapi/lua_helper.h"
#include "scriptapi/transform_argument.h"

// Scripts call the accessors for every role in every frame, so none of them has overloads to choose from, and none
// reads its placeholders.

namespace hollin {
namespace {

struct Placeholder {};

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
    type.function<&write<&LuaHelper::SetPos, float, float, float>>("SetPos")
        .function<&write<&LuaHelper::SetLocalEulerAngles, float, float, float>>("SetLocalEulerAngles")
        .function<&write<&LuaHelper::SetRot, float, float, float, float>>("SetRot")
        .function<&write<&LuaHelper::SetRotOne>>("SetRotOne")
        .function<&write<&LuaHelper::SetLocalRotOne>>("SetLocalRotOne")
        .function<overload<SceneObject*>(&LuaHelper::SetLocalScaleOne)>("SetLocalScaleOne")
        .function<overload<Transform*>(&LuaHelper::SetLocalScaleOne)>("SetLocalScaleOne")
        .function<&readVector<&LuaHelper::GetPos>>("GetPos")
        .function<&readVector<&LuaHelper::GetLocalEulerAngles>>("GetLocalEulerAngles")
        .function<&readRotation>("GetRot")
        .function<&LuaHelper::Xor>("Xor")
        .function<&LuaHelper::genLong>("genLong")
        .function<&LuaHelper::IntToObject>("IntToObject")
        .function<&LuaHelper::defineColor>("defineColor");
}

}  // namespace hollin
