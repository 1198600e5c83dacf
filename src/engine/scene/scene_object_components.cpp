#include <algorithm>

#include "base/format.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace hollin {

Handle<Component> SceneObject::addComponent(const TypeInfo& type) {
    if (!type.create) {
        throw ArgumentError(type.name + " cannot be added to a scene object");
    }
    return addComponent(type.create);
}

Handle<Component> SceneObject::addComponent(Component::Factory factory) {
    std::shared_ptr<Component> made = makeComponent(factory);
    addNeededComponents(typeOf(*made));
    Component& component = attach(std::move(made));
    const Handle<Component> handle = &component;
    Lifecycle::settle(component);
    return handle;
}

std::shared_ptr<Component> SceneObject::makeComponent(Component::Factory factory) {
    const std::shared_ptr<AnyObject> made = factory();
    std::shared_ptr<Component> component = std::dynamic_pointer_cast<Component>(made);
    if (!component) {
        throw ArgumentError(concat(typeNameOf(*made), " is not a component"));
    }
    component->factory_ = factory;
    return component;
}

void SceneObject::addNeededComponents(const TypeInfo* type) {
    if (!type) {
        return;
    }
    addNeededComponents(type->base);
    for (const TypeInfo* needed : type->neededComponents) {
        if (!findFirst(needed->isInstance, Scope::Self, Inactive::Include)) {
            addComponent(*needed);
        }
    }
}

Component& SceneObject::attach(std::shared_ptr<Component> component) {
    if (dying_) {
        throw StateError(concat("\"", name(), "\" is being destroyed and takes no component"));
    }
    if (auto transform = std::dynamic_pointer_cast<Transform>(component)) {
        return adoptTransform(std::move(transform));
    }
    component->owner_ = this;
    return *components_.emplace_back(std::move(component));
}

Transform& SceneObject::adoptTransform(std::shared_ptr<Transform> replacement) {
    Transform* old = transform_;
    if (old && (typeid(*old) != typeid(Transform) || typeid(*replacement) == typeid(Transform))) {
        return *old;
    }
    transform_ = replacement.get();
    transform_->owner_ = this;
    // A transform has no behaviour to start, and is by far the most common component.
    transform_->started_ = true;
    transform_->unwantedTicks_ = Component::FixedUpdate | Component::Update | Component::LateUpdate;
    components_.insert(components_.begin(), std::move(replacement));
    if (old) {
        transform_->version_ = old->version_;
        transform_->stale_ = false;
        transform_->onAttached();
        transform_->setLocalPosition(old->localPosition());
        transform_->setLocalRotation(old->localRotation());
        transform_->setLocalScale(old->localScale());
        Lifecycle::end(*old);
        release(*old);
        for (const auto& child : children_) {
            child->transform_->onAttached();
        }
    }
    return *transform_;
}

void SceneObject::release(Component& component) {
    Lifecycle::bury(sharedOf(component));
    std::erase_if(components_, [&](const auto& each) { return each.get() == &component; });
    component.owner_ = nullptr;
    component.endLifetime();
}

bool SceneObject::isSwitchedOn() const {
    // Not `activeInHierarchy`, which is false throughout a template.
    return activeSelf_ && (!parent_ || parent_->isSwitchedOn());
}

/// Puts each match into `all`, or stops at the first when there is no such list. Says whether it stopped.
bool SceneObject::search(Filter filter, Scope scope, Inactive inactive, std::vector<Component*>* all,
                         Component*& last) const {
    if (inactive == Inactive::Include || activeInHierarchy_ || isSwitchedOn()) {
        for (const auto& component : components_) {
            if (filter && filter(*component)) {
                last = component.get();
                if (!all) {
                    return true;
                }
                all->push_back(last);
            }
        }
    } else if (scope == Scope::Descendants) {
        return false;
    }
    const auto searchIn = [&](const auto& other) { return other->search(filter, scope, inactive, all, last); };
    if (scope == Scope::Descendants) {
        return std::any_of(children_.begin(), children_.end(), searchIn);
    }
    return scope == Scope::Ancestors && parent_ && searchIn(parent_);
}

Component* SceneObject::findFirst(Filter filter, Scope scope, Inactive inactive) const {
    Component* first = nullptr;
    search(filter, scope, inactive, nullptr, first);
    return first;
}

std::vector<Component*> SceneObject::findAll(Filter filter, Scope scope, Inactive inactive) const {
    std::vector<Component*> all;
    Component* last = nullptr;
    search(filter, scope, inactive, &all, last);
    return all;
}

}  // namespace hollin
