#pragma once

#include <memory>
#include <string>

#include "base/handle.h"

namespace hollin {

class SceneObject;
class Sprite;
class SpriteAtlas;

namespace WW {

/// Item pictures and templates, for the scripts.
class UtilPic final : public AnyObject {
public:
    /// A sprite of the built-in item atlas; absent when there is no such sprite or atlas.
    static std::shared_ptr<Sprite> GetGUISpriteByAtlas(const std::string& loadName);

    /// A copy of the template, under `itRoot` if that is given, at its origin and at scale 1. The template stays
    /// cached. Throws a NullError when there is no such template.
    static Handle<SceneObject> addPerfabByAllPathName(const std::string& name, Handle<SceneObject> itRoot);

    /// Destroys `uiSpri`, if there is one.
    static void UnloadSprite();

    static inline std::shared_ptr<SpriteAtlas> uiSpri;
};

}  // namespace WW
}  // namespace hollin
