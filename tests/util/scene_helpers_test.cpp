#include "engine/host/application.h"
#include "support/helpers.h"
#include "util/eternal_scene_object.h"
#include "util/object_util.h"

namespace hollin {
namespace {

TEST(UtilObjects, ChildrenLeaveAtOnceAndEndWithTheFrame) {
    const Handle<SceneObject> parent = WW::EternalSceneObject::getInstance();
    EXPECT_EQ(Application::sleepTimeout, Application::neverSleep);
    const Handle<SceneObject> first = parent->createChild("first");
    const Handle<SceneObject> second = parent->createChild("second");
    ObjectUtil::DestroyChildren(parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_TRUE(first && second);
    runFrames(1);
    EXPECT_FALSE(first || second);

    const Handle<SceneObject> third = parent->createChild("third");
    ObjectUtil::DestroyChildrenNow(parent->transform());
    EXPECT_FALSE(third);
}

}  // namespace
}  // namespace hollin
