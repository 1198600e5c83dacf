#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/scene_object.h"

namespace hollin {

/// The one scene: the roots of all objects that take part in frames. Its searches see only active objects.
class Scene {
public:
    static const std::string& name();
    static const SceneObject::Children& roots();

    /// By name or by a "/"-separated path, which starts at a root when it begins with "/".
    static Handle<SceneObject> find(std::string_view path);

    static Handle<SceneObject> findWithTag(std::string_view tag);
    static std::vector<Handle<SceneObject>> findAllWithTag(std::string_view tag);

    template <class T>
    static std::vector<Handle<T>> findComponents() {
        return SceneObject::handlesOf<T>(findComponents(SceneObject::filterOf<T>()));
    }

    static std::vector<Component*> findComponents(SceneObject::Filter filter);

    /// Calls `message` for each component, guarded.
    static void tellComponents(const Callback<void(Component&)>& message);

    /// Destroys every root that is not kept across scenes, and makes copies of the children of the template `contents`
    /// the new roots. All of them are in place before the first is created.
    static void load(std::string name, SceneObject& contents);

    /// Raised with the scene's name at the end of `load`.
    static Event<const std::string&>& loaded();

    /// Destroys everything, kept objects and templates too.
    static void clear();

private:
    friend class SceneObject;

    static SceneObject::Children& rootList(bool ofTemplates);
};

}  // namespace hollin
