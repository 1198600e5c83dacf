/*
 * Exercises the object factory and its pools: spawning, returning, culling, preloading and the
 * timers that return effects by themselves. `Spawn` takes an instance from the pool for its type,
 * and a despawn call or the instance's own timer gives it back to be used again. Everything timed
 * happens as frames run, at an eighth of a second each. The tests hold handles to instances, which
 * turn false once the object is destroyed but stay valid while it lies idle in a pool.
 */
#include "../util/near.h"
#include "characters/effect_timers.h"
#include "characters/object_factory.h"
#include "engine/host/clock.h"
#include "engine/pools/spawn_pool.h"
#include "engine/scene/scene.h"
#include "stage.h"
#include "support/main_object.h"

namespace hollin {
namespace {

class EffectPools : public testing::Test {
protected:
    void SetUp() override {
        Time::setStep(1.0 / 8);
        addResource("Pooled/fx_hit.prefab", R"({"name": "Hit", "components": [
            {"type": "Transform", "localPosition": [1,2,3], "localScale": [2,2,2]},
            {"type": "DelayDestroy", "destroyType": "Pool", "deleyTime": 0.5}]})");
        addResource("Pooled/late.prefab", R"({"name": "Late", "components": [{"type": "Delay", "delayTime": 0.5}],
            "children": [{"name": "Part", "active": false}]})");
        factory = ObjectFactory::Instance();
    }

    // The name differs in case from the resource on purpose, as the factory looks names up in
    // lower case. Unless something returns it earlier, the instance goes back after 0.5 seconds,
    // which is four frames.
    Handle<Transform> spawnHit() { return factory->Spawn("FX_Hit", PoolResType::Effect, 3); }

    const LogRecorder log;
    Handle<ObjectFactory> factory;
};

TEST_F(EffectPools, ACleanStartFindsTheBuiltInTemplates) {
    Script script;
    script.run(R"(
        local factory = ObjectFactory.Instance
        expect(ObjectFactory.mInstance, factory)
        factory:StartCoroutine(factory:init())
        frames(3)
        assert(ObjectFactory.inited)
        assert(factory.ClickEffectGO == factory.ClickEffectGO and factory.ClickEffectGO.activeSelf)
        expect(factory:Spawn("", PoolResType.Effect, 1), nil)
        expect(factory:Spawn("fx_hit", PoolResType.None, 1), nil)
    )");
    EXPECT_THAT(log.messages(), IsEmpty());
    EXPECT_EQ(factory->pool->findPrefab("3dmodelagent")->idleCount(), 50);

    factory->Spawn("Nope", PoolResType::Effect, 1);
    factory->SpawnNew("", "fx_hit", {});
    factory->DestroyPool("");
    // The unknown name accounts for two errors and each of the other two calls for one. The
    // refusals in the script above logged nothing.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Does not exist skillEffect:nope"), "特效名字不正确==nope====",
                                          "poolName或prefabName名字为空", "poolName is null"));
}

TEST_F(EffectPools, AWarmUpOnTheMainObjectEndsWithItsFactory) {
    GameMain& host = addRoutineHost();
    factory->prefabNames->set(1, "FX_Hit");
    // The routine runs on another object, so destroying the factory does not stop it by itself. It
    // has to notice that its factory is gone and end without an error and without setting
    // `inited`.
    host.startRoutine(factory->init());
    destroy(&factory->sceneObject());
    runFrames(10);
    EXPECT_FALSE(ObjectFactory::inited);
    EXPECT_THAT(log.errors(), IsEmpty());
    EXPECT_EQ(ObjectFactory::Instance()->pool->count(), 0);
}

