/*
 * Stores a material's property values and falls back on its shader for those never set. "_Color"
 * and "_MainTex" have members of their own, while other vectors and textures live in two lists
 * sorted by id. Numbers and colours all pass through `getVector` and `setVector`, and textures
 * through `slot` and `ownSlot`, so the special cases are handled there.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <bit>

#include "base/numbers.h"
#include "base/process_wide.h"

namespace hollin {
namespace {

struct DefaultMaterials {
    std::shared_ptr<Material> ui;
    std::shared_ptr<Material> sprite;
    std::shared_ptr<Material> mesh;
};

/// Entries are kept in the order of their ids, so that equal materials have equal lists.
auto placeOf(auto& entries, PropertyId id) {
    return std::ranges::lower_bound(entries, id.number(), {}, [](const auto& entry) { return entry.id.number(); });
}

template <class Entry>
const Entry* findEntry(const std::vector<Entry>& entries, PropertyId id) {
    const auto place = placeOf(entries, id);
    return place != entries.end() && place->id == id ? &*place : nullptr;
}

template <class Entry>
Entry& entryFor(std::vector<Entry>& entries, PropertyId id) {
    const auto place = placeOf(entries, id);
    // An insertion may move the other entries, so references into the list, such as those `slot`
    // returns, do not outlast it.
    return place != entries.end() && place->id == id ? *place : *entries.insert(place, Entry{id});
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    setName(required(shader_, "the material's shader").name());
}

std::shared_ptr<Material> Material::withShader(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::get(shaderName));
}

const std::shared_ptr<Material>& Material::kept(std::shared_ptr<Material>& material, std::string_view shaderName) {
    // A material can outlive its shader, so both are tested.
    if (!isPresent(material) || !isPresent(material->shader())) {
        material = withShader(shaderName);
    }
    return material;
}

const std::shared_ptr<Material>& Material::uiDefault() {
    return kept(processWide<DefaultMaterials>().ui, "UI/Default");
}

const std::shared_ptr<Material>& Material::spriteDefault() {
    return kept(processWide<DefaultMaterials>().sprite, "Sprites/Default");
}

const std::shared_ptr<Material>& Material::meshDefault() {
    return kept(processWide<DefaultMaterials>().mesh, "Diffuse");
}

std::shared_ptr<Material> Material::copy() const {
    // The constructor refuses an absent shader, so a material without one is built with the
    // default's and then set back to none below.
    const auto copy = std::make_shared<Material>(shader_ ? shader_ : meshDefault()->shader_);
    copy->setName(name());
    copy->shader_ = shader_;
    copy->renderQueue_ = renderQueue_;
    copy->color_ = color_;
    copy->main_ = main_;
    copy->values_ = values_;
    copy->textures_ = textures_;
    return copy;
}

int Material::renderQueue() const {
    // Any negative queue counts as unset.
    if (renderQueue_ >= 0) {
        return renderQueue_;
    }
    return shader_ ? shader_->renderQueue() : RenderQueue::opaque;
}

Color Material::color() const {
    if (color_) {
        return *color_;
    }
    // The optional tells a colour that was never set from one set to white, so a shader's own
    // default still shows through.
    const std::optional<Vector4> initial = shader_ ? shader_->defaultOf(PropertyId::color()) : std::nullopt;
    return initial ? std::bit_cast<Color>(*initial) : Color::white();
}

bool Material::hasProperty(PropertyId id) const {
    return (shader_ && shader_->hasProperty(id)) || findEntry(values_, id) || slot(id).texture;
}

int Material::getInt(PropertyId id) const {
    // A number is stored as a float, so 2.9 reads as 2, and an integer beyond 2^24 may change:
    // 16777217 comes back as 16777216.
    return truncateToInt(getFloat(id));
}

Color Material::getColor(PropertyId id) const {
    return std::bit_cast<Color>(getVector(id));
}

Vector4 Material::getVector(PropertyId id) const {
    if (id == PropertyId::color()) {
        return std::bit_cast<Vector4>(color());
    }
    if (const Value* entry = findEntry(values_, id)) {
        return entry->value;
    }
    return shader_ ? shader_->defaultOf(id).value_or(Vector4()) : Vector4();
}

void Material::setVector(PropertyId id, Vector4 value) {
    // The colour must never enter `values_`, or `color()` would miss it and `sharesUniformsWith`
    // would compare it.
    if (id == PropertyId::color()) {
        color_ = std::bit_cast<Color>(value);
    } else {
        entryFor(values_, id).value = value;
    }
}

const Material::TextureSlot& Material::slot(PropertyId id) const {
    // Outlives the call, since a reference to it is returned.
    static const TextureSlot empty{PropertyId(-1)};
    const TextureSlot* found = id == PropertyId::mainTexture() ? &main_ : findEntry(textures_, id);
    return found ? *found : empty;
}

bool Material::sharesUniformsWith(const Material& other) const {
    // The lists hold neither the colour nor the main texture, so comparing them whole is enough. A
    // value set to the shader's default still differs from one never set.
    return values_ == other.values_ && textures_ == other.textures_ && shader_ == other.shader_;
}

Material::TextureSlot& Material::ownSlot(PropertyId id) {
    return id == PropertyId::mainTexture() ? main_ : entryFor(textures_, id);
}

void Material::releasePayload() {
    // Lets go of the textures, which other owners may still hold. The shader, the colour and the
    // main texture's scale and offset stay.
    main_.texture = nullptr;
    textures_.clear();
    values_.clear();
}

}  // namespace hollin
