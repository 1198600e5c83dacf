#pragma once

#include <vector>

#include "base/matrix.h"
#include "engine/render/shader.h"

namespace hollin {

class Material;
class Texture;

/// A shader as the graphics device runs it. Its vertices arrive in world space, so that one batch can hold many
/// objects.
class ShaderProgram {
public:
    enum Attribute { Position, Uv, Tint, Normal };

    /// Throws a FormatError with the compiler's messages.
    explicit ShaderProgram(const ShaderSource& source);
    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// A shader that declares "_Color" or "_MainTex_ST" gets it as a uniform. Otherwise it goes into the vertices.
    bool takesColor() const { return takesColor_; }
    bool takesMainTextureTransform() const { return takesMainTextureTransform_; }

    bool readsNormals() const { return readsNormals_; }

    /// Makes it the device's program, with the material's values and textures.
    void use(const Matrix4& projection, const Material& material, Texture& mainTexture) const;

private:
    enum class Feed { Value, Texture, TextureTransform };

    struct Uniform {
        int location;
        unsigned type;
        Feed feed;
        PropertyId id;
    };

    void findUniforms();
    void addUniform(std::string_view name, int location, unsigned type);
    void setSurroundings() const;

    unsigned name_ = 0;
    int projection_ = -1;
    int time_ = -1;
    int lightDirection_ = -1;
    int lightColor_ = -1;
    int ambientColor_ = -1;
    std::vector<Uniform> uniforms_;
    bool takesColor_ = false;
    bool takesMainTextureTransform_ = false;
    bool readsNormals_ = false;
};

}  // namespace hollin
