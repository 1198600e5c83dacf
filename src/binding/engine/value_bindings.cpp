/*
 * Binds the types that the binding layer itself hands to scripts, such as events, routines and
 * containers, and the small value types such as vectors and rectangles. describeValues is the
 * entry point and registers the two groups in that order.
 */
#include "base/shapes.h"
#include "binding/registry.h"

namespace hollin {
namespace {

// Serves both tostring and ToString, and drops extra arguments. A value without an object gives
// "null", and an object whose display text is empty gives its type name, so the result is not
// blank merely because displayText is.
std::string textOfObject(Any value, VariableArguments) {
    const AnyObject* object = value.object();
    if (!object) {
        return "null";
    }
    const std::string text = object->displayText();
    return text.empty() ? std::string(typeNameOf(*object)) : text;
}

// Both operators share this, with `adds` telling them apart. The change carries the address of its
// event, and applyEventChange throws if it is assigned to another one.
template <bool adds>
std::shared_ptr<EventChange> changeOf(EventField& field, LuaFunction listener) {
    return std::make_shared<EventChange>(field, adds, std::move(listener));
}

// Reached when a script indexes an event with whatever key, as in a try to call a member on it. It
// throws in each case.
void refuseEventUse(EventField& field, Any) {
    field.name.throwMisuse();
}

void describeBindingTypes(Registry& registry) {
    describeUnnamed<AnyObject>("object")
        .operation<&textOfObject>("__tostring", "value")
        .function<&textOfObject>("ToString", "value")
        .function<&typeOf>("GetType");
    describeUnnamed<Enumerator>("Enumerator").function<[](Enumerator& self) { return self.value; }>("ToInt");
    describeUnnamed<EventField>("Event")
        .operation<&changeOf<true>>("__add", "listener")
        .operation<&changeOf<false>>("__sub", "listener")
        .indexer<&refuseEventUse>("key");
    describeUnnamed<EventChange>("EventChange");
    describeUnnamed<Boxed<Routine>>("Routine");
    describeUnnamed<Boxed<RoutineHandle>>("RunningRoutine")
        .property<[](Boxed<RoutineHandle>& self) { return self.value.isDone(); }>("isDone");
    describeUnnamed<LuaReference>("LuaReference");
    // Pushing a LuaReference runs its own push in place of the usual way for objects. The cast
    // holds because the hook is set on the class of LuaReference alone.
    classOf<LuaReference>.pushAsValue = [](lua_State* lua, AnyObject& self) {
        static_cast<LuaReference&>(self).push(lua);
    };

    registry.container<Bytes>();
    registry.container<Array<Any>>();
    registry.container<List<Any>>();
    registry.container<Map<std::string, Any>>();
}

/// The arithmetic of these types is in their Lua modules, where it compiles; only the intricate part is native.
void describeValueTypes(Registry& registry) {
    registry.valueType<Vector2>("Vector2");
    registry.valueType<Vector3>("Vector3");
    registry.valueType<Vector4>("Vector4");
    registry.valueType<Color>("Color");
    // The second Euler packs three numbers into a vector and calls the first, so both use the same
    // angle order.
    registry.valueType<Quaternion>("Quaternion")
        .function<&Quaternion::euler>("Euler", "angles")
        .function<[](float x, float y, float z) {
            return Quaternion::euler({x, y, z});
        }>("Euler", "x, y, z")
        .function<[](Quaternion rotation) { return rotation.eulerAngles(); }>("ToEulerAngles", "rotation")
        .function<&Quaternion::angleAxis>("AngleAxis", "angle, axis")
        .function<&Quaternion::lookRotation>("LookRotation", "forward, up")
        .defaults(Vector3::up())
        .function<[](Quaternion a, Quaternion b) { return angleBetween(a, b); }>("Angle", "a, b")
        .function<[](Quaternion from, Quaternion to, float t) { return lerp(from, to, t); }>("Lerp", "from, to, t")
        .function<&slerp>("Slerp", "from, to, t");
    registry.valueType<Ray>("Ray").field<&Ray::origin>("origin").field<&Ray::direction>("direction");
    registry.valueType<Bounds>("Bounds").field<&Bounds::center>("center").field<&Bounds::extents>("extents");
    // The four parts have getters alone, so this binding offers no way to assign them.
    registry.valueType<Rect>("Rect")
        .property<&Rect::x>("x")
        .property<&Rect::y>("y")
        .property<&Rect::width>("width")
        .property<&Rect::height>("height");
}

}  // namespace

void describeValues(Registry& registry) {
    describeBindingTypes(registry);
    describeValueTypes(registry);
}

}  // namespace hollin
