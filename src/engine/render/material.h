#pragma once

#include "base/color.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace hollin {

/// A shader and values for its properties. Any property may be set, whether the shader has it or not; one that was
/// never set reads as the shader's default, or else as zero.
class Material final : public Asset {
public:
    struct TextureSlot {
        PropertyId id;
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset;

        bool operator==(const TextureSlot&) const = default;
    };

    /// Named after the shader. Throws a NullError for an absent one.
    explicit Material(std::shared_ptr<Shader> shader);

    /// A new material of a built-in shader. Throws a KeyError when there is none of that name.
    static std::shared_ptr<Material> withShader(std::string_view shaderName);

    /// `material`, after making it anew with that shader when it or its shader is absent.
    static const std::shared_ptr<Material>& kept(std::shared_ptr<Material>& material, std::string_view shaderName);

    /// The shared materials of what has none of its own: "UI/Default", "Sprites/Default" and "Diffuse".
    static const std::shared_ptr<Material>& uiDefault();
    static const std::shared_ptr<Material>& spriteDefault();
    static const std::shared_ptr<Material>& meshDefault();

    std::shared_ptr<Material> copy() const;

    /// With an absent shader the material draws nothing. The properties stay.
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    /// The shader's queue until one is set; -1 goes back to that.
    int renderQueue() const;
    void setRenderQueue(int queue) { renderQueue_ = queue; }

    /// "_Color", which is white unless the shader says otherwise.
    Color color() const;
    void setColor(Color color) { color_ = color; }

    /// "_MainTex".
    const std::shared_ptr<Texture>& mainTexture() const { return main_.texture; }
    Vector2 mainTextureScale() const { return main_.scale; }
    Vector2 mainTextureOffset() const { return main_.offset; }
    void setMainTexture(std::shared_ptr<Texture> texture) { main_.texture = std::move(texture); }
    void setMainTextureScale(Vector2 scale) { main_.scale = scale; }
    void setMainTextureOffset(Vector2 offset) { main_.offset = offset; }

    bool hasProperty(PropertyId id) const;

    float getFloat(PropertyId id) const { return getVector(id).x; }
    int getInt(PropertyId id) const;
    Color getColor(PropertyId id) const;
    Vector4 getVector(PropertyId id) const;
    void setFloat(PropertyId id, float value) { setVector(id, {value, 0, 0, 0}); }
    void setInt(PropertyId id, int value) { setFloat(id, static_cast<float>(value)); }
    void setColor(PropertyId id, Color color) { setVector(id, {color.r, color.g, color.b, color.a}); }
    void setVector(PropertyId id, Vector4 value);

    std::shared_ptr<Texture> getTexture(PropertyId id) const { return slot(id).texture; }
    Vector2 getTextureScale(PropertyId id) const { return slot(id).scale; }
    Vector2 getTextureOffset(PropertyId id) const { return slot(id).offset; }
    void setTexture(PropertyId id, std::shared_ptr<Texture> texture) { ownSlot(id).texture = std::move(texture); }
    void setTextureScale(PropertyId id, Vector2 scale) { ownSlot(id).scale = scale; }
    void setTextureOffset(PropertyId id, Vector2 offset) { ownSlot(id).offset = offset; }

    /// An empty slot for a texture that was never set.
    const TextureSlot& slot(PropertyId id) const;

    /// Whether the two differ at most in their colour and their main texture, which a batch can vary by vertex.
    bool sharesUniformsWith(const Material& other) const;

private:
    struct Value {
        PropertyId id;
        Vector4 value;

        bool operator==(const Value&) const = default;
    };

    TextureSlot& ownSlot(PropertyId id);
    void releasePayload() override;

    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
    std::optional<Color> color_;
    TextureSlot main_{PropertyId::mainTexture()};
    std::vector<Value> values_;
    std::vector<TextureSlot> textures_;
};

}  // namespace hollin
