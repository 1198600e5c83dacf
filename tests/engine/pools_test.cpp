/*
 * Objects that are being destroyed refuse new children, and these tests make a pool and an
 * instance ask for such a parent. Two small components do so from onDestroy, which destroyNow()
 * triggers. Afterwards the refusal must be logged once, and the pools must be as usable as before.
 */
#include "engine/pools/spawn_pool.h"

#include "engine/scene/scene.h"
#include "support/helpers.h"

namespace hollin {
namespace {

class PoolMaker : public Component {
    void onDestroy() override { SpawnPool::create("effects", &transform()); }
};

/// Asks for an effect under its own object while that is being destroyed.
class LateSpawner : public Component {
public:
    // Must be set before the object is destroyed, since onDestroy uses it unchecked.
    Handle<SpawnPool> pool;

private:
    void onDestroy() override { pool->spawn("spark", &transform()); }
};

TEST(SpawnPool, APoolRefusedByItsParentLeavesItsNameFree) {
    const LogRecorder log;
    const Handle<SceneObject> doomed = SceneObject::create("doomed");
    doomed->addComponent<PoolMaker>();
    destroyNow(doomed);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("cannot be the parent")));
    EXPECT_FALSE(SpawnPool::find("effects"));
    // The object made for the refused pool must not stay behind as a root of the scene.
    EXPECT_THAT(Scene::roots(), IsEmpty());

    Transform& holder = SceneObject::create("holder")->transform();
    const Handle<SpawnPool> pool = SpawnPool::create("effects", &holder);
    EXPECT_EQ(SpawnPool::find("effects"), pool);
    EXPECT_EQ(pool->transform().parent(), &holder);
}

TEST(SpawnPool, AnInstanceRefusedByItsParentStaysIdle) {
    const LogRecorder log;
    const Handle<SpawnPool> pool = SpawnPool::create("effects", nullptr);
    const Handle<SceneObject> spark = SceneObject::createTemplate("spark");
    // With room for a single instance, one that was wrongly counted as spawned would block the
    // spawn at the end.
    pool->addPrefab("spark", *spark, {.limitInstances = true, .limitAmount = 1});
    const Handle<SceneObject> doomed = SceneObject::create("doomed");
    doomed->addComponent<LateSpawner>()->pool = pool;
    destroyNow(doomed);

    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("cannot be the parent")));
    const std::shared_ptr<PrefabPool> sparks = pool->findPrefab("spark");
    EXPECT_EQ(sparks->spawnedCount(), 0);
    // The instance was made before its parent refused it, so it waits in the pool and can be
    // handed out next.
    EXPECT_EQ(sparks->idleCount(), 1);
    EXPECT_TRUE(pool->spawn("spark"));
}

}  // namespace
}  // namespace hollin
