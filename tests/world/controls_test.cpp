/*
 * Drives the touch, joystick and follow camera components through whole frames and checks what
 * they leave behind. Each test sets up the screen or the time step, builds its scene objects,
 * feeds input through InputFeed or calls the handlers directly, and runs a number of frames before
 * it looks. The input has to come before the frames, since the components react to it as they
 * update. One test talks to the touch manager from script, and another loads the components from a
 * prefab text instead of building them in code.
 */
#include "core/event_trigger_listener.h"
#include "engine/assets/template_loader.h"
#include "engine/host/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "support/script.h"
#include "world/controls/joystick_2d.h"
#include "world/controls/stick_movers.h"
#include "world/controls/third_camera.h"

namespace hollin {
namespace {

// Passes for values less than a thousandth apart by distance(), so rounding in the movement sums
// does not matter. The listener prints the actual value in the same form as the expected one.
MATCHER_P(IsNear, expected, toText(expected)) {
    *result_listener << toText(arg);
    return distance(arg, expected) < 1e-3f;
}

TEST(TouchManager, ATouchStaysWithTheHalfOnWhichItBegan) {
    // The managers are made while the screen is 200 wide, so the halves meet at x = 100. Widening
    // the screen to 400 further down does not move that line: a finger at 99 still begins in half
    // 1 and one at 100 in half 2.
    Screen::setSize(200, 100);
    Script script;
    script.run(R"(
        local touches = QuarlEngine.SceneObject.New("a"):AddComponent(TouchManager)
        second = QuarlEngine.SceneObject.New("b"):AddComponent(TouchManager)
        expect(TouchManager.Instance, touches)
        story = ""
        local function note(what)
            return function(half) story = story .. what .. half .. "@" .. TouchManager.GetPosition(half).x .. " " end
        end
        local dropped = note("dropped")
        touches:AddEvent(TouchEventType.Began, note("began"))
        touches:AddEvent(TouchEventType.Began, dropped)
        touches:RemoveEvent(TouchEventType.Began, dropped)
        touches.onTouchMoved, touches.onTouchEnded = note("moved"), note("ended")
    )");
    Screen::setSize(400, 100);
    InputFeed::pressFinger(0, {99, 5});
    InputFeed::pressFinger(1, {100, 5});
    runFrames(1);
    // 150 lies beyond the line, yet the move and the end are still reported for half 1, where this
    // finger began. After its release the left position reads 0 again, the right one keeps its
    // 100, and Empty still answers 150.
    InputFeed::moveFinger(0, {150, 5});
    runFrames(2);
    InputFeed::releaseFinger(0);
    runFrames(2);
    script.run(R"(
        expect(story, "began1@99 began2@100 moved1@150 ended1@150 ")
        expect(TouchManager.GetPosition(TouchDirType.Left).x, 0)
        expect(TouchManager.GetPosition(TouchDirType.Right).x, 100)
        expect(TouchManager.GetPosition(TouchDirType.Empty).x, 150)
        fails("destroyed", function() return second.name end)
        fails("TouchDirType", TouchManager.GetPosition, 3)
    )");
}

TEST(Joystick2D, DrivesAMoverUntilItIsLetGo) {
    Time::setStep(0.1);
    LogRecorder log;
    const Handle<SceneObject> pad = SceneObject::create("pad");
    const Handle<SceneObject> ring = pad->createChild("ring");
    const Handle<Joystick2D> stick = pad->addComponent<Joystick2D>();
    stick->mTrans = &pad->createChild("knob")->transform();
    const Handle<SceneObject> rig = SceneObject::create("rig");
    const Handle<MoveCtrl> mover = SceneObject::create("mover")->addComponent<MoveCtrl>();
    mover->_mjoystack = stick;
    mover->mapCamera = rig->createChild("camera")->addComponent<Camera>();

    const Handle<EventTriggerListener> pointer = pad->getComponent<EventTriggerListener>();
    InputFeed::setMouseButton(0, true);
    // A frame with the button held passes before the handlers are called by hand.
    runFrames(1);
    pointer->onDown(pad);
    // Half a unit is too short a drag to count, so the stick still points nowhere after a frame.
    pointer->onDrag(pad, {0.5f, 0});
    runFrames(1);
    EXPECT_EQ(stick->MovePosiNorm, Vector3());
    // A drag of 100 is cut to a length of 40. The mover then shifts the rig, which is the camera's
    // parent, and turns its own object.
    pointer->onDrag(pad, {100, 0});
    runFrames(1);
    EXPECT_THAT(stick->MovePosiNorm, IsNear(Vector3{40, 0, 0}));
    EXPECT_THAT(rig->transform().position(), IsNear(Vector3{4, 0, -6.6f}));
    EXPECT_THAT(mover->transform().eulerAngles(), IsNear(Vector3{0, 125, 0}));

    // Letting go hides the ring at once, without a frame in between. Only then can the keys show
    // that they drive the mover by themselves, which isUseKeboard confirms.
    pointer->onUp(pad);
    EXPECT_FALSE(ring->activeSelf());
    InputFeed::setKey(KeyCode::W, true);
    InputFeed::setKey(KeyCode::LeftArrow, true);
    runFrames(2);
    EXPECT_TRUE(mover->isUseKeboard);
    EXPECT_THAT(rig->transform().position(), IsNear(Vector3{0, 8, 0}));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(Joystick2D, LoadsWithEveryAuthoredSettingOfTheStickTheMoversAndTheCamera) {
    // All four components sit on one object, and each must take its values from the text.
    // mapBoxsize is given as 7 and as 8, so a value that reached the wrong mover would show.
    const Handle<SceneObject> rig = instantiate(*loadTemplate("rig.prefab", R"({"name": "Rig", "components": [
        { "type": "Joystick2D", "MoveMaxDistance": 30, "isDyna": false },
        { "type": "PlayerMoveMgr2", "speed": 0.5, "isStand": false, "mapBoxsize": 7, "startvalue": 0.5 },
        { "type": "MoveCtrl", "mapBoxsize": 8 },
        { "type": "ThirdCamera", "shakeTime": 0.3, "shakeIntensity": 4, "timer": 2, "rateX": 1 } ] })"));
    EXPECT_EQ(rig->getComponent<Joystick2D>()->MoveMaxDistance, 30);
    EXPECT_EQ(rig->getComponent<PlayerMoveMgr2>()->mapBoxsize, 7);
    EXPECT_EQ(rig->getComponent<MoveCtrl>()->mapBoxsize, 8);
    EXPECT_EQ(rig->getComponent<ThirdCamera>()->shakeIntensity, 4);
}

class FollowCamera : public testing::Test {
protected:
    // The camera member is initialised before this body runs, so its player can be set here. The
    // player stands at x = 10, which keeps a camera that ignores the player from passing by
    // chance.
    FollowCamera() {
        Time::setStep(0.02);
        camera->_MainPlayer = &SceneObject::create("player")->transform();
        camera->_MainPlayer->setPosition({10, 0, 0});
    }

