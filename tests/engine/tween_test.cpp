/*
 * Checks easing values, curves, loops and rotations, and how tweens behave when driven from a
 * script. A tween advances as runFrames steps the clock and passes its values to a callback or a
 * transform. Expected numbers come from the share of the duration that has passed, put through the
 * easing. Linear easing is set where the test is about something else, so that halfway in time is
 * halfway in value.
 */
#include "engine/anim/animation_curve.h"
#include "engine/anim/transform_tweens.h"
#include "engine/host/clock.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

TEST(Tween, TheNumberedEasesHaveTheirTextbookValues) {
    // Number 0 at 0.5 gives 1 - 0.5 * 0.5 = 0.75, and number 7 at 0.25 gives 2 * 0.25 * 0.25 =
    // 0.125. Number 30 appears twice because its two times fall on different bounces. Number 24 is
    // tried with 1 in place of the usual overshoot.
    const struct {
        int number;
        float t;
        float value;
    } cases[] = {
        {0, 0.5f, 0.75f},       {1, 0.3f, 0.3f},       {2, 0.5f, 0.29289f},   {7, 0.25f, 0.125f},
        {9, 0.5f, 0.875f},      {13, 0.75f, 0.96875f}, {14, 0.5f, 0.03125f},  {17, 0.5f, 0.03125f},
        {21, 0.5f, 0.86603f},   {24, 0.15f, 1.35355f}, {26, 0.5f, -0.08770f}, {27, 0.5f, 1.08770f},
        {28, 0.25f, -0.09968f}, {30, 0.5f, 0.765625f}, {30, 0.9f, 0.988125f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR((Easing{easeOf(c.number), c.number == 24 ? 1 : Easing::usualOvershoot}.at(c.t)), c.value, 1e-4)
            << c.number;
    }
    EXPECT_THAT(errorOf([] { easeOf(32); }), HasSubstr("32"));
}

TEST(Tween, ACurveFollowsItsKeysAndSlopes) {
    // The keys are out of order on purpose and must be sorted by time. Between 0 and 2 the
    // starting slope of 2 lifts the curve to 0.71875 at 0.5. The infinite slope holds the value 1
    // until time 3, and outside the keys the end values continue.
    const AnimationCurve curve({{2, 1, 0, INFINITY}, {0, 0, 0, 2}, {3, 5}});
    for (const auto& [time, value] : {std::pair{-1.f, 0.f}, {1.f, 1.f}, {0.5f, 0.71875f}, {2.5f, 1.f}, {9.f, 5.f}}) {
        EXPECT_FLOAT_EQ(curve.evaluate(time), value) << time;
    }
}

TEST(Tween, LoopsRunAfterTheDelayInTheirKind) {
    Time::setStep(0.25);
    runFrames(1);
    const struct {
        LoopType type;
        std::vector<float> values;
    } cases[] = {
        {LoopType::Restart, {0, 5, 10, 5, 10}},
        {LoopType::Yoyo, {0, 5, 10, 5, 0}},
        {LoopType::Incremental, {0, 5, 10, 15, 20}},
    };
    for (const auto& c : cases) {
        std::vector<float> values;
        std::string calls;
        const auto tween = Tween::ofFloat(0, 10, 0.5f, [&](float value) { values.push_back(value); });
        tween->setEase(Ease::Linear).setDelay(0.5f).setLoops(2, c.type);
        tween->onStepComplete([&] { calls += "step "; }).onComplete([&] { calls += "end"; });
        // The delay takes two frames and each loop two more, so six would do. The callbacks refer
        // to variables of this pass, so the tween has to finish before the pass ends.
        runFrames(9);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(calls, "step step end");
        EXPECT_FALSE(tween->isActive());
    }
}

// All start at 30 degrees. Fast takes the shorter way to 300, which is -90, and stands at -15 or
// 345 halfway. FastBeyond360 goes the full +270 and reaches 165. Adding 300 passes 180, except in
// Fast mode, where it shortens to -60 and passes 0.
TEST(Tween, RotationsTakeTheWayOfTheirMode) {
    const struct {
        decltype(&tweenRotation) start;
        RotateMode mode;
        float halfway;
    } cases[] = {
        {tweenRotation, RotateMode::Fast, 345},
        {tweenLocalRotation, RotateMode::FastBeyond360, 165},
        {tweenRotation, RotateMode::LocalAxisAdd, 180},
        {tweenRotationBy, RotateMode::Fast, 0},
        {tweenLocalRotationBy, RotateMode::FastBeyond360, 180},
    };
    for (const auto& c : cases) {
        Transform& transform = SceneObject::create()->transform();
        transform.setEulerAngles({0, 0, 30});
        c.start(transform, {0, 0, 300}, 1, c.mode)->setEase(Ease::Linear);
        runFrames(30);
        EXPECT_NEAR(deltaAngle(transform.eulerAngles().z, c.halfway), 0, 0.01) << c.halfway;
    }
}

TEST(Tween, ScriptsChainKillAndOutliveTweens) {
    const LogRecorder log;
    // Thirty frames are half a second. The default easing is then at 0.75, so x is 6 of 8, and
    // later the scale is 1 + 2 * 0.75 = 2.5. The curve's times 0 to 4 are stretched over the
    // tween's own duration. Destroying the object ends its tween without completing it, while
    // KillAll with true does complete.
    Script().run(R"(
        local Tween, Time = QuarlEngine.Tween, QuarlEngine.Time
        local object = QuarlEngine.SceneObject.New()
        local node, completed = object.transform, 0
        local function count() completed = completed + 1 end

        Tween.MoveY(node, 1, 0.5):SetEase(QuarlEngine.AnimationCurve.Linear(0, 0, 4, 1)):OnComplete(count)
        Tween.MoveX(node, 8, 1):OnComplete(function() Tween.Scale(node, 3, 1):OnComplete(count) end)
        frames(30)
        expect(node.position.x, 6)
        expect(node.position.y, 1)
        expect(completed, 1)

        Time.timeScale = 0
        Tween.Float(0, 1, 0.1, function() end):SetIgnoresTimeScale(true):OnComplete(count)
        frames(10)
        expect(node.position.x, 6)
        expect(completed, 2)

        Time.timeScale = 1
        frames(60)
        expect(node.localScale.x, 2.5)
        QuarlEngine.Object.Destroy(object)
        frames(60)
        expect(completed, 2)

        Tween.Float(0, 1, 9, function() end):SetId("fade"):OnComplete(count)
        expect(Tween.KillAll("fade", true), 1)
        expect(completed, 3)

        local failing = Tween.Float(0, 1, 9, function() error("broken") end)
        frames(3)
        expect(failing:IsActive(), false)
    )");
    // An error in the callback stops the tween, so three frames leave just one entry.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace hollin
