/*
 * Turns an authored JSON tree into a template in two passes. The first walks the tree, makes the
 * objects and components, and puts each component's fields aside in one list; the second hands the
 * file the finished root to resolve references against and loads the fields from that list. An
 * error in either pass destroys the half-built root and leaves as a FormatError that names the
 * file.
 */
#include "engine/assets/template_loader.h"

#include <algorithm>

#include "base/format.h"
#include "base/paths.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace hollin {
namespace {

/// Fields are read once the whole tree stands, since they may refer to any part of it.
struct UnreadComponent {
    Handle<SceneObject> object;
    Handle<Component> component;
    const TypeInfo* type;
    AuthoredValue fields;
};

int layerOf(const AuthoredValue& value) {
    // A layer may be given by name or by number; the range check below covers both.
    const int layer = value.isText() ? Layers::indexOf(value.asText()) : value.asInt();
    if (layer < 0 || layer >= Layers::count) {
        value.fail("a layer");
    }
    return layer;
}

/// A component that is there already, as the transform or because another needed it, is used instead of a second.
Handle<Component> componentFor(SceneObject& object, const TypeInfo& type, const std::vector<UnreadComponent>& unread) {
    for (const auto& component : object.components()) {
        // Components already claimed by this object's list do not count. With two entries of one
        // type, the first may take a component that is there, and the second finds it claimed and
        // adds another.
        const auto isThis = [&](const UnreadComponent& entry) { return entry.component == component.get(); };
        if (typeOf(*component) == &type && std::none_of(unread.begin(), unread.end(), isThis)) {
            return component.get();
        }
    }
    return object.addComponent(type);
}

void addComponents(SceneObject& object, const AuthoredValue& list, std::vector<UnreadComponent>& unread) {
    // Kept apart from `unread`, so that the claim check looks at this object's entries only. They
    // are appended in file order, which is also the order in which fields load.
    std::vector<UnreadComponent> own;
    for (const AuthoredValue& entry : list.elements()) {
        const TypeInfo* type = findType(entry["type"].asText());
        if (!type || !type->create) {
            entry["type"].fail("a component class");
        }
        own.push_back({&object, componentFor(object, *type, own), type, entry});
    }
    unread.insert(unread.end(), own.begin(), own.end());
}

void build(SceneObject& object, const AuthoredValue& source, std::vector<UnreadComponent>& unread) {
    for (const auto& [key, value] : source.members()) {
        if (key == "name") {
            object.setName(value.asText());
        } else if (key == "tag") {
            object.setTag(value.asText());
        } else if (key == "layer") {
            object.setLayer(layerOf(value));
        } else if (key == "active") {
            object.setActive(value.asBool());
        } else if (key == "components") {
            addComponents(object, value, unread);
        } else if (key != "children") {
            value.fail("a member of a scene object");
        }
    }
    // Children wait until the object's own members are done, wherever "children" stands in the
    // file, so a parent's components load their fields before its children's.
    if (const std::optional<AuthoredValue> children = source.find("children")) {
        for (const AuthoredValue& child : children->elements()) {
            build(*object.createChild(""), child, unread);
        }
    }
}

void fill(SceneObject& root, AuthoredFile& file) {
    std::vector<UnreadComponent> unread;
    build(root, file.root(), unread);
    // This must precede the loop, because loading a field may look up a reference.
    file.setReferenceRoot(&root);
    for (const UnreadComponent& entry : unread) {
        // Only a plain transform can be gone by now, replaced by the kind that a later component needed.
        AnyObject* owner = entry.component ? entry.component.get() : &entry.object->transform();
        entry.type->loadFields(owner, entry.fields, "type");
    }
}

}  // namespace

Handle<SceneObject> loadTemplate(const std::string& fileName, std::string_view text, AssetResolver assets) {
    AuthoredFile file(fileName, text, std::move(assets));
    // The file's name is only the default; a "name" in the root object replaces it.
    const Handle<SceneObject> root = SceneObject::createTemplate(withoutExtension(fileNameOf(fileName)));
    try {
        fill(*root, file);
    } catch (const std::exception& error) {
        destroyNow(root);
        const std::string_view reason = error.what();
        // The prefix is added only where it is lacking: "a.json: bad" stays, while "bad" becomes
        // "a.json: bad".
        throw FormatError(reason.starts_with(fileName) ? std::string(reason) : concat(fileName, ": ", reason));
    }
    return root;
}

}  // namespace hollin
