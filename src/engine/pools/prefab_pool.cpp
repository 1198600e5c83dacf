/*
 * Reuses copies of a prefab instead of making and destroying one for each use. Spawning moves a
 * copy from the idle list to the spawned one, making it first if none is idle; despawning switches
 * it off and returns it to the group. Both lists hold handles, as a copy may be destroyed
 * elsewhere, and the counts pass over such copies. Spread or delayed preloading, and culling,
 * advance only through `update`.
 */
#include "engine/pools/prefab_pool.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "engine/host/clock.h"
#include "engine/scene/clone.h"

namespace hollin {
namespace {

bool isGone(const Handle<SceneObject>& instance) {
    return !instance;
}

int countLiving(const std::vector<Handle<SceneObject>>& instances) {
    return static_cast<int>(std::ssize(instances) - std::ranges::count_if(instances, isGone));
}

/// Absent when there is none that lives.
Handle<SceneObject> takeLast(std::vector<Handle<SceneObject>>& instances) {
    Handle<SceneObject> last;
    // The step of the loop also removes the handle that was just taken, so the result is no longer
    // in the list.
    for (; !last && !instances.empty(); instances.pop_back()) {
        last = instances.back();
    }
    return last;
}

}  // namespace

PrefabPool::PrefabPool(SceneObject& prefab, Transform& group, const PoolSettings& settings)
    : prefab(&prefab), settings(settings), group_(&group) {}

int PrefabPool::spawnedCount() const {
    return countLiving(spawned_);
}

int PrefabPool::idleCount() const {
    return countLiving(idle_);
}

void PrefabPool::preload() {
    leftToPreload_ = clamp(settings.preloadAmount, 0, mostPreloaded);
    preloadStart_ = Time::preciseTime() + settings.preloadDelay;
    if (!settings.preloadTime) {
        preloadSome(leftToPreload_);
    }
}

void PrefabPool::preloadSome(int count) {
    // A turn is used up even when nothing may be added, so preloading comes to an end at the limit
    // or without a prefab.
    for (; count > 0 && leftToPreload_ > 0; --count, --leftToPreload_) {
        const int existing = spawnedCount() + idleCount();
        if (prefab && existing < settings.preloadAmount && !isAtLimit(existing)) {
            addIdle();
        }
    }
}

/// The copy is made switched off, so that none of its components runs before it is first spawned.
void PrefabPool::addIdle() {
    // The guard restores the prefab's state even when copying throws. It holds a handle because
    // the prefab may be gone by then.
    const ScopeExit restore([original = prefab, wasActive = prefab->activeSelf()] {
        if (original) {
            original->setActive(wasActive);
        }
    });
    prefab->setActive(false);
    idle_.push_back(instantiate(*prefab, group_));
}

Handle<SceneObject> PrefabPool::spawn(Handle<Transform> parent) {
    // Clearing out destroyed copies first means that the front is a living one, and the oldest,
    // when it is recycled below.
    std::erase_if(spawned_, isGone);
    if (isAtLimit(spawnedCount()) && settings.limitFIFO && !spawned_.empty()) {
        despawn(*spawned_.front());
    }
    if (!prefab || !group_ || isAtLimit(spawnedCount())) {
        return nullptr;
    }
    if (idleCount() == 0) {
        addIdle();
    }
    const Handle<SceneObject> instance = takeLast(idle_);
    Transform& place = instance->transform();
    // A reused copy may have been moved or scaled. With the local placement kept, it stands to the
    // new parent as the prefab stands to its own.
    place.setLocalPosition(prefab->transform().localPosition());
    place.setLocalRotation(prefab->transform().localRotation());
    place.setLocalScale(prefab->transform().localScale());
    try {
        place.setParent(parent, Keep::LocalPlacement);
    } catch (const Error&) {
        // A parent that is being destroyed refuses it; it stays idle rather than count as in use for ever.
        idle_.push_back(instance);
        throw;
    }
    // It is listed before it wakes, so that code run by the waking can already despawn it.
    spawned_.push_back(instance);
    if (instance) {
        instance->setActive(true);
    }
    return instance;
}

bool PrefabPool::despawn(SceneObject& instance) {
    // A copy that is not in use here, or was returned before, is refused, and so cannot become
    // idle twice.
    if (std::erase(spawned_, &instance) == 0) {
        return false;
    }
    // The handle tells afterwards whether the copy outlived being switched off.
    const Handle<SceneObject> returned = &instance;
    instance.setActive(false);
    if (returned && group_) {
        // A timed call runs on an inactive object too, and could wake it in the pool.
        for (const Handle<Component>& component : instance.getComponentsInChildren<Component>(Inactive::Include)) {
            component->cancelTimedCalls();
        }
        instance.transform().setParent(group_, Keep::LocalPlacement);
        idle_.push_back(returned);
    }
    // A cull that is already due keeps its time, so steady despawning cannot put it off.
    if (settings.cullDespawned && !nextCull_ && idleCount() > settings.cullAbove) {
        nextCull_ = Time::preciseTime() + settings.cullDelay;
    }
    return true;
}

void PrefabPool::despawnAll() {
    // The loop walks a copy of the list, since `despawn` removes from the original.
    for (const Handle<SceneObject>& instance : Instances(spawned_)) {
        if (instance) {
            despawn(*instance);
        }
    }
}

void PrefabPool::destroyAll() {
    leftToPreload_ = 0;
    // Both lists are emptied before the first copy is destroyed, so code that runs on destruction
    // cannot change what is being walked.
    for (const Instances& instances : {std::exchange(spawned_, {}), std::exchange(idle_, {})}) {
        for (const Handle<SceneObject>& instance : instances) {
            destroyNow(instance);
        }
    }
}

void PrefabPool::update() {
    if (leftToPreload_ > 0 && Time::preciseTime() >= preloadStart_) {
        const int frames = clamp(settings.preloadFrames, 1, mostPreloaded);
        // Rounding up fits the whole amount into the given frames: 10 over 4 frames goes as 3, 3,
        // 3 and 1.
        preloadSome((clamp(settings.preloadAmount, 1, mostPreloaded) + frames - 1) / frames);
    }
    if (nextCull_ && Time::preciseTime() >= *nextCull_) {
        cull();
    }
}

void PrefabPool::cull() {
    const int kept = std::max(settings.cullAbove, 0);
    for (int culled = 0; culled < settings.cullMaxPerPass && idleCount() > kept; ++culled) {
        destroyNow(takeLast(idle_));
    }
    // Passes repeat until few enough are idle: with 10 idle, 4 to keep and 3 a pass, the first
    // leaves 7 and the second 4.
    nextCull_ = idleCount() > kept ? std::optional(Time::preciseTime() + settings.cullDelay) : std::nullopt;
}

}  // namespace hollin
