#include "binding/registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace hollin {

/// Scripts give a property by its name, or by the number that `Shader.PropertyToID` gave for it. Nil is the empty
/// name, as for any text.
template <>
struct Convert<PropertyId> {
    static constexpr Nil nil = Nil::Replaced;

    static Fit fit(lua_State* lua, int index) { return lua_isstring(lua, index) ? Fit::Exact : Fit::None; }

    static PropertyId get(lua_State* lua, int index) {
        return lua_type(lua, index) == LUA_TNUMBER ? PropertyId(Convert<int>::get(lua, index))
                                                   : PropertyId(textAt(lua, index));
    }
};

template <>
struct ScriptType<PropertyId> {
    static std::string name() { return "string or integer"; }
};

namespace {

void describeMaterial(Registry& registry) {
    registry.object<Material, Asset>("QuarlEngine.Material")
        .function<[](Shader& shader) { return std::make_shared<Material>(sharedOf(shader)); }>("New")
        .function<[](Material& original) { return original.copy(); }>("New")
        .property<&Material::shader, &Material::setShader>("shader")
        .property<&Material::renderQueue, &Material::setRenderQueue>("renderQueue")
        .property<&Material::color, [](Material& self, Color color) { self.setColor(color); }>("color")
        .property<&Material::mainTexture, &Material::setMainTexture>("mainTexture")
        .property<&Material::mainTextureScale, &Material::setMainTextureScale>("mainTextureScale")
        .property<&Material::mainTextureOffset, &Material::setMainTextureOffset>("mainTextureOffset")
        .function<&Material::hasProperty>("HasProperty")
        .function<&Material::getFloat>("GetFloat")
        .function<&Material::setFloat>("SetFloat")
        .function<&Material::getInt>("GetInt")
        .function<&Material::setInt>("SetInt")
        .function<&Material::getColor>("GetColor")
        .function<[](Material& self, PropertyId id, Color color) { self.setColor(id, color); }>("SetColor")
        .function<&Material::getVector>("GetVector")
        .function<&Material::setVector>("SetVector")
        .function<&Material::getTexture>("GetTexture")
        .function<&Material::setTexture>("SetTexture")
        .function<&Material::getTextureScale>("GetTextureScale")
        .function<&Material::setTextureScale>("SetTextureScale")
        .function<&Material::getTextureOffset>("GetTextureOffset")
        .function<&Material::setTextureOffset>("SetTextureOffset");
}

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

void describeMaterials(Registry& registry) {
    registry.object<Shader, Asset>("QuarlEngine.Shader")
        .staticProperty<&Shader::globalMaximumLod>("globalMaximumLOD")
        .function<&Shader::find>("Find")
        .function<[](std::string_view name) { return PropertyId(name).number(); }>("PropertyToID")
        .property<&Shader::isSupported>("isSupported")
        .property<&Shader::renderQueue>("renderQueue");
    describeMaterial(registry);
    describeMesh(registry);
}

}  // namespace hollin
