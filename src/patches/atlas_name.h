#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hollin {

/// Names the atlas in which `ResourceManager::initTexture` looks up the sprite that this object shows.
class AtlasName final : public Component {
public:
    std::string atlasName;
};

}  // namespace hollin
