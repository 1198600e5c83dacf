/*
 * Runs small scenes frame by frame and compares what happened with an exact list. Components and
 * routines write to the shared timeline, mostly through note, which puts the frame count before
 * the event, so a call in the wrong frame shows up like one in the wrong order. Tests set up their
 * objects in frame 0 and then call runFrames. The comparisons need a timeline without entries from
 * elsewhere and a frame count that starts at 0. The hierarchy and scene-loading tests look at the
 * objects themselves instead.
 */
#include "engine/scene/scene.h"

#include <thread>

#include "base/format.h"
#include "engine/assets/template_loader.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/main_thread.h"
#include "engine/scene/frame_loop.h"
#include "support/helpers.h"

namespace hollin {
namespace {

/// "frame event", in the order things happened.
std::vector<std::string> timeline;

void note(std::string_view event) {
    timeline.push_back(concat(Time::frameCount(), " ", event));
}

class Witness : public Component {
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFixedUpdate() override { note("fixed"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onPause(bool paused) override { note(concat("pause ", paused)); }
    void onQuit() override { note("quit"); }
};

// Tries to attach a child while its own object is being destroyed, which createChild has to
// refuse.
class ChildMaker : public Component {
    void onDestroy() override { sceneObject().createChild("late"); }
};

// Records the argument before judging the method, so a refused message still shows that it was
// delivered. Being off the main thread also counts as a refusal and would add a line to the log.
class Mailbox : public Component {
    bool onHostMessage(const std::string& method, const std::string& argument) override {
        timeline.push_back(argument);
        return method == "Known" && isMainThread();
    }
};

// The part before the first wait runs inside startRoutine, still in frame 0. The next-frame wait
// resumes between update and tweens, the end-of-frame wait after drawing.
Routine noteEachMoment() {
    note("routine begins");
    co_await nextFrame();
    note("routine");
    co_await endOfFrame();
    note("end of frame");
}

// Both parameters are taken by value, because the routine goes on after the caller's temporaries
// are gone.
Routine noteAfter(Wait wait, std::string event) {
    co_await wait;
    note(event);
}

Routine failAfterAFrame() {
    co_await nextFrame();
    throw Error("child failed");
}

Routine waitInEveryWay(Handle<Component> other) {
    co_await failAfterAFrame();
    note("after child");
    co_await seconds(0.3f);
    note("after seconds");
    co_await until([] { return Time::frameCount() >= 6; });
    note("after condition");
    co_await other->startRoutine(noteAfter(seconds(0), "other"));
    note("after other");
}

// Destroying the host does not cut off the running stretch; the routine is dropped at its next
// wait. The token is a parameter and lives as long as the routine does, so its use count tells
// whether the routine was freed.
Routine destroyOwnHost(Handle<Component> host, std::shared_ptr<int> token) {
    co_await nextFrame();
    destroyNow(&host->sceneObject());
    note(concat("runs on with ", *token));
    co_await nextFrame();
    note("never");
}

TEST(Lifecycle, CallsComeInTheOrderOfTheFrame) {
    Time::setStep(0.02);
    const Handle<SceneObject> object = SceneObject::create("a");
    // An inactive object holds back create and enable, so "added" comes first; activation then
    // makes both calls at once.
    object->setActive(false);
    const Handle<Witness> witness = object->addComponent<Witness>();
    note("added");
    object->setActive(true);
    witness->startRoutine(noteEachMoment());
    FrameLoop::at(Phase::Tweens).add([] { note("tweens"); });
    FrameLoop::at(Phase::Draw).add([] { note("draw"); });
    // Unlike destroyNow, this leaves the object alive for the whole next frame; disable and
    // destroy follow after the end of that frame.
    destroy(object);
    runFrames(1);

    EXPECT_THAT(timeline,
                ElementsAre("0 added", "0 create", "0 enable", "0 routine begins", "1 start", "1 fixed", "1 update",
                            "1 routine", "1 tweens", "1 late", "1 draw", "1 end of frame", "1 disable", "1 destroy"));
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->name(), NullError);
}

TEST(Lifecycle, AQuitIsNoPause) {
    SceneObject::create("a")->addComponent<Witness>()->setEnabled(false);
    // Forgets the calls made during setup. The component is already disabled, so shutting down
    // must add neither a disable nor a pause.
    timeline.clear();
    FrameLoop::shutDown();
    EXPECT_THAT(timeline, ElementsAre("0 quit", "0 destroy"));
}

TEST(Routines, WaitForWhatTheyAskAndOutliveAFailedChild) {
    Time::setStep(0.1);
    const LogRecorder log;
    Transform& host = SceneObject::create("a")->transform();
    host.startRoutine(waitInEveryWay(&host));
    runFrames(9);

    EXPECT_THAT(timeline,
                ElementsAre("1 after child", "4 after seconds", "6 after condition", "7 other", "8 after other"));
    EXPECT_THAT(log.errors(), ElementsAre("Error: child failed"));
}

TEST(Routines, EndWithTheirHostWhileTimedCallsSurviveDeactivation) {
    Time::setStep(0.1);
    Transform& doomed = SceneObject::create("doomed")->transform();
    const auto token = std::make_shared<int>(7);
    doomed.startRoutine(destroyOwnHost(&doomed, token));

    Transform& sleeper = SceneObject::create("sleeper")->transform();
    sleeper.startRoutine(noteAfter(nextFrame(), "never"));
    sleeper.callAfter(0.2f, [] { note("timed call"); });
    // Switching off ends the waiting routine for good, even though the object is active again
    // before the next frame. The timed call keeps running and comes at 0.2 seconds, in frame 2.
    sleeper.sceneObject().setActive(false);
    sleeper.sceneObject().setActive(true);
    runFrames(3);

    // Scaled time now stands still, so the wait of 0.1 seconds cannot end, while 0.2 real seconds
    // pass from frame 3 to frame 5.
    Time::setTimeScale(0);
    sleeper.startRoutine(noteAfter(seconds(0.1f), "never"));
    sleeper.startRoutine(noteAfter(realSeconds(0.2f), "real time"));
    runFrames(3);

    EXPECT_THAT(timeline, ElementsAre("1 runs on with 7", "2 timed call", "5 real time"));
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Hierarchy, ReparentingKeepsThePlaceAndRefusesLoops) {
    Transform& parent = SceneObject::create("parent")->transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    Transform& child = SceneObject::create("child")->transform();
    child.setPosition({12, 0, 0});

    // The child is 2 along x from the parent. Undoing the quarter turn about y makes that 2 along
    // z, and the parent's scale of 2 halves it to 1. The angle becomes 0 - 90, read as 270.
    child.setParent(&parent);
    EXPECT_LT(distance(child.localPosition(), {0, 0, 1}), 1e-5f);
    EXPECT_NEAR(child.localEulerAngles().y, 270, 1e-3f);
    EXPECT_EQ(child.localScale(), Vector3::one() / 2);
    parent.setPosition({});
    EXPECT_LT(distance(child.position(), {2, 0, 0}), 1e-5f);

    EXPECT_THROW(parent.setParent(&child), ArgumentError);
    Handle<SceneObject> deepest = &child.sceneObject();
    // Only the exception from the depth limit ends this loop.
    const auto nestWithoutEnd = [&] {
        while (true) {
            deepest = deepest->createChild("deep");
        }
    };
    EXPECT_THROW(nestWithoutEnd(), ArgumentError);

    // Neither a child that lies too deep nor one of a dying object is left behind as a root.
    const LogRecorder log;
    const Handle<SceneObject> doomed = SceneObject::create("doomed");
    doomed->addComponent<ChildMaker>();
    // The refusal is thrown inside onDestroy and must end up in the log, not in the caller of
    // destroyNow.
    destroyNow(doomed);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("cannot be the parent")));
    ASSERT_EQ(Scene::roots().size(), 1u);
    EXPECT_EQ(Scene::roots().front()->name(), "parent");
}

TEST(Hierarchy, ASceneLoadReplacesAllButTheKeptObjects) {
    const Handle<SceneObject> kept = SceneObject::create("kept");
    kept->keepAcrossScenes();
    const Handle<SceneObject> dropped = SceneObject::create("dropped");

    Scene::load("town",
                *loadTemplate("town.scene", R"({"children": [{"name": "Gate", "children": [{"name": "Lock"}]}]})"));

    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scene::name(), "town");
    EXPECT_TRUE(Scene::find("/Gate/Lock"));
    // A leading slash starts the path at the roots, so a nested object is not found by its name
    // alone.
    EXPECT_FALSE(Scene::find("/Lock"));
}

TEST(HostMessages, ThreadedPostsArriveInOrderOnTheMainThread) {
    SceneObject::create("Desk")->addComponent<Mailbox>();
    const LogRecorder log;
    std::thread([] {
        postHostMessage("Desk", "Known", "first");
        postHostMessage("Nobody", "Known", "lost");
        postHostMessage("Desk", "Unknown", "second");
    }).join();
    // The thread has finished, yet nothing has arrived: posts wait in a queue until a frame runs.
    EXPECT_THAT(timeline, IsEmpty());
    runFrames(1);

    EXPECT_THAT(timeline, ElementsAre("first", "second"));
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("Nobody"), HasSubstr("Unknown")));
}

}  // namespace
}  // namespace hollin
