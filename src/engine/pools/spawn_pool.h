#pragma once

#include "base/ordered_map.h"
#include "engine/pools/prefab_pool.h"

namespace hollin {

/// A named set of template pools, on the object that holds their idle instances. Template names count in any letter
/// case. Destroying it destroys every instance, wherever that is.
class SpawnPool final : public Component {
public:
    /// Absent when there is none of that name.
    static Handle<SpawnPool> find(const std::string& poolName);
    /// On a new object of that name under `parent`. Throws an ArgumentError when the name is taken.
    static Handle<SpawnPool> create(const std::string& poolName, Handle<Transform> parent);

    const std::string& poolName() const { return poolName_; }
    Transform& group() const { return transform(); }

    /// Null when the name is not registered, or its template has been unloaded since.
    std::shared_ptr<PrefabPool> findPrefab(const std::string& prefabName) const;
    /// A name that is registered keeps its instances, and takes the template and the settings.
    void addPrefab(const std::string& prefabName, SceneObject& prefab, const PoolSettings& settings);

    /// Under `parent`, or else under the group. Absent for an unknown name, and at the template's limit.
    Handle<Transform> spawn(const std::string& prefabName, Handle<Transform> parent = nullptr);
    /// Does nothing for an instance that is idle or not its own.
    void despawn(Transform& instance);
    void despawnAll();

    /// How many instances are in use.
    int count() const;

private:
    void onUpdate() override;
    void onDestroy() override;

    /// The callbacks of instances may add pools, and destroy this one.
    void forEachPrefab(void (PrefabPool::*action)());

    std::string poolName_;
    std::vector<std::shared_ptr<PrefabPool>> prefabs_;
    OrderedMap<std::string, std::shared_ptr<PrefabPool>> byName_;
};

}  // namespace hollin
