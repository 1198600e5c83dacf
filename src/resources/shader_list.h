#pragma once

#include <memory>

#include "base/sequences.h"
#include "engine/scene/component.h"

namespace hollin {

class Shader;

/// The game's own shaders, on the template "CustomShaderList".
class ShaderList final : public Component {
public:
    Array<std::shared_ptr<Shader>> shaders = Array<std::shared_ptr<Shader>>::ofLength(0);
};

}  // namespace hollin
