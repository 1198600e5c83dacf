/*
 * Finds pools by name in one process-wide table and passes each request on to the pool of the
 * template concerned. Creating a pool enters it in the table, and destroying it takes it out. Each
 * PrefabPool is shared by two members: the list, in order of registration, serves whatever runs
 * over all templates, and the map serves lookups by lower-case name.
 */
#include "engine/pools/spawn_pool.h"

#include "base/process_wide.h"
#include "base/text.h"

namespace hollin {
namespace {

struct Pools : OrderedMap<std::string, Handle<SpawnPool>> {};

}  // namespace

Handle<SpawnPool> SpawnPool::find(const std::string& poolName) {
    const Handle<SpawnPool>* pool = processWide<Pools>().find(poolName);
    return pool ? *pool : nullptr;
}

Handle<SpawnPool> SpawnPool::create(const std::string& poolName, Handle<Transform> parent) {
    if (find(poolName)) {
        throw ArgumentError(concat("there is a pool ", quotedExcerptOf(poolName), " already"));
    }
    const Handle<SceneObject> group = SceneObject::create(poolName);
    const Handle<SpawnPool> pool = group->addComponent<SpawnPool>();
    pool->poolName_ = poolName;
    processWide<Pools>().set(poolName, pool);
    try {
        group->transform().setParent(parent, Keep::LocalPlacement);
    } catch (const Error&) {
        // A parent that is being destroyed would otherwise leave the name taken by a group in the open.
        destroyNow(group);
        throw;
    }
    return pool;
}

void SpawnPool::onDestroy() {
    // The comparison keeps a component that `create` never named from freeing another pool's name.
    if (find(poolName_) == this) {
        processWide<Pools>().remove(poolName_);
    }
    // Emptied first, so that callbacks of dying instances no longer find these templates to spawn
    // from.
    byName_.clear();
    forEachPrefab(&PrefabPool::destroyAll);
}

std::shared_ptr<PrefabPool> SpawnPool::findPrefab(const std::string& prefabName) const {
    const std::shared_ptr<PrefabPool>* pool = byName_.find(toLower(prefabName));
    // An entry outlives its template, so that `addPrefab` can give it a new one.
    return pool && (*pool)->prefab ? *pool : nullptr;
}

void SpawnPool::addPrefab(const std::string& prefabName, SceneObject& prefab, const PoolSettings& settings) {
    std::shared_ptr<PrefabPool>& entry = byName_[toLower(prefabName)];
    if (!entry) {
        entry = prefabs_.emplace_back(std::make_shared<PrefabPool>(prefab, group(), settings));
    }
    entry->prefab = &prefab;
    entry->settings = settings;
    entry->preload();
}

Handle<Transform> SpawnPool::spawn(const std::string& prefabName, Handle<Transform> parent) {
    // This copy keeps the pool alive while callbacks of the instance run.
    const std::shared_ptr<PrefabPool> pool = findPrefab(prefabName);
    const Handle<SceneObject> instance = pool ? pool->spawn(parent ? parent : &group()) : nullptr;
    return instance ? &instance->transform() : nullptr;
}

void SpawnPool::despawn(Transform& instance) {
    for (std::size_t i = 0; i < prefabs_.size(); ++i) {
        if (prefabs_[i]->despawn(instance.sceneObject())) {
            return;
        }
    }
}

void SpawnPool::despawnAll() {
    forEachPrefab(&PrefabPool::despawnAll);
}

int SpawnPool::count() const {
    int total = 0;
    for (const std::shared_ptr<PrefabPool>& pool : prefabs_) {
        total += pool->spawnedCount();
    }
    return total;
}

void SpawnPool::onUpdate() {
    forEachPrefab(&PrefabPool::update);
}

void SpawnPool::forEachPrefab(void (PrefabPool::*action)()) {
    // The count is taken once, so a pool that a callback adds waits for the next run. An index
    // survives the growth of the list, which would break an iterator.
    for (std::size_t i = 0, count = prefabs_.size(); i < count; ++i) {
        (*prefabs_[i].*action)();
    }
}

}  // namespace hollin
