/*
 * Keeps the process-wide lists of root objects and answers searches over them. Tag and path
 * searches share `visitActive`, which passes over an inactive object with all its children, while
 * component searches go through `SceneObject::search`. `load` replaces the roots with a copy of a
 * template's children. Templates sit in a list of their own, so the searches never meet them, and
 * `rootList` lends both lists to `SceneObject`, which adds and removes its own entries.
 */
#include "engine/scene/scene.h"

#include "base/process_wide.h"
#include "engine/host/log.h"
#include "engine/scene/clone.h"
#include "engine/scene/lifecycle.h"

namespace hollin {
namespace {

struct SceneState {
    std::string name;
    SceneObject::Children roots;
    SceneObject::Children templates;
    Event<const std::string&> loaded;
};

SceneState& state() {
    return processWide<SceneState>();
}

/// Offers each active object to `visit`, depth first, until it answers true.
template <class Visitor>
bool visitActive(const SceneObject::Children& objects, const Visitor& visit) {
    for (const auto& object : objects) {
        if (object->activeInHierarchy() && (visit(*object) || visitActive(object->children(), visit))) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::string& Scene::name() {
    return state().name;
}

const SceneObject::Children& Scene::roots() {
    return state().roots;
}

SceneObject::Children& Scene::rootList(bool ofTemplates) {
    return ofTemplates ? state().templates : state().roots;
}

Handle<SceneObject> Scene::find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    const std::string_view first = path.substr(0, path.find('/'));
    // For "/a/b/c", `first` is "a" and `rest` is "b/c". For "a" alone the offset 2 is capped at
    // the size 1, so `rest` is empty instead of `substr` throwing.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    Handle<SceneObject> found;
    const bool matched = visitActive(roots(), [&](SceneObject& object) {
        // Without a leading slash, the first name may match at any depth.
        if (object.name() != first || (fromRoot && object.parent())) {
            return false;
        }
        found = object.find(rest);
        // If the rest of the path is missing or inactive here, the walk goes on to other objects
        // with the same first name.
        return found && found->activeInHierarchy();
    });
    // `found` may still hold an inactive object that was turned down, so it counts only if the
    // walk ended on a match.
    return matched ? found : nullptr;
}

Handle<SceneObject> Scene::findWithTag(std::string_view tag) {
    const std::vector<Handle<SceneObject>> all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Handle<SceneObject>> Scene::findAllWithTag(std::string_view tag) {
    std::vector<Handle<SceneObject>> found;
    visitActive(roots(), [&](SceneObject& object) {
        if (object.tag() == tag) {
            found.emplace_back(&object);
        }
        return false;
    });
    return found;
}

std::vector<Component*> Scene::findComponents(SceneObject::Filter filter) {
    std::vector<Component*> found;
    Component* last = nullptr;
    for (const auto& root : roots()) {
        root->search(filter, SceneObject::Scope::Descendants, Inactive::Skip, &found, last);
    }
    return found;
}

void Scene::tellComponents(const Callback<void(Component&)>& message) {
    for (const Handle<Component>& component : findComponents<Component>()) {
        // The list was gathered before the first message, and an earlier message may have
        // destroyed this component.
        if (component) {
            runGuarded([&] { message(*component); });
        }
    }
}

void Scene::load(std::string name, SceneObject& contents) {
    // Copied first, so that destroy callbacks of the old roots cannot change what is loaded.
    const Handle<SceneObject> copy = copyAsTemplate(contents);
    // Walks a copy of the list, because each `destroyNow` erases from the live one.
    for (const auto& root : SceneObject::Children(roots())) {
        if (!root->isKept_) {
            destroyNow(root.get());
        }
    }
    state().name = name;

    std::vector<Component*> affected;
    for (const auto& root : SceneObject::Children(copy->children())) {
        // The order matters: the move makes the object a root among the templates, `enterScene`
        // transfers it to the scene's roots, and only then can `markActivity` find it active.
        root->moveUnder(nullptr);
        root->enterScene();
        root->markActivity(affected);
    }
    destroyNow(copy);
    // Settled once all roots are in place, so a callback of the first can already find the last.
    for (Component* component : affected) {
        Lifecycle::settle(*component);
    }
    // Passes the local name rather than the stored one, which changes if a listener loads another
    // scene.
    raiseGuarded(loaded(), name);
}

Event<const std::string&>& Scene::loaded() {
    return state().loaded;
}

void Scene::clear() {
    // Destroy callbacks may make new objects; a few rounds catch those without trusting them to stop.
    for (int round = 0; round < 8; ++round) {
        for (const bool ofTemplates : {false, true}) {
            // A copy, since destroying erases from the list itself.
            const SceneObject::Children all = rootList(ofTemplates);
            for (auto root = all.rbegin(); root != all.rend(); ++root) {
                destroyNow(root->get());
            }
        }
    }
}

}  // namespace hollin