TEST_F(EffectPools, StayAtASteadySizeWhileParentsAreDestroyedInFlight) {
    std::size_t largest = 0;
    for (int spawn = 0; spawn < 1000; ++spawn) {
        const Handle<SceneObject> parent = SceneObject::create("Parent");
        spawnHit()->setParent(&parent->transform());
        // Every third parent goes after 0.25 seconds and takes its effect along before the
        // effect's own return at 0.5. The others outlive that return. A pool that kept counting
        // destroyed instances would grow with each round.
        destroy(parent, spawn % 3 == 0 ? 0.25f : 1);
        runFrames(1);
        const std::shared_ptr<PrefabPool> hits = factory->pool->findPrefab("fx_hit");
        largest = std::max<std::size_t>(largest, hits->spawnedCount() + hits->idleCount());
    }
    EXPECT_LE(largest, 6u);
    runFrames(24);
    EXPECT_EQ(factory->pool->count(), 0);
    EXPECT_LE(factory->pool->findPrefab("fx_hit")->idleCount(), 3);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(EffectPools, AnInstanceIsReusedAsNewAndReturnedOnlyOnce) {
    const Handle<Transform> first = spawnHit();
    EXPECT_THAT(first->localPosition(), IsAt(0, 0, 0));
    first->setLocalScale({5, 5, 5});
    const Handle<SceneObject> foreign = SceneObject::create();
    // Both calls name something that the pool in question did not hand out, so they must leave it
    // active.
    factory->DespawnModel(first);
    factory->DespawnEffect(&foreign->transform());
    EXPECT_TRUE(first->sceneObject().activeSelf() && foreign->activeSelf());

    factory->DespawnEffect(first);
    // If the second return were accepted, the instance would be idle twice and the next two spawns
    // would share it.
    factory->DespawnEffect(first);
    EXPECT_EQ(spawnHit(), first);
    EXPECT_NE(spawnHit(), first);
    // The scale of 5 set by the previous user is replaced by the template's 2.
    EXPECT_THAT(first->localScale(), IsAt(2, 2, 2));
}

TEST_F(EffectPools, ABurstIsCulledBackFiveASecond) {
    for (int spawn = 0; spawn < 12; ++spawn) {
        spawnHit();
    }
    factory->HideAllPool();
    // Eight frames are one second. Twelve idle instances drop by five to 7, and then only by four,
    // because culling stops at 3.
    for (const int expected : {7, 3, 3}) {
        runFrames(8);
        EXPECT_EQ(factory->pool->findPrefab("fx_hit")->idleCount(), expected);
    }
}

TEST_F(EffectPools, ANewModelPoolTakesEveryModelWithIt) {
    const Handle<Transform> model = factory->Spawn("fx_hit", PoolResType::Model, 1);
    EXPECT_THAT(model->eulerAngles(), IsAt(52, 0, 0));
    // Outside the pool's hierarchy the model would survive the end of its parent. It must be
    // destroyed all the same, so the pool has to go by its own list.
    model->setParent(nullptr);
    factory->CreateModlePool(7);
    EXPECT_FALSE(model);
    EXPECT_TRUE(factory->Spawn("fx_hit", PoolResType::Model, 1));
}

// Both named pools hold at most two instances. With `fifo` on, the third spawn gets the oldest one
// back; with it off, it gets nothing. The slow pool waits 0.25 seconds, which is two frames, and
// then makes its 6 instances over 3 frames, two in each.
TEST_F(EffectPools, NamedPoolsFollowTheirLimitsAndPreloadOverFrames) {
    Script script;
    script.run(R"(
        local factory = ObjectFactory.Instance
        local function spawn(pool, fifo)
            return factory:SpawnNew(pool, "fx_hit", 0, false, 9, 1, 2, fifo, 1, 0, 1, false, true)
        end
        local oldest = spawn("recycling", true)
        assert(spawn("recycling", true) ~= oldest and spawn("recycling", true) == oldest)
        assert(spawn("strict", false) and spawn("strict", false) and not spawn("strict", false))
        factory:Despawn("recycling", oldest)
        expect(factory:GetPoolByType("recycling").count, 1)

        local slow = factory:CreatePoolByType("slow")
        factory:CreatePrefabPoolNew(slow, "fx_hit", 6, false, 9, 1, 99, false, 3, 0.25, 1, true, false)
        for _, made in ipairs({ 0, 2, 4, 6, 6 }) do frames(1); expect(slow.group.childCount, made) end
    )");
    EXPECT_THAT(log.errors(), ElementsAre("prefabName名字不正确==>fx_hit===="));
}

TEST_F(EffectPools, ATimerStartsAnewWhenItsEffectIsShownAgain) {
    const Handle<SceneObject> effect = &spawnHit()->sceneObject();
    runFrames(3);
    effect->setActive(false);
    runFrames(8);
    // The effect was hidden after 0.375 of its 0.5 seconds. It is still counted as spawned a
    // second later, so the timer does not run while hidden.
    EXPECT_EQ(factory->pool->count(), 1);

    effect->getComponent<DelayDestroy>()->destroyType = DestroyType::Active;
    effect->setActive(true);
    // Three more frames would be enough if the old time were carried over. Only the fourth hides
    // it, so the delay was counted from the start again.
    runFrames(3);
    EXPECT_TRUE(effect->activeSelf());
    runFrames(1);
    EXPECT_FALSE(effect->activeSelf());

    effect->getComponent<DelayDestroy>()->destroyType = DestroyType::Destroy;
    effect->setActive(true);
    runFrames(4);
    EXPECT_FALSE(effect);
}

TEST_F(EffectPools, ADelayedEffectAppearsLateEachTimeButNotInThePool) {
    // The second round gets the instance that the first one returned, and it has to wait its full
    // delay again.
    for (int round = 0; round < 2; ++round) {
        const Handle<Transform> late = factory->Spawn("late", PoolResType::Effect, 1);
        runFrames(3);
        EXPECT_FALSE(late->sceneObject().activeSelf());
        runFrames(1);
        EXPECT_TRUE(Scene::find("Late(Clone)/Part"));
        factory->DespawnEffect(late);
    }
    // Returned at once, with its delay still pending. If that delay ran on, the idle instance
    // would show itself within these eight frames.
    factory->DespawnEffect(factory->Spawn("late", PoolResType::Effect, 1));
    runFrames(8);
    EXPECT_FALSE(Scene::find("Late(Clone)"));
}

}  // namespace
}  // namespace hollin
