/*
 * Tests two pools that lend objects by key: one that creates, retires and destroys through
 * callbacks, and one that constructs its objects itself. An object moves between a list of those
 * in use and a list of idle ones, and the pool tracks the highest number in use at once. These
 * peaks are written to a file per scene when the scene changes. Wrong use should be logged or
 * answered with null and leave the lists as they were.
 */
#include "base/files.h"
#include "engine/scene/scene.h"
#include "support/helpers.h"
#include "util/object_pool.h"
#include "util/we_object_pool.h"

namespace hollin::KX_Util {
namespace {

using Pooled = Handle<SceneObject>;

/// Its objects are named 1, 2, 3 and so on.
class UtilPool : public testing::Test {
protected:
    UtilPool() {
        // Names follow the order of creation, so the tests can tell which object was handed out or
        // destroyed.
        pool.d_ObjCreateEvent = [this](const std::string&) { return SceneObject::create(toText(++made)); };
        pool.d_ObjDeathEvent = [](const std::string&, Pooled object) { object->setActive(false); };
        // Only notes the name; the object itself is not destroyed here.
        pool.d_ObjDestroyEvent = [this](const std::string&, Pooled object) { destroyed.push_back(object->name()); };
    }

    C_ObjectPool<std::string, SceneObject> pool;
    int made = 0;
    std::vector<std::string> destroyed;
    LogRecorder log;
};

TEST_F(UtilPool, HandsOutTheOldestAndDestroysWhatExceedsTheLimit) {
    const Pooled first = pool.S_GetObj("arrow");
    const Pooled second = pool.S_GetObj("arrow");
    // The first request fills the pool with five objects, and the second is served from the idle
    // ones.
    EXPECT_EQ(made, 5);
    pool.S_SetToDeathList("arrow", first);
    // A second return of the same object is logged and not added again.
    pool.S_SetToDeathList("arrow", first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("对象池__元素重复死亡_____SceneObject_______arrow___")));

    pool.S_SetDeathMaxNumber("arrow", 0);
    pool.S_SetToDeathList("arrow", second);
    // With the limit at 0, the two returned objects go. Objects 3, 4 and 5 were never handed out
    // and stay, so 3 is next.
    EXPECT_THAT(destroyed, ElementsAre("1", "2"));
    EXPECT_EQ(pool.S_GetObj("arrow")->name(), "3");
    // The peak remains 2 from the time both arrows were out, although only one is in use now.
    EXPECT_EQ(pool.useMaxNumberDic.at("arrow"), 2);

    pool.Clear(std::vector<std::string>{"unknown", "arrow"});
    // Only idle objects are cleared: 3 is still in use and not in the list, and the unknown key is
    // ignored.
    EXPECT_THAT(destroyed, ElementsAre("1", "2", "4", "5"));
    EXPECT_EQ(pool.S_GetObj("arrow", 0)->name(), "6");
    // A requested count of 0 still made three objects at this point, 6 to 8.
    EXPECT_EQ(made, 8);

    EXPECT_EQ(pool.ObjectPoolFather().name(), "SceneObject.ObjectPool.Father");
    pool.Clear();
    EXPECT_FALSE(Scene::find("SceneObject.ObjectPool.Father"));
}

TEST_F(UtilPool, MisuseIsLoggedAndChangesNothing) {
    const Pooled object = pool.S_GetObj("arrow");
    pool.S_SetToDeathList("arrow", nullptr);
    pool.d_ObjDestroyEvent = nullptr;
    // Without a destroy callback the return is refused, so the object stays in use and four of the
    // five remain idle.
    pool.S_SetToDeathList("arrow", object);
    pool.S_SetDeathMaxNumber("arrow", 1);
    pool.d_ObjCreateEvent = [](const std::string&) { return nullptr; };
    EXPECT_FALSE(pool.S_GetObj("bolt"));
    EXPECT_EQ(pool.deathDic.at("arrow").size(), 4);
    EXPECT_EQ(pool.useDic.at("arrow").size(), 1);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("value不能为null"), HasSubstr("不能为null hollin::SceneObject"),
                                          HasSubstr("d_ObjDestroyEvent"), "对象池创建物体==null bolt"));
}

TEST_F(UtilPool, RecordsThePeaksOfEachSceneHighestFirst) {
    const std::string file = scratchPath("user/OptimumObjNumberDat/A.txt");
    // A line holds the key, the peak and the limit. The two line endings differ to show that both
    // can be read.
    replaceFile(file, "<Bolt < 2 < 50\r\n<Arrow < 1 < 60\n");
    pool.SetScene("A");
    for (const char* key : {"Dart", "Dart", "Arrow", "Arrow", "Arrow"}) {
        pool.S_GetObj(key);
    }
    // Leaving a scene writes its file. Arrow rises from 1 to 3 and keeps its limit of 60, the
    // unused Bolt is kept, and the new Dart gets a limit of 200.
    pool.SetScene("B");
    EXPECT_EQ(readTextFile(file), "<Arrow < 3 < 60\n<Bolt < 2 < 50\n<Dart < 2 < 200\n");
    EXPECT_TRUE(pool.useMaxNumberDic.empty());

    replaceFile(file, "<Arrow < 3\n");
    // The line lacks its third field. Reading it directly throws, but the pool has to carry on
    // with the scene change.
    EXPECT_NO_THROW(pool.SetScene("A"));
    EXPECT_THROW(ObjectPool::C_OptimumObjNumberData("OptimumObjNumberDat").S_SetCurrentScene("A"), IndexError);
}

struct Missile : CS_Util::I_WeObjectPool<int> {
    void S_Init(const int& onlyId) override { key = onlyId; }

    int key = 0;
};

// A derived type that the pool never creates itself; it serves as the wrong type in the request
// below.
struct Rocket : Missile {};

TEST(UtilSelfCreatingPool, InitialisesItsObjectsAndRecordsNothingForTheWrongType) {
    C_WeObjectPool<int, Missile> pool;
    EXPECT_EQ(pool.S_GetObj(7, 2)->key, 7);
    // The idle object is a plain Missile, so the cast fails. The object must stay idle and not be
    // counted as in use.
    EXPECT_EQ(pool.S_GetObj<Rocket>(7), nullptr);
    EXPECT_EQ(pool.useDic.at(7).size(), 1);
    EXPECT_EQ(pool.deathDic.at(7).size(), 1);

    const auto stranger = std::make_shared<Rocket>();
    // The pool accepts an object it did not create. Returning it twice adds it once, as the idle
    // list is empty after a single request.
    pool.S_SetToDeathList(8, stranger);
    pool.S_SetToDeathList(8, stranger);
    EXPECT_EQ(pool.S_GetObj<Rocket>(8), stranger);
    EXPECT_TRUE(pool.deathDic.at(8).empty());
    EXPECT_EQ(pool.ObjectPoolFather().name(), "Missile.ObjectPool.Father");
}

}  // namespace
}  // namespace hollin::KX_Util
