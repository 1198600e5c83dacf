/*
 * Builds a rectangular sheet with a texture of its own, at two texels per unit of length.
 * `CreateQuad` makes the texture, mesh and material settings, and `InitTex` blanks the texture
 * before the material shows it.
 */
#include "characters/quad.h"

#include "base/numbers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

std::shared_ptr<Mesh> sheetMesh(float width, float height) {
    const auto mesh = std::make_shared<Mesh>();
    // The corners run round from the origin, which is the sheet's lower left and not its centre.
    mesh->setVertices({{0, 0, 0}, {0, height, 0}, {width, height, 0}, {width, 0, 0}});
    mesh->setNormals(std::vector(4, Vector3::up()));
    mesh->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

void Quad::CreateQuad() {
    // What can fail comes first, so that a failure leaves the sheet as it was.
    const auto texture = std::make_shared<Texture2D>(truncateToInt(2.0 * width), truncateToInt(2.0 * height));
    const std::shared_ptr<Material> own = sceneObject().getComponent<Renderer>()->material();
    Material& material = required(own, "the material");

    // Measured from whole texels: a width of 1.3 gives 2 texels and a sheet 1 wide.
    const Vector2 size = texture->size() / 2;
    sceneObject().getOrAddComponent<MeshFilter>()->setSharedMesh(sheetMesh(size.x, size.y));
    material.setFloat("_width", size.x);
    material.setFloat("_height", size.y);
    // `tex` holds the new texture before `InitTex` reads it.
    destroy(std::exchange(tex, texture).get());
    InitTex();
    material.setMainTexture(tex);
}

void Quad::InitTex() {
    Texture2D& texture = required(tex, "the texture");
    // Widened before multiplying, so the count is not limited to an int.
    fillColor.assign(static_cast<std::size_t>(texture.width()) * texture.height(), {0, 0, 0, 0});
    texture.setPixels32(texture.area(), fillColor);
    texture.setFilterMode(FilterMode::Point);
    texture.apply();
}

}  // namespace hollin
