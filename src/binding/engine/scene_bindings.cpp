/*
 * Binds scene objects, components and transforms to the names that scripts use. describeScene is
 * the entry point and runs four describe functions, with Object first because SceneObject and
 * Component name it as their base. Each one registers classes through builder chains, in which the
 * values given to defaults belong to the last parameters of the function just before them. Small
 * wrappers turn script arguments such as booleans into engine types. Queries<T> gives scene
 * objects and components the same lookups by first reaching the scene object behind either of
 * them.
 */
#include "binding/registry.h"
#include "engine/scene/clone.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

using Scope = SceneObject::Scope;

// The two overloads of objectOf let Queries<T> be written once: a scene object stands for itself,
// a component for the object it sits on.
SceneObject& objectOf(SceneObject& object) {
    return object;
}

SceneObject& objectOf(Component& component) {
    return component.sceneObject();
}

// Builds one handle for each pointer in the same order, so an index into the result is also an
// index into the input. instantiateAny relies on that.
Array<Handle<Component>> handlesOf(const std::vector<Component*>& components) {
    return std::vector<Handle<Component>>(components.begin(), components.end());
}

// Scripts pass a plain boolean where the engine takes a Keep. Both Instantiate and SetParent go
// through here, so true means the same in each.
Keep keepOf(bool worldPositionStays) {
    return worldPositionStays ? Keep::WorldPlacement : Keep::LocalPlacement;
}

/// What scene objects and components both answer.
template <class T>
struct Queries {
    template <Scope scope>
    static Component* first(T& self, const TypeInfo& type, bool includeInactive) {
        // For Scope::Self the caller's flag has no effect: first<Scope::Self> with false still
        // searches with Inactive::Include, so an inactive object can find its own components. For
        // the other scopes, false gives Inactive::Skip.
        const bool all = includeInactive || scope == Scope::Self;
        // The type's isInstance test is the search filter, so whatever that test accepts counts as
        // a match.
        return objectOf(self).findFirst(type.isInstance, scope, all ? Inactive::Include : Inactive::Skip);
    }

    template <Scope scope>
    static Array<Handle<Component>> every(T& self, const TypeInfo& type, bool includeInactive) {
        // Same rule as in first. The two must agree, or GetComponent could find a component that
        // GetComponents leaves out.
        const bool all = includeInactive || scope == Scope::Self;
        return handlesOf(objectOf(self).findAll(type.isInstance, scope, all ? Inactive::Include : Inactive::Skip));
    }

    static SceneObject& sceneObject(T& self) { return objectOf(self); }
    static const std::string& tag(T& self) { return objectOf(self).tag(); }
    static void setTag(T& self, std::string tag) { objectOf(self).setTag(std::move(tag)); }
    static bool compareTag(T& self, std::string_view name) { return tag(self) == name; }

    // Adds the shared members to the class of T through a builder made without the registry. Both
    // callers register T just before they call this.
    static void describe() {
        constexpr const char* inactive = "With true, inactive objects are searched too.";
        ClassBuilder<T> type;
        type.template property<&sceneObject>("sceneObject");
        // A second name for the same getter, so scripts can use either one.
        type.template property<&sceneObject>("gameObject");
        type.template property<&T::transform>("transform");
        type.template property<&tag, &setTag>("tag");
        type.template function<&compareTag>("CompareTag", "tag");
        // The default of true matches what first does for Scope::Self, whatever is passed. The
        // searches through descendants and ancestors default to false and so skip inactive
        // objects.
        type.template function<&first<Scope::Self>>("GetComponent", "type, includeInactive").defaults(true);
        type.template function<&first<Scope::Descendants>>("GetComponentInChildren", "type, includeInactive")
            .defaults(false)
            .note(inactive);
        type.template function<&first<Scope::Ancestors>>("GetComponentInParent", "type, includeInactive")
            .defaults(false)
            .note(inactive);
        type.template function<&every<Scope::Self>>("GetComponents", "type, includeInactive").defaults(true);
        type.template function<&every<Scope::Descendants>>("GetComponentsInChildren", "type, includeInactive")
            .defaults(false)
            .note(inactive);
        type.template function<&every<Scope::Ancestors>>("GetComponentsInParent", "type, includeInactive")
            .defaults(false)
            .note(inactive);
    }
};

