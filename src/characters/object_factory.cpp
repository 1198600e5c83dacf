/*
 * Lends out instances of templates from named pools and takes them back. `Spawn` and `SpawnNew`
 * choose a pool, then `spawnFrom` registers the template if its key is new and takes an instance.
 * The handles `pool` and `modlePool` are tested before use, since a pool may not exist yet or may
 * have been destroyed. `init` runs the warm-up, which spawns the listed names ahead of need.
 */
#include "characters/object_factory.h"

#include "base/text.h"
#include "core/game_main.h"
#include "diagnostics/slog.h"
#include "engine/assets/resources.h"
#include "engine/host/log.h"
#include "engine/pools/spawn_pool.h"
#include "resources/resource_manager.h"

namespace hollin {
namespace {

constexpr int idleModelLimit = 20;

// `limit` sets both the cap and the idle count above which instances are culled; whether the cap
// applies is left to the default of `limitInstances`. An effect spawned with a preload of 2 gets 2
// for both, while a model gets 20 whatever its preload.
PoolSettings usualSettings(int preload, int limit) {
    return {.preloadAmount = preload,
            .limitAmount = limit,
            .limitFIFO = true,
            .cullDespawned = true,
            .cullAbove = limit,
            .cullDelay = 1};
}

/// The factory asks for some templates by itself. A game that lacks them gets the client's own.
std::shared_ptr<SceneObject> loadPrefab(const std::string& name) {
    // The fallback is for a missing asset. An asset of another type fails the cast and gives null,
    // without a look under "Pooled/".
    const std::shared_ptr<Object> asset = ResourceManager::Load(name, true);
    return asset ? std::dynamic_pointer_cast<SceneObject>(asset) : Resources::load<SceneObject>("Pooled/" + name);
}

void despawnInto(const Handle<SpawnPool>& pool, const Handle<Transform>& instance) {
    if (pool && instance) {
        pool->despawn(*instance);
    }
}

}  // namespace

Handle<ObjectFactory> ObjectFactory::Instance() {
    // The new component's `onCreate` sets `mInstance`, which is why the result of `addComponent`
    // can be dropped.
    if (!mInstance) {
        SceneObject::create("ObjectFactory")->addComponent<ObjectFactory>();
    }
    return mInstance;
}

void ObjectFactory::onCreate() {
    // The first factory stays the shared one while it lives; a second does not replace it.
    if (!mInstance) {
        mInstance = this;
    }
    pool = CreatePoolByType(skillPoolName);
    for (const char* prefabName : {"3dModelAgent", "JuFengPo_ShiFa"}) {
        CreatePrefabPool(prefabName, *pool, 50, 5);
    }
}

Handle<Transform> ObjectFactory::Spawn(const std::string& prefabName, PoolResType kind, int preload) {
    if (prefabName.empty() || (kind != PoolResType::Effect && kind != PoolResType::Model)) {
        return nullptr;
    }
    // Keys are lower case, so "DianDiMian" and "diandimian" share one template and its instances.
    const std::string key = toLower(prefabName);
    if (kind == PoolResType::Effect) {
        pool = pool ? pool : CreatePoolByType(skillPoolName);
        return spawnFrom(*pool, key, usualSettings(preload, preload), "特效名字不正确==");
    }
    modlePool = modlePool ? modlePool : CreatePoolByType(modlePoolName);
    const Handle<Transform> model =
        spawnFrom(*modlePool, key, usualSettings(preload, idleModelLimit), "模型名字不正确==");
    if (model) {
        model->setEulerAngles({GameMain::modelDefaultAngle, 0, 0});
    }
    return model;
}

Handle<Transform> ObjectFactory::SpawnNew(const std::string& poolName, const std::string& prefabName,
                                          const PoolSettings& settings) {
    if (poolName.empty() || prefabName.empty()) {
        Log::error("poolName或prefabName名字为空");
        return nullptr;
    }
    return spawnFrom(*CreatePoolByType(poolName), toLower(prefabName), settings, "prefabName名字不正确==>");
}

Handle<Transform> ObjectFactory::spawnFrom(SpawnPool& source, const std::string& key, const PoolSettings& settings,
                                           std::string_view failure) {
    // For a known key the settings are ignored. A failed registration still goes on to the spawn,
    // so the missing template is logged there and again below.
    if (!source.findPrefab(key)) {
        CreatePrefabPoolNew(source, key, settings);
    }
    const Handle<Transform> instance = source.spawn(key);
    if (instance) {
        // A reused instance may still lie where its last user left it.
        instance->setLocalPosition({});
    } else {
        Log::error(concat(failure, excerptOf(key), "===="));
    }
    return instance;
}

Handle<SpawnPool> ObjectFactory::CreatePoolByType(const std::string& poolName) {
    const Handle<SpawnPool> existing = GetPoolByType(poolName);
    return existing ? existing : SpawnPool::create(poolName, &transform());
}

Handle<SpawnPool> ObjectFactory::GetPoolByType(const std::string& poolName) const {
    return SpawnPool::find(poolName);
}

void ObjectFactory::CreatePrefabPool(const std::string& prefabName, SpawnPool& target, int preload, int limit) {
    CreatePrefabPoolNew(target, prefabName, usualSettings(preload, limit));
}

void ObjectFactory::CreatePrefabPoolNew(SpawnPool& target, const std::string& prefabName,
                                        const PoolSettings& settings) {
    if (const std::shared_ptr<SceneObject> prefab = loadPrefab(prefabName); isPresent(prefab)) {
        target.addPrefab(prefabName, *prefab, settings);
    } else {
        SLog::error("Does not exist skillEffect:" + excerptOf(prefabName));
    }
}

void ObjectFactory::Despawn(const std::string& poolName, Handle<Transform> instance) {
    // The pool is looked up, not created, so returning to an unknown name does nothing.
    if (!poolName.empty()) {
        despawnInto(GetPoolByType(poolName), instance);
    }
}

void ObjectFactory::DespawnEffect(Handle<Transform> instance) {
    despawnInto(pool, instance);
}

void ObjectFactory::DespawnModel(Handle<Transform> instance) {
    despawnInto(modlePool, instance);
}

void ObjectFactory::HideAllSkills() {
    if (pool) {
        pool->despawnAll();
    }
}

void ObjectFactory::HideAllModles() {
    if (modlePool) {
        modlePool->despawnAll();
    }
}

void ObjectFactory::HideAllPool() {
    HideAllModles();
    HideAllSkills();
}

void ObjectFactory::DestroyPool(const std::string& poolName) {
    if (poolName.empty()) {
        Log::error("poolName is null");
    } else if (const Handle<SpawnPool> doomed = GetPoolByType(poolName)) {
        // The pool must be gone at once: `CreateModlePool` looks up the same name straight
        // afterwards and would otherwise find the old pool.
        destroyNow(&doomed->sceneObject());
    }
}

void ObjectFactory::CreateModlePool(int /*mapId*/) {
    DestroyPool(modlePoolName);
    modles.clear();
    npcNames->clear();
    modlePool = CreatePoolByType(modlePoolName);
}

Handle<SceneObject> ObjectFactory::ClickEffectGO() {
    // A failed spawn leaves the handle empty, so the next call tries again.
    if (!clickEffectGo) {
        const Handle<Transform> effect = Spawn("DianDiMian", PoolResType::Effect, 2);
        clickEffectGo = effect ? &effect->sceneObject() : nullptr;
    }
    return clickEffectGo;
}

// Scripts may run these on another object, which outlives a factory that a scene load destroys meanwhile: the warm-up
// then ends with the factory, and does not count as run.
Routine ObjectFactory::init() {
    if (!inited) {
        co_await CreateEffectPool();
        inited = isAlive();
    }
}

Routine ObjectFactory::CreateEffectPool() {
    prefabNames->set(UIEffectKeyStartIndex, "UiAnXia");
    // The loop waits between names, and scripts can reach `prefabNames` meanwhile, so it walks its
    // own copy.
    const std::vector<std::string> names = prefabNames->values();
    for (const std::string& prefabName : names) {
        if (const Handle<Transform> instance = Spawn(prefabName, PoolResType::Model, 5)) {
            instance->sceneObject().setActive(false);
        }
        co_await nextFrame();
        // Tested straight after the wait, because the next `Spawn` and the final `HideAllSkills`
        // use members of the factory.
        if (!isAlive()) {
            co_return;
        }
    }
    HideAllSkills();
}

}  // namespace hollin
