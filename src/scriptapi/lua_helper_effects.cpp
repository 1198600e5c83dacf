/*
 * Shows pooled effects for a set time, limits how many crowd one place, and adjusts particles, the
 * camera's vignette, animation clips and colliders. An effect's lifetime is held by its
 * `DelayDestroy` component, which is filled in here. The crowding limit rests on the shared
 * `battleEffectRangeList`: `canAddBattleEffect` finds or makes a range but does not enter the
 * effect in it, and `removeBattleEffectCallback` takes effects out again.
 */
#include <algorithm>

#include "base/text.h"
#include "characters/effect_timers.h"
#include "characters/object_factory.h"
#include "characters/vignette_post_process.h"
#include "data/json_parse_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/colliders.h"
#include "engine/pools/spawn_pool.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

// As an effect time, this stands for none given.
constexpr float noTimeGiven = -1;
// Names the copied clips and also marks an animator as already done, so `copyClipsOnce` and
// `AddAnimEffectEvent` must use the same suffix.
constexpr const char* runtimeSuffix = "_Runtime";

std::shared_ptr<AnimationClip> findClip(const Animator& animator, const std::string& clipName) {
    return isPresent(animator.controller()) ? animator.controller()->findClip(clipName) : nullptr;
}

/// Gives the animator clips of its own, so that added events reach no other model of the same controller.
void copyClipsOnce(Animator& animator) {
    const AnimatorController::Clips clips = animator.controller()->animationClips();
    // One copied clip is enough to stop. Otherwise a second event would copy the copies, and "run"
    // would end up as "run_Runtime_Runtime", which the lookup of "run_Runtime" misses.
    const auto isCopy = [](const auto& clip) { return isPresent(clip) && contains(clip->name(), runtimeSuffix); };
    if (std::ranges::any_of(clips, isCopy)) {
        return;
    }
    const auto own = std::make_shared<AnimatorOverrideController>(*animator.controller());
    for (const std::shared_ptr<AnimationClip>& clip : clips) {
        if (isPresent(clip)) {
            const std::shared_ptr<AnimationClip> copy = clip->copy();
            copy->setName(clip->name() + runtimeSuffix);
            own->setOverride(*clip, copy);
        }
    }
    animator.setController(own);
}

// Two events are the same when function and parameter agree. The fraction is not compared, so a
// repeated call with another fraction keeps the first time.
void addEventOnce(AnimationClip& clip, const std::string& functionName, const std::string& parameter, float fraction) {
    const auto isSame = [&](const AnimationEvent& event) {
        return event.functionName == functionName && event.stringParameter == parameter;
    };
    if (std::ranges::none_of(clip.events(), isSame)) {
        // Keeps the event a millisecond before the clip's end, and never before its start: in a
        // clip of 2 seconds, fraction 0.5 gives 1.0 and fraction 1 gives 1.999.
        const float latest = std::max(clip.length() - 0.001f, 0.0f);
        clip.addEvent({clamp(fraction * clip.length(), 0.0f, latest), functionName, parameter});
    }
}

/// The delay that an effect's template gives it. An effect that comes back from the pool still holds the delay of its
/// last use, which must not carry over to the next.
float authoredDelayOf(const std::string& path) {
    // What a timer that was added to an effect starts with.
    constexpr float unauthoredDelay = 0;
    // The delay is read from the template, not from a spawned copy. The lookup uses the path in
    // lower case, and a missing pool, template or timer gives 0.
    const Handle<SpawnPool> effects = ObjectFactory::Instance()->pool;
    const std::shared_ptr<PrefabPool> copies = effects ? effects->findPrefab(toLower(path)) : nullptr;
    const Handle<DelayDestroy> authored =
        copies && copies->prefab ? copies->prefab->getComponent<DelayDestroy>() : nullptr;
    return authored ? authored->deleyTime : unauthoredDelay;
}

bool hasModelRenderer(const SceneObject& object) {
    return object.getComponent<MeshRenderer>() || object.getComponent<SkinnedMeshRenderer>();
}

}  // namespace

void LuaHelper::Effect_PlayInParent(Handle<Transform> parent, const std::string& path, Vector3 position,
                                    Quaternion rotation, Vector3 scale, float effectTime) {
    // Without a parent nothing is spawned, so no copy leaves the pool only to be dropped.
    const Handle<Transform> effect = parent ? ObjectFactory::Instance()->Spawn(path, PoolResType::Effect, 5) : nullptr;
    if (!effect) {
        return;
    }
    // Stays inactive until the last line, so that it is activated with its parent, placement and
    // delay already set.
    effect->sceneObject().setActive(false);
    effect->setParent(parent, Keep::LocalPlacement);
    effect->setLocalPosition(position);
    effect->setLocalRotation(rotation);
    if (!nearlyEqual(scale, localscale)) {
        effect->setLocalScale(scale);
    }
    const Handle<DelayDestroy> timer = effect->sceneObject().getOrAddComponent<DelayDestroy>();
    timer->destroyType = DestroyType::Pool;
    // A time of 0 counts as given; only exactly -1 falls back to the template.
    timer->deleyTime = effectTime != noTimeGiven ? effectTime : authoredDelayOf(path);
    effect->sceneObject().setActive(true);
}

void LuaHelper::Effect_delayHide(Handle<Transform> effect, float effectTime, DestroyType destroyType) {
    if (!effect) {
        return;
    }
    const Handle<DelayDestroy> timer = effect->sceneObject().getOrAddComponent<DelayDestroy>();
    timer->destroyType = destroyType;
    // Any time of -1 or less keeps the present delay, while the destroy type above is replaced in
    // every case.
    if (effectTime > noTimeGiven) {
        timer->deleyTime = effectTime;
    }
}

