/*
 * Maintains the object tree and the activity derived from it. An object sits in one list, its
 * parent's children or one of the scene's root lists, and `siblings` picks that list from
 * `parent_` and `isTemplate_`. A move therefore detaches first, then changes those fields, then
 * appends. Changes of activity are written to the whole subtree before components are settled, and
 * `tearDown` likewise ends the components of a whole subtree before it takes the objects apart.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "base/format.h"
#include "engine/host/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

/// Walks of the hierarchy recurse, so scripts must not be able to nest without end.
constexpr int deepestNesting = 256;

}  // namespace

SceneObject& SceneObject::createRoot(std::string name, bool isTemplate) {
    const auto object = std::make_shared<SceneObject>();
    object->setName(std::move(name));
    object->isTemplate_ = isTemplate;
    object->activeInHierarchy_ = !isTemplate;
    object->addComponent<Transform>();
    // The root list keeps the object alive once the local pointer is gone, and the returned
    // reference depends on that.
    object->siblings().push_back(object);
    return *object;
}

Handle<SceneObject> SceneObject::create(std::string name) {
    return &createRoot(std::move(name), false);
}

Handle<SceneObject> SceneObject::createTemplate(std::string name) {
    return &createRoot(std::move(name), true);
}

Handle<SceneObject> SceneObject::createChild(std::string name) {
    // Takes over the template flag, so that the child of a template is not for a moment an active
    // root of the scene.
    const Handle<SceneObject> child = &createRoot(std::move(name), isTemplate());
    child->layer_ = layer_;
    try {
        child->transform().setParent(&transform(), Keep::LocalPlacement);
    } catch (const Error&) {
        // A parent that is being destroyed, or that lies too deep, must not leave a stray root behind.
        destroyNow(child);
        throw;
    }
    return child;
}

void SceneObject::setLayer(int layer) {
    layer_ = static_cast<int>(checkedIndex(layer, Layers::count));
}

void SceneObject::setActive(bool active) {
    // Under an inactive parent only this flag changes: the derived activity stays false and no
    // callback runs.
    activeSelf_ = active;
    refreshActivity();
}

SceneObject& SceneObject::root() const {
    return parent_ ? parent_->root() : const_cast<SceneObject&>(*this);
}

bool SceneObject::liesWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->liesWithin(ancestor));
}

Handle<SceneObject> SceneObject::find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    // Siblings may share a name, so when the rest of the path fails below one, the next is tried.
    // Inactive children count too; `Scene::find` tests activity itself.
    for (const auto& child : children_) {
        if (Handle<SceneObject> found = child->name() == first ? child->find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

SceneObject::Children& SceneObject::siblings() const {
    return parent_ ? parent_->children_ : Scene::rootList(isTemplate_);
}

int SceneObject::siblingIndex() const {
    // From the back, where new objects are.
    const Children& all = siblings();
    const auto found = std::find_if(all.rbegin(), all.rend(), [this](const auto& each) { return each.get() == this; });
    // With four siblings and this one at index 2, `found` is one step from `rbegin`, the
    // difference is 3 and the result 2. An object missing from its list would give -1, which
    // `detach` cannot use.
    return static_cast<int>(all.rend() - found) - 1;
}

void SceneObject::setSiblingIndex(int index) {
    Children& all = siblings();
    std::shared_ptr<SceneObject> self = detach();
    // The index applies to the list without this object. Moving A to 2 in A, B, C leaves B, C, and
    // as 2 is not below the size 2, A goes last. A negative index turns into a huge unsigned
    // number and also means last.
    all.insert(static_cast<std::size_t>(index) < all.size() ? all.begin() + index : all.end(), std::move(self));
    if (parent_) {
        parent_->announceChildren();
    }
}

std::shared_ptr<SceneObject> SceneObject::detach() {
    // Holds the object through the erase, which may drop its only other owner. `parent_` and
    // `isTemplate_` must still be those it was listed under.
    std::shared_ptr<SceneObject> self = sharedOf(*this);
    siblings().erase(siblings().begin() + siblingIndex());
    return self;
}

int SceneObject::depth() const {
    return parent_ ? parent_->depth() + 1 : 1;
}

int SceneObject::height() const {
    int below = 0;
    for (const auto& child : children_) {
        below = std::max(below, child->height());
    }
    return below + 1;
}

bool SceneObject::moveUnder(SceneObject* parent) {
    if (dying_ || parent == parent_) {
        return false;
    }
    // `liesWithin` is also true for the object itself, so neither it nor a descendant can become
    // its parent. Under a parent at depth 254, a subtree of height 2 reaches 256 and passes, while
    // one of height 3 is refused.
    if (parent && (parent->dying_ || parent->liesWithin(*this) || parent->depth() + height() > deepestNesting)) {
        throw ArgumentError(concat("\"", parent->name(), "\" cannot be the parent of \"", name(), "\""));
    }
    const SceneObject& oldRoot = root();
    std::shared_ptr<SceneObject> self = detach();
    // Copied from the old root because `enterScene` updates the root alone, so a descendant's own
    // flag can be out of date. `siblings` reads it once this object has no parent.
    isTemplate_ = oldRoot.isTemplate_;
    isKept_ = oldRoot.isKept_;
    parent_ = parent;
    siblings().push_back(std::move(self));
    transform_->invalidate();
    transform_->onAttached();
    return true;
}

void SceneObject::announceMove(const Handle<SceneObject>& oldParent) {
    const Handle<SceneObject> newParent = parent_;
    // Activity has yet to be refreshed for the new parent, so components that move under an
    // inactive one still hear of it before they are disabled.
    if (activeInHierarchy_) {
        for (const Handle<Component>& component : getComponentsInChildren<Component>()) {
            if (component) {
                runGuarded([&] { component->onParentChanged(); });
            }
        }
    }
    refreshActivity();
    for (const Handle<SceneObject>& parent : {oldParent, newParent}) {
        if (parent) {
            parent->announceChildren();
        }
    }
}

void SceneObject::announceChildren() {
    // The conditions are tested again before each call, as a callback may deactivate or destroy
    // the object or remove components.
    for (std::size_t i = 0; activeInHierarchy_ && !dying_ && i < components_.size(); ++i) {
        runGuarded([&] { components_[i]->onChildrenChanged(); });
    }
}

void SceneObject::enterScene() {
    // Must come before the flag changes, since `siblings` uses it to find the list to leave. Meant
    // for a root: under a parent, the object would only move to the end of the same list.
    std::shared_ptr<SceneObject> self = detach();
    isTemplate_ = false;
    siblings().push_back(std::move(self));
}

void SceneObject::refreshActivity() {
    // Every flag is settled before the first callback, so that each callback sees the whole change.
    std::vector<Component*> affected;
    markActivity(affected);
    for (Component* component : affected) {
        Lifecycle::settle(*component);
    }
}

void SceneObject::markActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && isAlive() && (parent_ ? parent_->activeInHierarchy_ : !isTemplate_);
    // Unchanged activity ends the descent, because children derive theirs from this value and so
    // cannot change either.
    if (std::exchange(activeInHierarchy_, active) == active) {
        return;
    }
    for (const auto& component : components_) {
        affected.push_back(component.get());
        if (!active) {
            // Routines of the whole subtree stop here, before the first `onDisable` is sent.
            component->stopAllRoutines();
        }
    }
    for (const auto& child : children_) {
        child->markActivity(affected);
    }
}

void SceneObject::markDying(std::vector<SceneObject*>& doomed) {
    // An object that is dying already is finished by the call that began with it, further up the stack.
    if (!std::exchange(dying_, true)) {
        // Parents come before their children, so the backward walk in `tearDown` takes children
        // apart first.
        doomed.push_back(this);
        for (const auto& child : children_) {
            child->markDying(doomed);
        }
    }
}

void SceneObject::tearDown() {
    std::vector<SceneObject*> doomed;
    markDying(doomed);
    if (doomed.empty()) {
        return;
    }
    for (SceneObject* object : doomed) {
        // Iterates over a copy, as callbacks may add or remove components. The objects are still
        // linked at this point, so `onDestroy` can reach parents and children.
        for (const auto& component : Components(object->components_)) {
            Lifecycle::end(*component);
        }
    }
    // Backwards, so that each object leaves from the end of its parent's list.
    const Handle<SceneObject> parent = parent_;
    for (auto object = doomed.rbegin(); object != doomed.rend(); ++object) {
        SceneObject& dead = **object;
        while (!dead.components_.empty()) {
            dead.release(*dead.components_.back());
        }
        // Detached while `parent_` is still set, since that is how its list is found. Burying
        // keeps the memory valid for callers that still hold plain pointers.
        Lifecycle::bury(dead.detach());
        dead.parent_ = nullptr;
        dead.transform_ = nullptr;
        dead.activeInHierarchy_ = false;
        dead.endLifetime();
    }
    if (parent) {
        // A parent that is dying itself sends nothing, because `announceChildren` tests for that.
        parent->announceChildren();
    }
}

}  // namespace hollin
