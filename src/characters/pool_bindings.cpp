/*
 * Describes the object factory, its enumerations and two timer components to the script registry.
 * Most entries bind a member directly. Operations that take a `PoolSettings` go through
 * `WithSettings`, which accepts the settings as separate arguments and rebuilds the struct.
 * `describeEffectPools` is the entry point and calls `describeFactory`.
 */
#include "binding/registry.h"
#include "characters/effect_timers.h"
#include "characters/object_factory.h"
#include "engine/pools/spawn_pool.h"

namespace hollin {
namespace {

/// Scripts give the settings of a pool one by one, in this order, after the other arguments.
template <auto operation, class... Leading>
struct WithSettings {
    // The order here is what scripts rely on, and `settingNames` must list the same order.
    // Neighbours share types, so swapping two of them would still compile and send values to the
    // wrong settings. After the leading arguments, 5, true, 20, 1 mean a preload of 5, culling on,
    // above 20 idle, with a delay of 1.
    static auto call(ObjectFactory& factory, Leading... leading, int preloadAmount, bool cullDespawned, int cullAbove,
                     int cullDelay, int limitAmount, bool limitFIFO, int preloadFrames, float preloadDelay,
                     int cullMaxPerPass, bool preloadTime, bool limitInstances) {
        // Designated initialisers must follow the declaration order of `PoolSettings`, not the
        // order of the arguments: `preloadTime` is second here but tenth among the settings that
        // scripts pass. All eleven are set, so a script call does not fall back on the struct's
        // defaults.
        const PoolSettings settings{.preloadAmount = preloadAmount,
                                    .preloadTime = preloadTime,
                                    .preloadFrames = preloadFrames,
                                    .preloadDelay = preloadDelay,
                                    .limitInstances = limitInstances,
                                    .limitAmount = limitAmount,
                                    .limitFIFO = limitFIFO,
                                    .cullDespawned = cullDespawned,
                                    .cullAbove = cullAbove,
                                    .cullDelay = cullDelay,
                                    .cullMaxPerPass = cullMaxPerPass};
        // The return type follows the operation, so `SpawnNew` hands back its instance and
        // `CreatePrefabPoolNew` returns nothing.
        return (factory.*operation)(leading..., settings);
    }
};

/// The names of the settings that `WithSettings` takes.
constexpr std::string_view settingNames =
    "preloadAmount, cullDespawned, cullAbove, cullDelay, limitAmount, limitFIFO, preloadFrames, preloadDelay, "
    "cullMaxPerPass, preloadTime, limitInstances";

/// Scripts may look without making one.
Handle<ObjectFactory> factoryIfMade() {
    // Empty until a factory has been made, where `Instance` would create one.
    return ObjectFactory::mInstance;
}

void describeFactory(Registry& registry) {
    using Factory = ObjectFactory;
    // The quoted names are the ones scripts use, so their spelling has to survive a rename in C++.
    // Two differ by case alone: `clickEffectGo` reads the stored handle, while `ClickEffectGO`
    // calls the method that spawns the mark if it is absent. Mind the argument order too:
    // `CreatePrefabPool` takes the template name before the pool, `CreatePrefabPoolNew` the pool
    // first.
    registry.component<Factory>("ObjectFactory")
        .staticProperty<&Factory::Instance>("Instance")
        .staticProperty<&Factory::inited>("inited")
        .staticProperty<&factoryIfMade>("mInstance")
        .constant("UIEffectKeyStartIndex", Factory::UIEffectKeyStartIndex)
        .property<&Factory::pool>("pool")
        .property<&Factory::modlePool>("modlePool")
        .field<&Factory::skillPoolName>("skillPoolName")
        .field<&Factory::modlePoolName>("modlePoolName")
        .property<&Factory::prefabNames>("prefabNames")
        .property<&Factory::npcNames>("npcNames")
        .property<&Factory::modles>("modles")
        .property<&Factory::clickEffectGo>("clickEffectGo")
        .property<&Factory::ClickEffectGO>("ClickEffectGO")
        .function<&Factory::Spawn>("Spawn", "prefabName, kind, preload")
        .function<&WithSettings<&Factory::SpawnNew, std::string, std::string>::call>(
            "SpawnNew", concat("poolName, prefabName, ", settingNames))
        .function<&Factory::CreatePoolByType>("CreatePoolByType", "poolName")
        .function<&Factory::GetPoolByType>("GetPoolByType", "poolName")
        .function<&Factory::CreatePrefabPool>("CreatePrefabPool", "prefabName, target, preload, limit")
        .function<&WithSettings<&Factory::CreatePrefabPoolNew, SpawnPool&, std::string>::call>(
            "CreatePrefabPoolNew", concat("target, prefabName, ", settingNames))
        .function<&Factory::Despawn>("Despawn", "poolName, instance")
        .function<&Factory::DespawnEffect>("DespawnEffect", "instance")
        .function<&Factory::DespawnModel>("DespawnModel", "instance")
        .function<&Factory::DestroyPool>("DestroyPool", "poolName")
        .function<&Factory::HideAllSkills>("HideAllSkills")
        .function<&Factory::HideAllModles>("HideAllModles")
        .function<&Factory::HideAllPool>("HideAllPool")
        .function<&Factory::CreateModlePool>("CreateModlePool", "mapId")
        .function<&Factory::SetScene>("SetScene", "sceneName")
        .function<&Factory::init>("init")
        .function<&Factory::CreateEffectPool>("CreateEffectPool");
}

}  // namespace

void describeEffectPools(Registry& registry) {
    // `None` can be passed to `Spawn`, which then returns an empty handle without logging.
    registry.enumeration<PoolResType>(
        "PoolResType", {{"None", PoolResType::None}, {"Effect", PoolResType::Effect}, {"Model", PoolResType::Model}});
    registry.enumeration<DestroyType>(
        "DestroyType",
        {{"Destroy", DestroyType::Destroy}, {"Pool", DestroyType::Pool}, {"Active", DestroyType::Active}});
    describeFactory(registry);
    // Scripts set the time under the name "deleyTime", spelled like the member.
    registry.component<DelayDestroy>("DelayDestroy")
        .field<&DelayDestroy::destroyType>("destroyType")
        .field<&DelayDestroy::deleyTime>("deleyTime")
        .property<&DelayDestroy::isInit>("isInit")
        .function<&DelayDestroy::Init>("Init");
    registry.component<Delay>("Delay")
        .field<&Delay::delayTime>("delayTime")
        .property<&Delay::isDelayActive>("isDelayActive");
}

}  // namespace hollin