std::shared_ptr<LuaHelper::BattleEffectRange> LuaHelper::canAddBattleEffect(Vector3 position) {
    std::shared_ptr<BattleEffectRange> found;
    for (const std::shared_ptr<BattleEffectRange>& range : battleEffectRangeList) {
        // Compares squares, so the radius of 2500 means a distance under 50.
        if (squaredLength(range->centerPos - position) < static_cast<float>(battleEffectRaduis)) {
            // A range with 30 effects still accepts one more; at 31 it refuses.
            if (std::ssize(range->effects) > battleEffectCount) {
                return nullptr;
            }
            // The search goes on after a match, because ranges can overlap and a later one that is
            // overfull must still refuse. Otherwise the last match wins.
            found = range;
        }
    }
    if (!found) {
        found = battleEffectRangeList.emplace_back(std::make_shared<BattleEffectRange>());
        found->centerPos = position;
    }
    return found;
}

void LuaHelper::removeBattleEffectCallback(Handle<SceneObject> effect) {
    for (const std::shared_ptr<BattleEffectRange>& range : battleEffectRangeList) {
        std::erase(range->effects, effect);
    }
    // Drops every empty range, including one just made by `canAddBattleEffect`, so a new range
    // needs its effect before the next removal.
    std::erase_if(battleEffectRangeList, [](const auto& range) { return range->effects.empty(); });
}

void LuaHelper::SetsimulationSpeed(ParticleSystem& system, float speed) {
    system.simulationSpeed = speed;
}

void LuaHelper::StartColor(ParticleSystem& system, Color color) {
    system.startColor = color;
}

bool LuaHelper::hasAnimation(Animator& animator, const std::string& clipName) {
    return findClip(animator, clipName) != nullptr;
}

float LuaHelper::getAnimationTime(Animator& animator, const std::string& clipName) {
    const std::shared_ptr<AnimationClip> clip = findClip(animator, clipName);
    return clip ? clip->length() : -1;
}

void LuaHelper::AddAnimEffectEvent(Handle<SceneObject> model, const std::string& functionName,
                                   const std::string& event) {
    const Handle<Animator> animator = model ? model->getComponent<Animator>() : nullptr;
    if (!animator || !isPresent(animator->controller())) {
        return;
    }
    // "run|0.5,hit" splits into "run" and "0.5,hit", and the latter into "0.5" and "hit". With no
    // "|" or no "," fewer than two details remain, and the error comes before any clip is copied.
    const std::vector<std::string> pieces = split(event, "|");
    const std::vector<std::string> details = split(pieces.size() > 1 ? pieces[1] : "", ",");
    if (details.size() < 2) {
        throw FormatError(concat(quotedExcerptOf(event), " is not of the form clip|fraction,parameter"));
    }
    copyClipsOnce(*animator);
    // The lookup needs the suffix because the controller now holds the copies. For an unknown clip
    // no event is added, but the copies stay and the animator is still rebound.
    if (const std::shared_ptr<AnimationClip> clip = findClip(*animator, pieces[0] + runtimeSuffix)) {
        addEventOnce(*clip, functionName, details[1], JsonParseUtil::FloatTryParse(details[0]));
    }
    animator->rebind();
}

void LuaHelper::SetCameraVignette(bool show, float softness) {
    const Handle<Camera> camera = Camera::main();
    const auto vignette = required(camera, "the main camera").sceneObject().getOrAddComponent<VignettePostProcess>();
    vignette->setEnabled(show);
    // Hiding leaves the softness as it was.
    if (show) {
        vignette->softness = softness;
    }
}

void LuaHelper::AddComponentMeshCollider(SceneObject& object) {
    // An object with both renderers gets only the first collider. For a skin, the mesh is handed
    // over from its renderer.
    if (object.getComponent<MeshRenderer>()) {
        object.addComponent<MeshCollider>();
    } else if (const Handle<SkinnedMeshRenderer> skinned = object.getComponent<SkinnedMeshRenderer>()) {
        object.addComponent<MeshCollider>()->setSharedMesh(skinned->sharedMesh);
    }
}

void LuaHelper::AddComponentBoxCollider(SceneObject& object, float scale) {
    if (hasModelRenderer(object)) {
        const Handle<BoxCollider> box = object.addComponent<BoxCollider>();
        // Fitted once: a posed skin would otherwise be measured anew for every ray.
        box->setCenter(box->center());
        // Height is left alone: a size of (2, 3, 1) with scale 1.5 becomes (3, 3, 1.5).
        box->setSize(scaled(box->size(), {scale, 1, scale}));
    }
}

void LuaHelper::AddComponentSphereCollider(SceneObject& object) {
    if (hasModelRenderer(object)) {
        const Handle<SphereCollider> sphere = object.addComponent<SphereCollider>();
        // Writing the measured values back fixes them, for the same reason as with the box.
        sphere->setCenter(sphere->center());
        sphere->setRadius(sphere->radius());
    }
}

Vector3 LuaHelper::GetMeshBoundSize(SceneObject& object) {
    Vector3 largest;
    for (const Handle<Renderer>& renderer : object.getComponentsInChildren<Renderer>()) {
        if (renderer.as<MeshRenderer>() || renderer.as<SkinnedMeshRenderer>()) {
            // Each axis is compared separately, so sizes (1, 4, 2) and (3, 1, 1) give (3, 4, 2),
            // which neither mesh has.
            largest = componentMax(largest, renderer->bounds().size());
        }
    }
    return largest;
}

}  // namespace hollin
