#pragma once

#include <memory>
#include <string>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace hollin {

class Sprite;

/// Packs picture files into shared textures on the device, and holds the sprites.
class LooseTexturePacker final : public Component {
public:
    /// Takes the name of each file's sprite, by the file's path. Reads a file a frame, and then replaces its sprites.
    /// An error ends it, and leaves them as they were; so does destroying the packer, which calls neither callback.
    Routine process(OrderedMap<std::string, std::string> spriteNames);

    /// Null for an unknown name. Of two files that give one name, the first counts.
    std::shared_ptr<Sprite> spriteNamed(const std::string& name) const;

    Action onCompleted;
    Callback<void(const std::string& message)> onFailed;

private:
    OrderedMap<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace hollin
