#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace hollin {

struct PoolSettings {
    int preloadAmount = 1;  ///< Instances that are made ahead.
    /// Spreads the preloading over some frames, after a delay in seconds.
    bool preloadTime = false;
    int preloadFrames = 2;
    float preloadDelay = 0;

    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;  ///< At the limit, the oldest instance is taken back; otherwise none is given.

    /// Once a returned instance leaves more than `cullAbove` idle, some of those are destroyed every `cullDelay`
    /// seconds.
    bool cullDespawned = false;
    int cullAbove = 50;
    int cullDelay = 60;
    int cullMaxPerPass = 5;
};

/// The copies of one template, in use and idle. It holds them weakly, so anyone may destroy one at any time.
class PrefabPool final : public AnyObject {
public:
    static constexpr int mostPreloaded = 1000;

    /// Idle instances lie, switched off, under `group`.
    PrefabPool(SceneObject& prefab, Transform& group, const PoolSettings& settings);

    /// Makes the instances that the settings ask for, now or from a later `update` on.
    void preload();

    /// An active instance under `parent`, placed as the template is; absent at the limit.
    Handle<SceneObject> spawn(Handle<Transform> parent);
    /// False, with nothing done, for an object that is not in use from here.
    bool despawn(SceneObject& instance);
    void despawnAll();
    void destroyAll();

    /// Once a frame: goes on preloading and culling.
    void update();

    int spawnedCount() const;
    int idleCount() const;

    Handle<SceneObject> prefab;
    PoolSettings settings;

private:
    using Instances = std::vector<Handle<SceneObject>>;

    void addIdle();
    void preloadSome(int count);
    void cull();
    bool isAtLimit(int count) const { return settings.limitInstances && count >= settings.limitAmount; }

    Handle<Transform> group_;
    Instances spawned_;  ///< The oldest first.
    Instances idle_;
    double preloadStart_ = 0;
    int leftToPreload_ = 0;
    std::optional<double> nextCull_;
};

}  // namespace hollin
