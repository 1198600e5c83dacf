#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace hollin {

struct TypeInfo;

/// Whether a search takes in objects that are switched off, or lie below one that is.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a transform, components and ordered children. The scene owns it; hold it by `Handle`.
///
/// A template is a tree of scene objects that lies outside the scene. It is never active, and serves to be copied.
class SceneObject final : public Object {
public:
    using Children = std::vector<std::shared_ptr<SceneObject>>;
    using Components = std::vector<std::shared_ptr<Component>>;

    /// A new active root of the scene.
    static Handle<SceneObject> create(std::string name = "New Scene Object");
    static Handle<SceneObject> createTemplate(std::string name);

    /// A new active object at this one's origin, on its layer. Throws an ArgumentError, and makes nothing, when this
    /// object is being destroyed or lies too deep.
    Handle<SceneObject> createChild(std::string name);

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    bool isTemplate() const { return root().isTemplate_; }

    /// Lets the root of this object survive scene loads.
    void keepAcrossScenes() { root().isKept_ = true; }

    Transform& transform() const { return required(transform_, "the scene object"); }
    SceneObject* parent() const { return parent_; }
    SceneObject& root() const;

    /// True for `ancestor` itself too.
    bool liesWithin(const SceneObject& ancestor) const;

    /// The lists themselves, for walks that make no callback. Any other walk uses a query below, which copies.
    const Children& children() const { return children_; }
    const Components& components() const { return components_; }

    /// The descendant at a "/"-separated path of names, active or not. An empty path is the object itself.
    Handle<SceneObject> find(std::string_view path);

    /// Adds a component, after those that its description says it needs. On an active object it is created and enabled
    /// before this returns. A kind of transform takes the place of the plain one, whose handles end.
    template <class T>
    Handle<T> addComponent() {
        const Component::Factory factory = [] { return std::shared_ptr<AnyObject>(std::make_shared<T>()); };
        return static_cast<T*>(addComponent(factory).get());
    }

    Handle<Component> addComponent(const TypeInfo& type);
    Handle<Component> addComponent(Component::Factory factory);

    template <class T>
    Handle<T> getOrAddComponent() {
        const Handle<T> present = getComponent<T>();
        return present ? present : addComponent<T>();
    }

    template <class T>
    Handle<T> getComponent() const {
        return static_cast<T*>(findFirst(filterOf<T>(), Scope::Self, Inactive::Include));
    }

    /// Searches this object, then its descendants depth first.
    template <class T>
    Handle<T> getComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(findFirst(filterOf<T>(), Scope::Descendants, inactive));
    }

    /// Searches this object, then upwards.
    template <class T>
    Handle<T> getComponentInParent(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(findFirst(filterOf<T>(), Scope::Ancestors, inactive));
    }

    template <class T>
    std::vector<Handle<T>> getComponents() const {
        return handlesOf<T>(findAll(filterOf<T>(), Scope::Self, Inactive::Include));
    }

    template <class T>
    std::vector<Handle<T>> getComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return handlesOf<T>(findAll(filterOf<T>(), Scope::Descendants, inactive));
    }

    template <class T>
    std::vector<Handle<T>> getComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return handlesOf<T>(findAll(filterOf<T>(), Scope::Ancestors, inactive));
    }

    /// The searches above, for a class that is known only at run time.
    enum class Scope { Self, Descendants, Ancestors };
    using Filter = bool (*)(const AnyObject&);
    Component* findFirst(Filter filter, Scope scope, Inactive inactive) const;
    std::vector<Component*> findAll(Filter filter, Scope scope, Inactive inactive) const;

    bool isHeldWeakly() const override { return true; }

private:
    friend class Cloner;
    friend class Component;
    friend class Scene;
    friend class Transform;

    template <class T>
    static Filter filterOf() {
        return [](const AnyObject& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    }

    template <class T>
    static std::vector<Handle<T>> handlesOf(const std::vector<Component*>& found) {
        std::vector<Handle<T>> handles;
        handles.reserve(found.size());
        for (Component* component : found) {
            handles.emplace_back(static_cast<T*>(component));
        }
        return handles;
    }

    static SceneObject& createRoot(std::string name, bool isTemplate);

    // scene_object_components.cpp
    static std::shared_ptr<Component> makeComponent(Component::Factory factory);
    static Component::Factory factoryOf(const Component& component) { return component.factory_; }
    Component& attach(std::shared_ptr<Component> component);
    Transform& adoptTransform(std::shared_ptr<Transform> replacement);
    void addNeededComponents(const TypeInfo* type);
    void release(Component& component);
    bool isSwitchedOn() const;
    bool search(Filter filter, Scope scope, Inactive inactive, std::vector<Component*>* all, Component*& last) const;

    // scene_object.cpp
    Children& siblings() const;
    std::shared_ptr<SceneObject> detach();
    bool moveUnder(SceneObject* parent);
    void announceMove(const Handle<SceneObject>& oldParent);
    void announceChildren();
    void enterScene();
    int siblingIndex() const;
    void setSiblingIndex(int index);
    int depth() const;
    int height() const;
    void refreshActivity();
    void markActivity(std::vector<Component*>& affected);
    void markDying(std::vector<SceneObject*>& doomed);
    void tearDown() override;

    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    Children children_;
    Components components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool isKept_ = false;
    bool dying_ = false;
};

}  // namespace hollin