    Vector3 position() const { return camera->transform().position(); }

    const Handle<ThirdCamera> camera = SceneObject::create("camera")->addComponent<ThirdCamera>();
};

TEST_F(FollowCamera, ZoomsAlongItsCurveAndNeverBelowTheMinimum) {
    // A strong pull inwards in a single frame has to stop at the least distance, 3.
    camera->slowActionValue = -20;
    runFrames(1);
    EXPECT_EQ(camera->_distanceToPlayer, 3);

    // With angles from 0 to 75 and a greatest distance of 8, the scroll brings the angle to 30.
    // The distance follows the square root of the angle's share: 3 + 5 * sqrt(30 / 75) is about
    // 6.16. Half of that (sin 30) plus 2.6 is the height, and sqrt(0.75) of it (cos 30) the way
    // back. The 200 frames make 4 seconds, in which the camera settles.
    camera->_angle = camera->slowActionValue = camera->_minAngle = 0;
    camera->_maxAngle = 75;
    camera->_maxDistance = 8;
    InputFeed::scroll({0, -2});
    runFrames(200);
    const float reach = 3 + 5 * std::sqrt(30.0f / 75);
    EXPECT_THAT(position(), IsNear(Vector3{10, reach / 2 + 2.6f, -reach * std::sqrt(0.75f)}));
    EXPECT_THAT(camera->transform().forward(), IsNear(normalized(Vector3{10, 0.1f, 0} - position())));

    camera->_flatAngle = 97;
    // Each call turns by 5 at most and stops at 90: 97 gives 92, then 90 instead of 87, and then
    // nothing more.
    for (const float expected : {92, 90, 90}) {
        camera->RotateBack();
        EXPECT_EQ(camera->_flatAngle, expected);
    }
}

TEST_F(FollowCamera, ShakesAboutWhereItStoodAndThenFollowsAgain) {
    camera->DoShake(6, 0.5f);
    camera->DoShake(9, 0);
    runFrames(23);
    EXPECT_FALSE(camera->shaking);
    const Vector3 before = position();
    runFrames(5);
    // The shaking flag is already down, but the camera still trembles about its old place: five
    // frames after the player has jumped 10 units it is less than 0.05 away from there. Ten frames
    // later it has caught up by exactly the player's shift.
    camera->_MainPlayer->setPosition({20, 0, 0});
    runFrames(5);
    EXPECT_THAT(distance(position(), before), testing::AllOf(testing::Gt(0), testing::Lt(0.05f)));
    runFrames(10);
    EXPECT_THAT(position(), IsNear(before + Vector3{10, 0, 0}));
}

}  // namespace
}  // namespace hollin
