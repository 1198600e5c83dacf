#pragma once

#include <span>
#include <vector>

#include "base/shapes.h"
#include "core/singleton.h"
#include "engine/scene/component.h"

namespace hollin {

class Camera;
class Material;

/// Owns the object whose z axis is the direction in which all models cast their shadows.
class ShadowMgr final : public Singleton<ShadowMgr> {
public:
    static constexpr const char* SHADOW_SHADER = "Custom/ActorShader";
    static constexpr const char* SHADOW_SHADER_PBR = "Lwt/Main_Ch_PBR";
    static constexpr const char* SHADOW_DIRECT_GO_NAME = "ShadowDirGo";

    /// Makes that object, unless it exists or the camera rig "CameraParent" does not.
    void initData();
    /// Moves it to the ground below the camera rig.
    void Update();

    static void ChangeShader(const std::string& shaderName, std::span<const std::shared_ptr<Material>> materials);

    Handle<Transform> mFollowTrans;
    Handle<SceneObject> mShadowDirGo;
};

/// On a model: gives its role materials what their shaders need to draw its shadow.
class CharacterShadow final : public Component {
public:
    /// Collects the materials. A model that has changed its renderers needs that again.
    void searchAllRender();
    void UpdateShader();

    /// The box around all active renderers below `parent`.
    static Bounds S_GetBounds(const Transform& parent);

    Vector4 mShadowFadeParamsVec4{1, 0.9f, 0.8f, 0.7f};
    Handle<Camera> mCamera;
    Handle<SceneObject> mLight;
    std::vector<std::shared_ptr<Material>> mMatList;

private:
    void onStart() override;
    void onUpdate() override { UpdateShader(); }
};

}  // namespace hollin
