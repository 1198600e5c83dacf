#pragma once

#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "base/vectors.h"
#include "engine/scene/object.h"

namespace hollin {

class ShaderProgram;
struct ShaderSource;

/// A property's name as a number. A text converts to it by a table lookup; code that runs every frame keeps the result.
/// A space in a name stands for the underscore in the shader's uniform.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    explicit constexpr PropertyId(int number) : number_(number) {}

    static constexpr PropertyId mainTexture() { return PropertyId(0); }
    static constexpr PropertyId color() { return PropertyId(1); }

    constexpr int number() const { return number_; }

    bool operator==(const PropertyId&) const = default;

private:
    int number_;
};

/// Where in a camera's picture things are drawn: lower queues first.
struct RenderQueue {
    static constexpr int opaque = 2000;
    static constexpr int lastOpaque = 2500;
    static constexpr int transparent = 3000;
};

/// One of the GLSL shaders of assets/shaders; docs/content.md describes their form. It is compiled when first drawn.
class Shader final : public Asset {
public:
    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// By the exact name that its file declares; absent when there is none.
    static std::shared_ptr<Shader> find(std::string_view name);

    /// As `find`, for a shader that the client cannot do without: a missing one is a KeyError.
    static std::shared_ptr<Shader> get(std::string_view name);

    /// Every shader, in the order of their names.
    static std::vector<std::shared_ptr<Shader>> all();

    /// A shader whose level of detail lies above this gives way to its fallback.
    static inline int globalMaximumLod = INT_MAX;

    /// Whether the graphics device compiles it.
    bool isSupported();

    int renderQueue() const;
    bool hasProperty(PropertyId id) const;
    std::optional<Vector4> defaultOf(PropertyId id) const;

    // For the renderer.
    const ShaderSource& source() const { return *source_; }

    /// This shader or the fallback that serves under the maximum level of detail; null when none does.
    Shader* withinLod();

    /// Null when it does not compile, which is logged once.
    const ShaderProgram* program();

private:
    std::unique_ptr<ShaderSource> source_;
    std::unique_ptr<ShaderProgram> program_;
    bool triedToCompile_ = false;
};

}  // namespace hollin
