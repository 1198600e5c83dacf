/*
 * Turns the content of asset files into textures, sprites, atlases, materials and meshes. The
 * loaders of atlases, materials and meshes parse the text, check the members against a list of
 * known ones, and then build the object through the small readers above them. References to other
 * assets are resolved while reading, with the references that the file brings along. The last two
 * functions answer lookups by name, inside an atlas or among the built-in art.
 */
#include "engine/render/art_files.h"

#include "base/paths.h"
#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/authored_reading.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/skin.h"
#include "engine/render/sprite_atlas.h"

namespace hollin {
namespace {

// Null when the reference leads to an object of another class, since the cast is checked.
template <class T>
std::shared_ptr<T> assetOf(const AuthoredValue& reference) {
    return std::dynamic_pointer_cast<T>(reference.asObject(describedType(typeid(T))));
}

// For references that the caller can't do without: a null goes to `fail`, with words for what was
// expected.
template <class T>
std::shared_ptr<T> requiredAssetOf(const AuthoredValue& reference, std::string_view expected) {
    const std::shared_ptr<T> asset = assetOf<T>(reference);
    if (!asset) {
        reference.fail(expected);
    }
    return asset;
}

// Vertices and triangles form one geometry, so triangles are read only where vertices are given.
// The physics shape is independent of both.
void readShape(Sprite& sprite, const AuthoredValue& entry) {
    const auto pointsOf = [](const AuthoredValue& list) { return listOf(list, numbersOf<Vector2>); };
    if (entry.find("vertices")) {
        sprite.overrideGeometry(pointsOf(entry["vertices"]), listOf(entry["triangles"], &AuthoredValue::asInt));
    }
    if (entry.find("physicsShape")) {
        // A list of outlines, each a list of points, hence the reader of lists inside a list.
        sprite.overridePhysicsShape(listOf(entry["physicsShape"], pointsOf));
    }
}

// The picture and the density may stand once in the atlas for all its sprites, and a sprite's own
// value wins: with 100 pixels per unit in the atlas and 32 in the entry, the sprite gets 32. The
// other members come from the entry alone. By default the sprite covers the whole picture, with
// its pivot in the middle and no border.
std::shared_ptr<Sprite> readSprite(const AuthoredValue& entry, const AuthoredValue& atlas) {
    const auto inherited = [&](const std::string& member) {
        return entry.find(member) ? entry.find(member) : atlas.find(member);
    };
    const std::optional<AuthoredValue> picture = inherited("texture");
    // With a picture in neither place, the lookup falls back to the sprite's own member, so the
    // absence is met at the entry and not at the atlas.
    const auto texture = requiredAssetOf<Texture2D>(picture ? *picture : entry["texture"], "a picture");
    const std::optional<AuthoredValue> density = inherited("pixelsPerUnit");
    const std::shared_ptr<Sprite> sprite = Sprite::create(
        texture, numbersOr(entry, "rect", texture->area().toRect()), numbersOr(entry, "pivot", Vector2{0.5f, 0.5f}),
        density ? density->asFloat() : Sprite::usualPixelsPerUnit, numbersOr(entry, "border", Vector4()));
    sprite->setName(entry["name"].asText());
    readShape(*sprite, entry);
    return sprite;
}

// A slot is either the texture's name alone or an object with a texture, scale and offset. An
// object without a texture sets null, but its scale and offset still count. A null from `assetOf`
// is accepted here, unlike for a sprite's picture.
void readTextureSlot(Material& material, PropertyId id, const AuthoredValue& slot) {
    const std::optional<AuthoredValue> texture = slot.isText() ? slot : slot.find("texture");
    material.setTexture(id, texture ? assetOf<Texture>(*texture) : nullptr);
    material.setTextureScale(id, numbersOr(slot, "scale", Vector2{1, 1}));
    material.setTextureOffset(id, numbersOr(slot, "offset", Vector2()));
}

// The group that a value stands in decides how it is read and which setter takes it.
void readProperties(Material& material, const AuthoredValue& root) {
    for (const auto& [name, value] : membersOf(root, "floats")) {
        material.setFloat(name, value.asFloat());
    }
    for (const auto& [name, value] : membersOf(root, "colors")) {
        material.setColor(name, value.asColor());
    }
    for (const auto& [name, value] : membersOf(root, "vectors")) {
        material.setVector(name, numbersOf<Vector4>(value));
    }
    for (const auto& [name, value] : membersOf(root, "textures")) {
        readTextureSlot(material, name, value);
    }
}

/// The bone's placement at rest, in the mesh's space.
Matrix4 readBindPose(const AuthoredValue& bone) {
    checkMembers(bone, {"position", "rotation", "scale"}, "a bone");
    const Quaternion rotation = bone.find("rotation") ? bone["rotation"].asRotation() : Quaternion();
    const Vector3 scale = numbersOr(bone, "scale", Vector3::one());
    // Inverted, since skinning needs the way from the mesh's space into the bone's: for an
    // unturned bone at (0, 2, 0), the vertex (0, 3, 0) lies at (0, 1, 0).
    return Matrix4::compose(numbersOr(bone, "position", Vector3()), rotation, scale).inverse();
}

Skin::Influences readInfluences(const AuthoredValue& vertex) {
    constexpr std::string_view expected = "one to four pairs of a bone and its weight";
    const std::vector<AuthoredValue> pairs = vertex.elements();
    Skin::Influences influences;
    // This must come before the transform, which writes one influence for each pair and doesn't
    // check the room in the fixed array. With fewer pairs than places, the rest stay as they were
    // constructed.
    if (pairs.empty() || pairs.size() > influences.size()) {
        vertex.fail(expected);
    }
    std::ranges::transform(pairs, influences.begin(), [&](const AuthoredValue& pair) {
        const auto [bone, weight] = pairOf(pair, expected);
        return Skin::Influence{bone.asInt(), weight.asFloat()};
    });
    return influences;
}

}  // namespace

// The file's name picks the wrap mode: "grass_tile" before the extension repeats, while
// "grass_tiles" is clamped.
std::shared_ptr<Object> loadTextureFile(const AssetFile& file) {
    const std::shared_ptr<Texture2D> texture = Texture2D::decode(file.content);
    // Most pictures are stretched, and would show their far edge along each side if they repeated.
    texture->setWrapMode(withoutExtension(file.path).ends_with("_tile") ? TextureWrapMode::Repeat
                                                                        : TextureWrapMode::Clamp);
    return texture;
}

// Asks the source for the same path as a texture instead of decoding the content again here.
std::shared_ptr<Object> loadSpriteFile(const AssetFile& file) {
    return Sprite::ofWhole(file.source.load<Texture2D>(file.path));
}

std::shared_ptr<Object> loadAtlasFile(const AssetFile& file) {
    const AuthoredFile json(file.path, textOf(file.content), file.references);
    checkMembers(json.root(), {"texture", "pixelsPerUnit", "sprites"}, "an atlas");
    const auto atlas = std::make_shared<SpriteAtlas>();
    for (const AuthoredValue& entry : json.root()["sprites"].elements()) {
        // This list has to name every member that `readSprite` and `readShape` look up, so a new
        // one is added in both places.
        checkMembers(
            entry,
            {"name", "texture", "rect", "pivot", "border", "pixelsPerUnit", "vertices", "triangles", "physicsShape"},
            "a sprite");
        atlas->add(readSprite(entry, json.root()));
    }
    return atlas;
}

// The shader comes first because the material is constructed on it. The material is named after
// its file, without folder and extension.
std::shared_ptr<Object> loadMaterialFile(const AssetFile& file) {
    const AuthoredFile json(file.path, textOf(file.content), file.references);
    const AuthoredValue root = json.root();
    checkMembers(root, {"shader", "renderQueue", "floats", "colors", "vectors", "textures"}, "a material");
    const auto material = std::make_shared<Material>(requiredAssetOf<Shader>(root["shader"], "the name of a shader"));
    material->setName(withoutExtension(fileNameOf(file.path)));
    // Without this member the queue that the material already has is left alone.
    if (const std::optional<AuthoredValue> queue = root.find("renderQueue")) {
        material->setRenderQueue(queue->asInt());
    }
    readProperties(*material, root);
    return material;
}

// Only the vertices and the triangles have no fallback. Unlike the other text forms, a mesh is
// parsed without references, as it holds nothing but numbers.
std::shared_ptr<Object> loadMeshFile(const AssetFile& file) {
    const AuthoredFile json(file.path, textOf(file.content));
    const AuthoredValue root = json.root();
    checkMembers(root, {"vertices", "uv", "colors", "normals", "triangles", "subMeshes", "bones", "weights"}, "a mesh");
    const auto indicesOf = [](const AuthoredValue& list) { return listOf(list, &AuthoredValue::asInt); };
    const auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(listOf(root["vertices"], numbersOf<Vector3>));
    mesh->setUv(listOf(root.find("uv"), numbersOf<Vector2>));
    mesh->setColors(listOf(root.find("colors"), &AuthoredValue::asColor));
    mesh->setNormals(listOf(root.find("normals"), numbersOf<Vector3>));
    // Where `subMeshes` is given, `triangles` is not read. Otherwise its indices become the single
    // sub-mesh.
    mesh->setSubMeshes(root.find("subMeshes") ? listOf(root["subMeshes"], indicesOf)
                                              : std::vector<std::vector<int>>{indicesOf(root["triangles"])});
    // Has to follow the vertices and the triangles, from which normals are worked out.
    if (mesh->normals().empty()) {
        mesh->recalculateNormals();
    }
    // Bones call for weights as well; weights without bones are not read.
    if (root.find("bones")) {
        mesh->setSkin({listOf(root["bones"], readBindPose), listOf(root["weights"], readInfluences)});
    }
    return mesh;
}

// Throws std::bad_cast for an object that is not an atlas.
std::shared_ptr<Object> findSpriteInAtlas(Object& atlas, const std::string& name) {
    return dynamic_cast<SpriteAtlas&>(atlas).original(name);
}

// Classes are compared by the address of their description, so only exactly these three match;
// asking for a base class gives null.
std::shared_ptr<Object> findBuiltInArt(const std::string& name, const TypeInfo& wanted) {
    if (&wanted == findType(typeid(Shader))) {
        return Shader::find(name);
    }
    if (&wanted == findType(typeid(Mesh))) {
        return primitiveMeshNamed(name);
    }
    return &wanted == findType(typeid(Material)) && name == "Default-Material" ? Material::meshDefault() : nullptr;
}

}  // namespace hollin
