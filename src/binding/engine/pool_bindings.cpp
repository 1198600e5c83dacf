/*
 * Registers the spawn pool component, through which scripts take instances by prefab name and give
 * them back.
 */
#include "binding/registry.h"
#include "engine/pools/spawn_pool.h"

namespace hollin {

void describeSpawnPools(Registry& registry) {
    // The null default belongs to `parent`, so Spawn(name) passes no parent.
    registry.component<SpawnPool>("QuarlEngine.SpawnPool")
        .property<&SpawnPool::poolName>("poolName")
        .property<&SpawnPool::group>("group")
        .property<&SpawnPool::count>("count")
        .function<&SpawnPool::spawn>("Spawn", "prefabName, parent")
        .defaults(nullptr)
        .function<&SpawnPool::despawn>("Despawn", "instance")
        .function<&SpawnPool::despawnAll>("DespawnAll");
}

}  // namespace hollin