/// Copies the object of `original`. For a component, the result is that component of the copy.
Handle<Object> instantiateAny(Object& original, const auto&... placement) {
    // A scene object is copied directly. The placement arguments are passed on untouched, so the
    // overload of instantiate is chosen by what instantiateUnder or instantiateAt supplied.
    if (auto* object = dynamic_cast<SceneObject*>(&original)) {
        return instantiate(*object, placement...);
    }
    auto* component = dynamic_cast<Component*>(&original);
    // An Object that is neither a scene object nor a component, such as an asset, ends here with
    // an error before anything is copied.
    if (!component) {
        throw ArgumentError("only scene objects and components can be instantiated");
    }
    // The filter comes from the component's runtime type, not from the static type Component, so
    // that peersIn lists its own kind and not everything on the object.
    const SceneObject::Filter filter = typeOf(*component)->isInstance;
    const auto peersIn = [&](SceneObject& object) { return object.findAll(filter, Scope::Self, Inactive::Include); };
    // A component is found again in the copy by its place among its peers. If an object has three
    // components of one type and `original` is the second, position is 1 and the result is
    // peers[1] of the copy. Inactive ones are included on both sides, since leaving some out of
    // one list would shift the places.
    const int position = handlesOf(peersIn(component->sceneObject())).indexOf(component);
    // The whole scene object is copied, even though a single component was passed in.
    const Handle<SceneObject> copy = instantiate(component->sceneObject(), placement...);
    const std::vector<Component*> peers = copy ? peersIn(*copy) : std::vector<Component*>();
    // An empty copy handle leaves peers empty, so even position 0 fails the test and the result is
    // null. A copy with too few matching components gives null in the same way. std::ssize is
    // signed, which keeps the comparison with an int free of conversion to unsigned.
    return position < std::ssize(peers) ? peers[position] : nullptr;
}

// Also serves a call with the original alone: the defaults set in describeObject are a null parent
// and false, which keepOf turns into Keep::LocalPlacement.
Handle<Object> instantiateUnder(Object& original, Handle<Transform> parent, bool worldPositionStays) {
    return instantiateAny(original, parent, keepOf(worldPositionStays));
}

Handle<Object> instantiateAt(Object& original, Vector3 position, Quaternion rotation, Handle<Transform> parent) {
    return instantiateAny(original, position, rotation, parent);
}

Array<Handle<Component>> findObjectsOfType(const TypeInfo& type) {
    return handlesOf(Scene::findComponents(type.isInstance));
}

// Collects every match before taking the first, so it costs as much as findObjectsOfType. With
// several matches, the order of Scene::findComponents decides which one is returned.
Handle<Component> findObjectOfType(const TypeInfo& type) {
    const Array<Handle<Component>> all = findObjectsOfType(type);
    return all.empty() ? nullptr : all[0];
}

void describeObject(Registry& registry) {
    // DontDestroyOnLoad is registered twice, for a scene object and for a component. The second
    // form marks the component's whole scene object, not the component alone.
    registry.object<Object>("QuarlEngine.Object")
        .property<&Object::name, &Object::setName>("name")
        .function<&Object::instanceId>("GetInstanceID")
        .function<&destroy>("Destroy", "object, delay")
        .defaults(0)
        .note(
            "At the end of the frame, or of the first frame after the delay, in seconds of game time. Nil is "
            "ignored.")
        .function<&destroyNow>("DestroyImmediate", "object")
        .function<[](SceneObject& object) { object.keepAcrossScenes(); }>("DontDestroyOnLoad", "target")
        .function<[](Component& component) { component.sceneObject().keepAcrossScenes(); }>("DontDestroyOnLoad",
                                                                                            "target")
        .function<&instantiateUnder>("Instantiate", "parent, worldPositionStays")
        .defaults(nullptr, false)
        .function<&instantiateAt>("Instantiate", "position, rotation, parent")
        .defaults(nullptr)
        .function<&findObjectOfType>("FindObjectOfType", "type")
        .function<&findObjectsOfType>("FindObjectsOfType", "type");
    registry.object<Asset, Object>("QuarlEngine.Asset");
}

