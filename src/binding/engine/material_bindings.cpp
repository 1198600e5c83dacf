/*
 * Registers shaders, materials and meshes, and teaches the binding layer to read a shader property
 * id from a Lua value. The Convert specialization is what lets the material's getters and setters
 * take either a name or a number in the same argument. describeMaterials starts with Shader, since
 * materials are made from one, and then calls the two helpers. The specializations stand above the
 * functions that bind PropertyId parameters, because a specialization must be declared before its
 * first use.
 */
#include "binding/registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hollin {

/// Scripts give a property by its name, or by the number that `Shader.PropertyToID` gave for it. Nil is the empty
/// name, as for any text.
template <>
struct Convert<PropertyId> {
    // A nil that reaches `get` takes the text branch, as its type is not LUA_TNUMBER.
    static constexpr Nil nil = Nil::Replaced;

    // lua_isstring is also true for numbers, so this one test accepts both forms. It is false for
    // nil, which is why nil needs the constant above.
    static Fit fit(lua_State* lua, int index) { return lua_isstring(lua, index) ? Fit::Exact : Fit::None; }

    // The type is compared exactly because lua_isnumber would also accept text that looks like a
    // number. The number 12 is taken as an id, while the string "12" stays a property name.
    static PropertyId get(lua_State* lua, int index) {
        return lua_type(lua, index) == LUA_TNUMBER ? PropertyId(Convert<int>::get(lua, index))
                                                   : PropertyId(textAt(lua, index));
    }
};

// The text names both forms that `get` accepts, so the two should change together.
template <>
struct ScriptType<PropertyId> {
    static std::string name() { return "string or integer"; }
};

namespace {

// Scripts build a material with New, which is registered twice: given a Shader it makes a new
// material, and given a Material it copies that one. The lambdas around setColor choose between
// its overloads: the `color` property uses the one that takes just a color, and SetColor the one
// that also takes an id.
void describeMaterial(Registry& registry) {
    registry.object<Material, Asset>("QuarlEngine.Material")
        .function<[](Shader& shader) { return std::make_shared<Material>(sharedOf(shader)); }>("New", "shader")
        .function<[](Material& original) { return original.copy(); }>("New")
        .property<&Material::shader, &Material::setShader>("shader")
        .property<&Material::renderQueue, &Material::setRenderQueue>("renderQueue")
        .property<&Material::color, [](Material& self, Color color) { self.setColor(color); }>("color")
        .property<&Material::mainTexture, &Material::setMainTexture>("mainTexture")
        .property<&Material::mainTextureScale, &Material::setMainTextureScale>("mainTextureScale")
        .property<&Material::mainTextureOffset, &Material::setMainTextureOffset>("mainTextureOffset")
        .function<&Material::hasProperty>("HasProperty", "id")
        .function<&Material::getFloat>("GetFloat", "id")
        .function<&Material::setFloat>("SetFloat", "id, value")
        .function<&Material::getInt>("GetInt", "id")
        .function<&Material::setInt>("SetInt", "id, value")
        .function<&Material::getColor>("GetColor", "id")
        .function<[](Material& self, PropertyId id, Color color) { self.setColor(id, color); }>("SetColor", "id, color")
        .function<&Material::getVector>("GetVector", "id")
        .function<&Material::setVector>("SetVector", "id, value")
        .function<&Material::getTexture>("GetTexture", "id")
        .function<&Material::setTexture>("SetTexture", "id, texture")
        .function<&Material::getTextureScale>("GetTextureScale", "id")
        .function<&Material::setTextureScale>("SetTextureScale", "id, scale")
        .function<&Material::getTextureOffset>("GetTextureOffset", "id")
        .function<&Material::setTextureOffset>("SetTextureOffset", "id, offset");
}

// A mesh starts from the constructor without arguments and is filled through its properties.
// `vertices`, `uv`, `colors`, `normals` and `triangles` name a setter, so assigning one calls that
// function with the new value. `tangents` names none; RecalculateTangents is registered for them.
void describeMesh(Registry& registry) {
    registry.object<Mesh, Asset>("QuarlEngine.Mesh")
        .constructor<>()
        .property<&Mesh::vertices, &Mesh::setVertices>("vertices")
        .property<&Mesh::uv, &Mesh::setUv>("uv")
        .property<&Mesh::colors, &Mesh::setColors>("colors")
        .property<&Mesh::normals, &Mesh::setNormals>("normals")
        .property<&Mesh::tangents>("tangents")
        .property<&Mesh::triangles, &Mesh::setTriangles>("triangles")
        .property<&Mesh::vertexCount>("vertexCount")
        .property<&Mesh::subMeshCount>("subMeshCount")
        .property<&Mesh::bounds>("bounds")
        .function<&Mesh::clear>("Clear")
        .function<&Mesh::recalculateBounds>("RecalculateBounds")
        .function<&Mesh::recalculateNormals>("RecalculateNormals")
        .function<&Mesh::recalculateTangents>("RecalculateTangents");
}

}  // namespace

// Has external linkage because describeRender calls it through a declaration of its own.
// PropertyToID builds a PropertyId from the name and returns its number; when a script hands that
// number to, say, GetFloat, Convert takes the number branch and does not read a name again.
void describeMaterials(Registry& registry) {
    registry.object<Shader, Asset>("QuarlEngine.Shader")
        .staticProperty<&Shader::globalMaximumLod>("globalMaximumLOD")
        .function<&Shader::find>("Find", "name")
        .function<[](std::string_view name) { return PropertyId(name).number(); }>("PropertyToID", "name")
        .property<&Shader::isSupported>("isSupported")
        .property<&Shader::renderQueue>("renderQueue");
    describeMaterial(registry);
    describeMesh(registry);
}

}  // namespace hollin
