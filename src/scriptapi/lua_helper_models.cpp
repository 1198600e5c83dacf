/*
 * Shows a model in a panel, swaps the clothes on a model's skeleton and sets the scene's light.
 * SetRenderTexture points the model's own camera at a texture that the raw image displays, with
 * backdrops standing in the scene in place of the panels. ChangeCloth moves a mesh from one model
 * to another by matching bones by name, through skinOf, skeletonOf and namesakesOf. The light
 * setters look the light up afresh on each call and do nothing without it.
 */
#include "base/format.h"
#include "core/cs_lua_component.h"
#include "diagnostics/slog.h"
#include "engine/host/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "scriptapi/lua_helper.h"
#include "util/color_text.h"

namespace hollin {
namespace {

constexpr int previewLayer = 20;

template <class T>
T& componentOn(const Transform* holder, std::string_view what) {
    // The holder and its component are both checked under the same description, so a message about
    // either reads alike.
    return required(required(holder, what).sceneObject().getComponent<T>(), what);
}

/// A panel's picture as part of the preview's own scene, where the model can stand in front of it.
void addBackdrop(Transform& modelRoot, std::string name, float x, std::shared_ptr<Sprite> sprite) {
    // As a child of the model root the backdrop moves with it, and the placement below is relative
    // to that root.
    const Handle<SceneObject> backdrop = modelRoot.sceneObject().createChild(std::move(name));
    backdrop->setLayer(previewLayer);
    backdrop->transform().setLocalPosition({x, -2.83f, 143.33f});
    backdrop->transform().setLocalEulerAngles({18.542f, 0, 0});
    backdrop->transform().setLocalScale({23.49946f, 24.0966f, 23.49946f});
    const Handle<SpriteRenderer> renderer = backdrop->addComponent<SpriteRenderer>();
    renderer->drawMode = SpriteDrawMode::Sliced;
    renderer->sprite = std::move(sprite);
}

using BonesByName = OrderedMap<std::string, Handle<Transform>>;

/// The object's own counts even while the object is inactive.
Handle<SkinnedMeshRenderer> skinOf(const SceneObject& object) {
    const Handle<SkinnedMeshRenderer> own = object.getComponent<SkinnedMeshRenderer>();
    return own ? own : object.getComponentInChildren<SkinnedMeshRenderer>();
}

// Maps bone names to the wearer's transforms. The first script tagged "Cloth" settles the answer
// with its own table, even an empty one; without such a script the descendants are walked, leaving
// out any "Wing" and all that hangs below it.
BonesByName skeletonOf(Transform& wearer) {
    BonesByName bones;
    for (const Handle<CSLuaComponent>& script : wearer.sceneObject().getComponents<CSLuaComponent>()) {
        if (script->luaTag == "Cloth") {
            for (const auto& [name, value] : *script->dic) {
                bones.set(name, value.objectAs<Transform>());
            }
            return bones;
        }
    }
    // A second transform of one name would shift all later bones away from the indexes that the mesh knows them by.
    for (const Handle<Transform>& descendant : LuaHelper::FindObjectRecursively(&wearer, {"Wing"})) {
        // tryAdd keeps the first transform of a name, and the walk meets a parent before its
        // children, so the one met first in that order wins.
        bones.tryAdd(descendant->name(), descendant);
    }
    return bones;
}

/// Empty when one of them has no namesake.
std::vector<Handle<Transform>> namesakesOf(const Array<Handle<Transform>>& bones, const BonesByName& skeleton) {
    // The result keeps the order of the given bones, because a mesh refers to its bones by index:
    // bones Hip, Spine give the wearer's Hip, Spine, in whatever order the skeleton holds them.
    std::vector<Handle<Transform>> namesakes;
    for (const Handle<Transform>& bone : bones) {
        const Handle<Transform>* namesake = skeleton.find(bone->name());
        if (!namesake) {
            SLog::info("骨骼节点不匹配" + bone->name());
            // One missing bone gives up the whole list, as leaving just that one out would move
            // every later bone to a wrong index.
            return {};
        }
        namesakes.push_back(*namesake);
    }
    return namesakes;
}

Handle<Light> sceneLight() {
    const Handle<SceneObject> object = Scene::find("Directional Light");
    return object ? object->getComponent<Light>() : nullptr;
}

}  // namespace

void LuaHelper::SetRenderTexture(RawImage* image, Transform* modelRoot, Transform* leftPanel, Transform* rightPanel) {
    try {
        // Everything that may be missing is looked up before the first change, so a missing part
        // leaves the panel and the scene as they were.
        RawImage& preview = required(image, "the raw image");
        Transform& root = required(modelRoot, "the model root");
        Camera& camera = componentOn<Camera>(root.find("modelCamera").get(), "the model camera");
        Image& left = componentOn<Image>(leftPanel, "the left panel's image");
        Image& right = componentOn<Image>(rightPanel, "the right panel's image");

        addBackdrop(root, "SpriteRenderer", 100.7f, right.sprite());
        addBackdrop(root, "SpriteRenderer(Clone)", -34.6f, right.sprite());
        // The panels turn transparent once their place is taken by the backdrops; left visible,
        // they would still be drawn as part of the user interface.
        left.setColor(Color::clear());
        right.setColor(Color::clear());

        camera.backgroundColor = KX_Util::C_Extend_string0::S_SetColor({}, "6F6F6F00");
        camera.clearFlags = CameraClearFlags::SolidColor;
        // The camera and the raw image share this one texture, so whatever the camera renders
        // appears in the panel.
        camera.targetTexture = std::make_shared<RenderTexture>(1920, 1080, 200);
        preview.setTexture(camera.targetTexture);
        preview.setColor(Color::white());
    } catch (const Error& error) {
        // The error ends here: the calling script goes on without a preview, and the log gets the
        // reason with the stack.
        SLog::error(formatText("错误.相机渲染图层出错.无法显示角色模型...{0}__{1}", error.what(), Log::currentStack()));
    }
}

// Puts target's mesh and materials on myCloth while keeping myCloth's own bones, so the new
// clothes follow the skeleton that is already animated. A null argument, a missing renderer or an
// unmatched bone leaves myCloth unchanged.
void LuaHelper::ChangeCloth(Handle<Transform> myCloth, Handle<Transform> target) {
    if (!myCloth || !target) {
        return;
    }
    const Handle<SkinnedMeshRenderer> worn = skinOf(myCloth->sceneObject());
    if (!worn) {
        SLog::error(formatText("myCloth超级错误.模型组件不存在...{0}...{1}....SkinnedMeshRenderer=null",
                               myCloth->name(), myCloth->name()));
        return;
    }
    const Handle<SkinnedMeshRenderer> offered = skinOf(target->sceneObject());
    if (!offered) {
        SLog::error(formatText("target超级错误.模型组件不存在...{0}...SkinnedMeshRenderer=null", target->name()));
        return;
    }
    const Array<Handle<Transform>> bones = namesakesOf(offered->bones, skeletonOf(*myCloth));
    if (!bones.empty()) {
        // Bones, mesh and materials belong together and are replaced as a set. An empty list, from
        // a mismatch or from an offered skin without bones, must not get this far, or the mesh
        // would have nothing to hang on.
        worn->bones = bones;
        worn->sharedMesh = offered->sharedMesh;
        worn->setSharedMaterials(offered->sharedMaterials());
    }
}

// The renderer is required here, whereas ChangeCloth logs its absence and returns.
Handle<Transform> LuaHelper::GetSkinnedMeshRendererRootBoneTran(const SceneObject& object) {
    return required(skinOf(object), "the skinned mesh renderer").rootBone;
}

void LuaHelper::setIntensity(float intensity) {
    if (const Handle<Light> light = sceneLight()) {
        light->intensity = intensity;
    }
}

void LuaHelper::setLight(Vector3 position, Vector3 angles, float intensity) {
    if (const Handle<Light> light = sceneLight()) {
        light->transform().setPosition(position);
        light->transform().setEulerAngles(angles);
        light->intensity = intensity;
    }
}

}  // namespace hollin
