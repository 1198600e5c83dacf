#pragma once

#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace hollin {

enum class Blend { Off, Alpha, Additive, Multiply };
enum class DepthUse { Off, Test, Write };

/// What a shader file says: its GLSL and the settings of its "#pragma" lines.
struct ShaderSource {
    struct Property {
        PropertyId id;
        std::optional<Vector4> initial;
    };

    /// One source for each name that the file declares. Throws a FormatError that names the file.
    static std::vector<ShaderSource> parse(const std::string& fileName, std::string_view text);

    const Property* findProperty(PropertyId id) const;

    std::string name;
    std::string definitions;  ///< The "#define" lines of this name.
    std::string vertexCode;   ///< Defines `displace`, unless it is empty.
    std::string fragmentCode;
    std::vector<Property> properties;
    int renderQueue = RenderQueue::transparent;
    Blend blend = Blend::Alpha;
    DepthUse depth = DepthUse::Test;
    bool cullsBack = false;
    int lod = 0;
    std::string fallback;
    std::string nextPass;
};

}  // namespace hollin
