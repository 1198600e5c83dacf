#include "engine/pools/spawn_pool.h"

#include "engine/scene/scene.h"
#include "support/helpers.h"

namespace hollin {
namespace {

class PoolMaker : public Component {
    void onDestroy() override { SpawnPool::create("effects", &transform()); }
};

TEST(SpawnPool, APoolRefusedByItsParentLeavesItsNameFree) {
    const LogRecorder log;
    const Handle<SceneObject> doomed = SceneObject::create("doomed");
    doomed->addComponent<PoolMaker>();
    destroyNow(doomed);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("cannot be the parent")));
    EXPECT_FALSE(SpawnPool::find("effects"));
    EXPECT_THAT(Scene::roots(), IsEmpty());

    Transform& holder = SceneObject::create("holder")->transform();
    const Handle<SpawnPool> pool = SpawnPool::create("effects", &holder);
    EXPECT_EQ(SpawnPool::find("effects"), pool);
    EXPECT_EQ(pool->transform().parent(), &holder);
}

}  // namespace
}  // namespace hollin
