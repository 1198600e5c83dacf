/*
 * Builds the two kinds of map plane, sizes them to the map and hands them their block textures.
 * Both draw through a block renderer that shares their materials. The first kind gives the
 * renderer its window and afterwards writes only the core block and the textures; the second
 * leaves the window unset and writes a scale and an offset for each slot. S_Init has to run before
 * S_SetTexture, since the grid's size that places the blocks is set there.
 */
#include "world/view/map_planes.h"

#include "base/format.h"
#include "data/tool_utils.h"
#include "engine/physics/collider.h"
#include "engine/render/primitives.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "resources/resource_manager.h"
#include "util/object_util.h"
#include "world/view/block_renderer.h"

namespace hollin {
namespace {

constexpr const char* planeName = "Map_multiTexAB3";
constexpr int mergedSlotsPerMaterial = 16;
constexpr int mergedRenderQueue = 1500;

/// The shaders' names are the stem and one of the letters.
struct ShaderFamily {
    std::string stem;
    std::string_view letters;
    int slotsPerMaterial;
};

// The letters times the slots for each must cover the window: 4 x 8 and 2 x 16 hold 32 slots, 2 x
// 15 hold the 24 of a normal window. A normal portrait screen gets "map/multiTex30_vA" and
// "map/multiTex30_vB" from the second branch.
ShaderFamily shadersFor(BlockWindow window) {
    if (ToolUtils::IsWXiOSPlat()) {
        return {"map/map_multiTex8_", "ABCD", 8};
    }
    return {concat("map/multiTex", window.isBig ? "32_" : "30_", window.isPortrait ? "v" : ""), "AB",
            window.isBig ? 16 : 15};
}

Handle<SceneObject> createPlane(std::string name) {
    const Handle<SceneObject> plane = createPrimitive(PrimitiveType::Plane);
    plane->setName(std::move(name));
    plane->setLayer(Layers::indexOf("mappoint"));
    // The plane is only looked at, so the collider that comes with the primitive is turned off.
    plane->getComponent<Collider>()->setEnabled(false);
    return plane;
}

Vector2 gridOf(int rowCount, int colCount) {
    return {static_cast<float>(rowCount), static_cast<float>(colCount)};
}

// A size of (200, 120) gives the middle (100, -500, 60) and the scale (20, 1, 12), so the map's
// low corner lies at x = 0 and z = 0. Without the half turn about y the picture would start from
// the opposite corner.
void spanMap(Transform& plane, Vector2 size) {
    plane.setLocalPosition({size.x / 2, mapPlaneHeight, size.y / 2});
    plane.setLocalEulerAngles({0, 180, 0});
    plane.setLocalScale({size.x / BlockRenderer::planeSide, 1, size.y / BlockRenderer::planeSide});
}

}  // namespace

Handle<Map_multiTexAB3> Map_multiTexAB3::S_Caratade(Handle<Transform> /*parent*/) {
    const BlockWindow window = BlockWindow::current();
    const ShaderFamily family = shadersFor(window);
    Renderer::Materials materials;
    // Every shader is looked up before the scene is touched, so a failure leaves a plane that
    // exists already with its old materials.
    for (const char letter : family.letters) {
        // The map's look is the game's: only its own shader list can give it.
        const std::shared_ptr<Shader> shader = ResourceManager::FindCustomShader(family.stem + letter);
        if (!shader) {
            return nullptr;
        }
        materials.push_back(std::make_shared<Material>(shader));
    }

    const Handle<SceneObject> found = Scene::find(planeName);
    SceneObject& object = *(found ? found : createPlane(planeName));
    BlockRenderer& renderer = BlockRenderer::of(object);
    renderer.window = window;
    renderer.setMaterials(materials);

    const Handle<Map_multiTexAB3> plane = ObjectUtil::AddMissingComponent<Map_multiTexAB3>(object);
    // The list is moved from here, so the renderer has to be given it first.
    plane->_materials = std::move(materials);
    plane->window_ = window;
    plane->slotsPerMaterial_ = family.slotsPerMaterial;
    return plane;
}

// It must walk the same names as S_Caratade, or it would report another shader than the one that
// stopped it.
std::optional<std::string> Map_multiTexAB3::missingShader() {
    const ShaderFamily family = shadersFor(BlockWindow::current());
    for (const char letter : family.letters) {
        if (!ResourceManager::FindCustomShader(family.stem + letter)) {
            return family.stem + letter;
        }
    }
    return std::nullopt;
}

void Map_multiTexAB3::S_Init(int rowCount, int colCount, float blockSize) {
    const Vector2 grid = gridOf(rowCount, colCount);
    spanMap(transform(), grid * blockSize);
    // With 15 slots per material the scale goes to "_Texture00" of the first and "_Texture15" of
    // the second.
    int firstSlot = 0;
    for (const std::shared_ptr<Material>& material : _materials) {
        material->setFloat("_Row", grid.x);
        material->setFloat("_Column", grid.y);
        material->setTextureScale(BlockRenderer::textureOf(firstSlot), grid);
        material->setTextureOffset(BlockRenderer::textureOf(firstSlot), {});
        firstSlot += slotsPerMaterial_;
    }
}

void Map_multiTexAB3::S_SetTexture(int coreX, int coreY, std::span<const std::shared_ptr<MapBlock>> blocks) {
    // Surplus blocks are ignored, and slots without a block keep the texture they had. Before
    // there are materials the count is 0, so the division below never meets a zero.
    const auto slotCount = std::min(std::ssize(blocks), std::ssize(_materials) * slotsPerMaterial_);
    for (int slot = 0; slot < slotCount; ++slot) {
        // The name keeps the slot's number within the whole window: with 15 per material, slot 17
        // is "_Texture17" of the second material.
        _materials[slot / slotsPerMaterial_]->setTexture(BlockRenderer::textureOf(slot), required(blocks[slot]).tex);
    }
    // The renderer reads the core from the material it is painting, so each one needs it.
    for (const std::shared_ptr<Material>& material : _materials) {
        material->setInt("_CoreX", coreX);
        material->setInt("_CoreY", coreY);
    }
}

Handle<Map_multiTexAB4> Map_multiTexAB4::S_Caratade(Handle<Transform> /*parent*/) {
    const Handle<Map_multiTexAB4> plane = createPlane("map")->addComponent<Map_multiTexAB4>();
    for (int i = 0; i < 2; ++i) {
        plane->materials_.push_back(Material::withShader("Custom/Texture2DMerge"));
        plane->materials_.back()->setRenderQueue(mergedRenderQueue);
    }
    BlockRenderer::of(plane->sceneObject()).setMaterials(plane->materials_);
    return plane;
}

void Map_multiTexAB4::S_Init(int rowCount, int colCount, float blockSize) {
    rowCount_ = rowCount;
    colCount_ = colCount;
    spanMap(transform(), gridOf(rowCount, colCount) * blockSize);
    // One transparent pixel fills all the slots, which also wipes the blocks of an earlier map.
    const auto transparent = std::make_shared<Texture2D>(Picture::filled(1, 1, Color32::from(Color::clear())));
    for (const std::shared_ptr<Material>& material : materials_) {
        for (int slot = 0; slot < mergedSlotsPerMaterial; ++slot) {
            material->setTexture(BlockRenderer::textureOf(slot), transparent);
        }
    }
}

void Map_multiTexAB4::S_SetTexture(int coreX, int coreY, std::span<const std::shared_ptr<Texture>> textures) {
    // The default window is the normal landscape one, with 24 slots in lines of 6.
    const BlockWindow window;
    const Vector2 grid = gridOf(rowCount_, colCount_);
    for (int slot = 0; slot < window.slotCount() && slot < std::ssize(textures); ++slot) {
        const BlockCell cell = window.cellOf(slot, {coreX, coreY});
        // Here the numbers start again in each material: slot 17 is "_Texture01" of the second.
        const PropertyId id = BlockRenderer::textureOf(slot % mergedSlotsPerMaterial);
        Material& material = *materials_[checkedIndex(slot / mergedSlotsPerMaterial, materials_.size())];
        material.setTexture(id, textures[slot]);
        material.setTextureScale(id, grid);
        // The renderer negates this to get the corner. With 8 blocks along z, cell (3, 2) gets the
        // offset (-3, -5) and so the corner (3, 5).
        material.setTextureOffset(id, {-static_cast<float>(cell.x), static_cast<float>(cell.y) + 1 - grid.y});
    }
}

}  // namespace hollin
