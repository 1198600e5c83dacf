#pragma once

#include "base/ordered_map.h"
#include "base/sequences.h"
#include "engine/scene/component.h"

namespace hollin {

class SpawnPool;
struct PoolSettings;

enum class PoolResType { None, Effect, Model };

/// Owns the pools that effects and models are taken from: one of each, and any more that the scripts name. A template
/// is loaded when it is first asked for; one that is missing is logged and gives no instance.
class ObjectFactory final : public Component {
public:
    static constexpr std::int64_t UIEffectKeyStartIndex = 2000;

    /// The warm-up has run.
    static inline bool inited = false;
    /// The factory that `Instance` gives; none before the first use.
    static inline Handle<ObjectFactory> mInstance;

    /// Made on first use, and again after a scene load has destroyed it.
    static Handle<ObjectFactory> Instance();

    /// An active instance at the origin of its pool's object. `preload` counts only for a name that is new.
    Handle<Transform> Spawn(const std::string& prefabName, PoolResType kind, int preload);
    Handle<Transform> SpawnNew(const std::string& poolName, const std::string& prefabName,
                               const PoolSettings& settings);

    /// The pool of that name, made when it is missing.
    Handle<SpawnPool> CreatePoolByType(const std::string& poolName);
    Handle<SpawnPool> GetPoolByType(const std::string& poolName) const;

    /// Registers a template that has no limit in use, and keeps at most `limit` instances idle.
    void CreatePrefabPool(const std::string& prefabName, SpawnPool& target, int preload, int limit);
    void CreatePrefabPoolNew(SpawnPool& target, const std::string& prefabName, const PoolSettings& settings);

    /// These do nothing for an instance that is absent, idle or from another pool.
    void Despawn(const std::string& poolName, Handle<Transform> instance);
    void DespawnEffect(Handle<Transform> instance);
    void DespawnModel(Handle<Transform> instance);

    void HideAllSkills();
    void HideAllModles();
    void HideAllPool();

    /// Both destroy the pool's instances too.
    void DestroyPool(const std::string& poolName);
    void CreateModlePool(int mapId);

    void SetScene(const std::string& /*sceneName*/) {}

    /// The mark of a click on the ground: one instance, which is never returned.
    Handle<SceneObject> ClickEffectGO();

    /// Runs `CreateEffectPool`, once in the client's life. A warm-up cut short by the factory's end does not count.
    Routine init();
    /// Loads the templates of `prefabNames`, one a frame.
    Routine CreateEffectPool();

    Handle<SpawnPool> pool;
    Handle<SpawnPool> modlePool;
    std::string skillPoolName = "SkillEffect";
    std::string modlePoolName = "Modle";
    Map<std::int64_t, std::string> prefabNames;
    Map<std::int64_t, std::string> npcNames;
    List<int> modles;
    Handle<SceneObject> clickEffectGo;

private:
    void onCreate() override;

    Handle<Transform> spawnFrom(SpawnPool& source, const std::string& key, const PoolSettings& settings,
                                std::string_view failure);
};

}  // namespace hollin
