/*
 * Feeds the role materials what their shaders need for shadows. ShadowMgr keeps one direction
 * object below the camera rig; each CharacterShadow finds it by name, then sends its forward axis
 * and the model's position to the materials on each update. Only materials collected by
 * searchAllRender are reached.
 */
#include "characters/character_shadow.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

constexpr int firstRoleQueue = 2450;

// The fourth component is 0 for all that passes through here, the world position in UpdateShader
// included.
Vector4 asDirection(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}

bool isRoleMaterial(const std::shared_ptr<Material>& material) {
    if (!isPresent(material) || !isPresent(material->shader())) {
        return false;
    }
    const std::string& shaderName = material->shader()->name();
    // The PBR name is matched as a prefix, so shaders that add a suffix to it count too; the other
    // name must match exactly.
    return shaderName.starts_with(ShadowMgr::SHADOW_SHADER_PBR) || shaderName == ShadowMgr::SHADOW_SHADER;
}

}  // namespace

void ShadowMgr::initData() {
    // Once the object exists, the search is skipped and rig stays null, so repeated calls change
    // nothing.
    const Handle<SceneObject> rig = mShadowDirGo ? nullptr : Scene::find("CameraParent");
    if (rig) {
        mFollowTrans = &rig->transform();
        mShadowDirGo = SceneObject::create(SHADOW_DIRECT_GO_NAME);
        mShadowDirGo->transform().setEulerAngles({54, 135, 0});
    }
}

void ShadowMgr::Update() {
    if (mShadowDirGo && mFollowTrans) {
        const Vector3 rig = mFollowTrans->position();
        mShadowDirGo->transform().setPosition({rig.x, 0.01f, rig.z});
    }
}

void ShadowMgr::ChangeShader(const std::string& shaderName, std::span<const std::shared_ptr<Material>> materials) {
    const std::shared_ptr<Shader> shader = Shader::find(shaderName);
    for (const std::shared_ptr<Material>& material : materials) {
        required(material, "the material").setShader(shader);
    }
}

void CharacterShadow::onStart() {
    mCamera = Camera::main();
    searchAllRender();
}

void CharacterShadow::searchAllRender() {
    // Cleared first, or a repeated call would list materials twice.
    mMatList.clear();
    for (const Handle<Renderer>& renderer : sceneObject().getComponentsInChildren<Renderer>(Inactive::Include)) {
        // Asking for a renderer's own materials copies them, which the others are spared.
        if (std::ranges::any_of(renderer->sharedMaterials(), isRoleMaterial)) {
            std::ranges::copy_if(renderer->materials(), std::back_inserter(mMatList), isRoleMaterial);
        }
    }
    for (int index = 0; index < std::ssize(mMatList); ++index) {
        Material& material = *mMatList[index];
        // The model's axes are sent only by this search, unlike the position and shadow direction,
        // which go out on each update.
        material.setVector("_roleForwardDir", asDirection(transform().forward()));
        material.setVector("_roleUpDir", asDirection(transform().up()));
        material.setInt("_index", index);
        // Gives each material of the model its own place in the draw order: three of them get
        // 2450, 2451 and 2452. The count restarts for each model.
        material.setRenderQueue(firstRoleQueue + index);
    }
}

void CharacterShadow::UpdateShader() {
    // Without the direction object, an update only tries to make and find it. The materials get
    // their first values on the update after that succeeds.
    if (!mLight) {
        ShadowMgr::Instance().initData();
        mLight = Scene::find(ShadowMgr::SHADOW_DIRECT_GO_NAME);
        return;
    }
    static const PropertyId position("_WorldPos");
    static const PropertyId direction("_ShadowProjDir");
    for (const std::shared_ptr<Material>& material : mMatList) {
        material->setVector(position, asDirection(transform().position()));
        material->setVector(direction, asDirection(mLight->transform().forward()));
    }
}

Bounds CharacterShadow::S_GetBounds(const Transform& parent) {
    // Starts empty so that the box grows from the first renderer and does not include the world
    // origin. Without renderers the result is a box of no size at the parent's position.
    std::optional<Bounds> box;
    for (const Handle<Renderer>& renderer : parent.sceneObject().getComponentsInChildren<Renderer>()) {
        box = box ? box->including(renderer->bounds()) : renderer->bounds();
    }
    return box.value_or(Bounds{parent.position(), {}});
}

}  // namespace hollin
