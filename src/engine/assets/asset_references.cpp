/*
 * Turns the references written in asset files into objects. A resolver from referencesFrom passes
 * each one to follow, which picks a search by the reference's form and the wanted type. The
 * searches go through findAsset, whose loads may read further files and follow their references in
 * turn.
 */
#include "engine/assets/asset_references.h"

#include "base/format.h"
#include "base/process_wide.h"
#include "engine/assets/asset_kinds.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/host/log.h"
#include "engine/render/art_files.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

struct AtlasRequests {
    Event<const std::string&, AtlasReply> event;
};

// The answer is shared with the reply, so a listener that replies late still writes to live
// memory, though nobody reads it by then. Without a reply the result is null.
std::shared_ptr<Object> requestAtlas(const std::string& name) {
    const auto answer = std::make_shared<std::shared_ptr<Object>>();
    raiseGuarded(atlasRequested(), name, AtlasReply([answer](std::shared_ptr<Object> atlas) { *answer = atlas; }));
    return *answer;
}

std::shared_ptr<Object> findSprite(AssetSource& home, const std::string& atlasName, const std::string& name) {
    for (const AssetKind& kind : assetKinds()) {
        if (kind.findSprite) {
            const TypeInfo& type = describedType(kind.type);
            std::shared_ptr<Object> atlas = findAsset(home, atlasName, type);
            atlas = atlas ? atlas : requestAtlas(atlasName);
            // A listener may reply with an object of another type, hence the check. The first
            // atlas that fits decides, even when it lacks the sprite.
            if (isPresent(atlas) && type.accepts(*atlas)) {
                return kind.findSprite(*atlas, name);
            }
        }
    }
    return nullptr;
}

// A component has no file of its own, so the name is that of a template, whose root is searched
// for it.
std::shared_ptr<Object> findComponentOfTemplate(AssetSource& home, const std::string& name, const TypeInfo& wanted) {
    const auto root = std::static_pointer_cast<SceneObject>(findAsset(home, name, describedType(typeid(SceneObject))));
    Component* found = root ? root->findFirst(wanted.isInstance, SceneObject::Scope::Self, Inactive::Include) : nullptr;
    return found ? sharedOf(*found) : nullptr;
}

std::shared_ptr<Object> follow(AssetSource& home, const AuthoredValue& reference, const TypeInfo& wanted) {
    const std::string name = reference.isText() ? reference.asText() : reference["asset"].asText();
    const std::optional<AuthoredValue> sprite = reference.find("sprite");
    std::shared_ptr<Object> asset;
    // A sprite name decides before the wanted type is looked at.
    if (sprite) {
        asset = findSprite(home, name, sprite->asText());
    } else if (wanted.derivesFrom(describedType(typeid(Component)))) {
        asset = findComponentOfTemplate(home, name, wanted);
    } else {
        asset = findAsset(home, name, wanted);
    }
    if (!asset) {
        Log::warning(concat("the asset \"", name, sprite ? "/" + sprite->asText() : "", "\" is missing"));
    }
    return asset;
}

}  // namespace

std::shared_ptr<Object> findAsset(AssetSource& home, const std::string& name, const TypeInfo& wanted) {
    // A file that is found but damaged throws out of loadAs, and the later places are not tried.
    if (auto asset = home.loadAs(name, wanted)) {
        return asset;
    }
    for (const std::shared_ptr<Bundle>& bundle : Bundle::allLoaded()) {
        if (auto asset = bundle->loadAs(name, wanted)) {
            return asset;
        }
    }
    const std::shared_ptr<Object> resource = Resources::source().loadAs(name, wanted);
    return resource ? resource : findBuiltInArt(name, wanted);
}

AssetResolver referencesFrom(AssetSource& source) {
    return
        [&source](const AuthoredValue& reference, const TypeInfo& wanted) { return follow(source, reference, wanted); };
}

Event<const std::string&, AtlasReply>& atlasRequested() {
    return processWide<AtlasRequests>().event;
}

}  // namespace hollin