void describeSceneObject(Registry& registry) {
    // activeSelf and activeInHierarchy have no setter, so scripts change the active state through
    // SetActive. The Find functions belong to Scene but are offered under SceneObject.
    registry.object<SceneObject, Object>("QuarlEngine.SceneObject")
        .function<&SceneObject::create>("New", "name")
        .defaults("New Scene Object")
        .property<&SceneObject::layer, &SceneObject::setLayer>("layer")
        .property<&SceneObject::activeSelf>("activeSelf")
        .property<&SceneObject::activeInHierarchy>("activeInHierarchy")
        .function<&SceneObject::setActive>("SetActive", "active")
        .function<[](SceneObject& self, const TypeInfo& type) { return self.addComponent(type); }>("AddComponent",
                                                                                                   "type")
        .function<&Scene::find>("Find", "path")
        .function<&Scene::findWithTag>("FindWithTag", "tag")
        .function<&Scene::findAllWithTag>("FindAllWithTag", "tag");
    Queries<SceneObject>::describe();

    registry.statics<Scene>("QuarlEngine.Scene").staticProperty<&Scene::name>("name");
    registry.statics<Layers>("QuarlEngine.LayerMask")
        .function<&Layers::indexOf>("NameToLayer", "name")
        .function<&Layers::nameOf>("LayerToName", "layer");
}

void describeComponent(Registry& registry) {
    // StopCoroutine ignores the component it is called on. The routine handle alone decides what
    // stops, so it need not have been started by that component.
    registry.object<Component, Object>("QuarlEngine.Component")
        .field<&Component::enabled, &Component::setEnabled>("enabled")
        .property<&Component::isActiveAndEnabled>("isActiveAndEnabled")
        .function<&Component::startRoutine>("StartCoroutine", "routine")
        .function<[](Component&, RoutineHandle routine) { routine.stop(); }>("StopCoroutine", "routine")
        .function<&Component::stopAllRoutines>("StopAllCoroutines");
    Queries<Component>::describe();
}

// SetParent defaults to true and so keeps the world placement, while Instantiate with a parent
// defaults to keeping the local one. Take care not to make the two defaults alike.
void setParent(Transform& self, Handle<Transform> parent, bool worldPositionStays) {
    self.setParent(std::move(parent), keepOf(worldPositionStays));
}

void describeTransform(Registry& registry) {
    // LookAt has two forms: one takes a point and an up direction that defaults to Vector3::up(),
    // the other takes a transform and reads its position at the time of the call, so it does not
    // follow a target that moves later. Assigning `parent` calls setParent without a Keep, so the
    // engine's own default applies there.
    registry.component<Transform>("QuarlEngine.Transform")
        .field<&Transform::localPosition, &Transform::setLocalPosition>("localPosition")
        .field<&Transform::localRotation, &Transform::setLocalRotation>("localRotation")
        .field<&Transform::localScale, &Transform::setLocalScale>("localScale")
        .property<&Transform::localEulerAngles, &Transform::setLocalEulerAngles>("localEulerAngles")
        .property<&Transform::position, &Transform::setPosition>("position")
        .property<&Transform::rotation, &Transform::setRotation>("rotation")
        .property<&Transform::eulerAngles, &Transform::setEulerAngles>("eulerAngles")
        .property<&Transform::lossyScale>("lossyScale")
        .property<&Transform::right>("right")
        .property<&Transform::up>("up")
        .property<&Transform::forward, &Transform::setForward>("forward")
        .function<&Transform::lookAt>("LookAt", "target, up")
        .defaults(Vector3::up())
        .function<[](Transform& self, Transform& target) { self.lookAt(target.position()); }>("LookAt", "target")
        .function<&Transform::translate>("Translate", "offset")
        .function<&Transform::rotate>("Rotate", "angles")
        .function<&Transform::transformPoint>("TransformPoint", "local")
        .function<&Transform::inverseTransformPoint>("InverseTransformPoint", "world")
        .function<&Transform::transformDirection>("TransformDirection", "local")
        .function<&Transform::inverseTransformDirection>("InverseTransformDirection", "world")
        .property<&Transform::parent, [](Transform& self, Handle<Transform> parent) { self.setParent(parent); }>(
            "parent")
        .property<&Transform::root>("root")
        .property<&Transform::childCount>("childCount")
        .function<&setParent>("SetParent", "parent, worldPositionStays")
        .defaults(true)
        .function<&Transform::isChildOf>("IsChildOf", "ancestor")
        .function<&Transform::child>("GetChild", "index")
        .function<&Transform::find>("Find", "path")
        .function<&Transform::siblingIndex>("GetSiblingIndex")
        .function<&Transform::setSiblingIndex>("SetSiblingIndex", "index")
        .function<&Transform::setAsFirstSibling>("SetAsFirstSibling")
        .function<&Transform::setAsLastSibling>("SetAsLastSibling");
}

}  // namespace

void describeScene(Registry& registry) {
    describeObject(registry);
    describeSceneObject(registry);
    describeComponent(registry);
    describeTransform(registry);
}

}  // namespace hollin
