#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/callback.h"
#include "base/sequences.h"
#include "engine/scene/routine.h"

namespace hollin {

class Bundle;
class Sprite;
class SpriteAtlas;

/// The loaded sprite-atlas patches: small bundles that add or replace sprites outside the hot update.
class PatchAtlas final : public AnyObject {
public:
    /// Every patch name that was asked for in this run. Such a bundle is fetched on demand when no version table has
    /// it.
    static inline std::unordered_set<std::string> patches;

    /// Replaces the loaded patches, one a frame, and calls back with the last error. A missing bundle is none.
    static Routine loadAtlas(std::vector<std::string> list, Callback<void(std::optional<std::string>)> callback);

    /// From the first atlas that has it; null when none has.
    static std::shared_ptr<Sprite> GetSprite(const std::string& name);
    static Array<std::shared_ptr<Sprite>> GetSprites(const std::string& unused);

    static void AddAtlas(SpriteAtlas& atlas);

    /// Also destroys what was loaded from the bundles, so sprites taken before lose their textures.
    static void Clear();

private:
    static void loadBundle(const std::string& name);

    static inline std::vector<std::shared_ptr<SpriteAtlas>> atlasList;
    static inline std::vector<std::shared_ptr<Bundle>> abList;
};

}  // namespace hollin
