/*
 * Runs the tweeners from scripts, on a clock with steps of 0.125 s. The fixture's tween moves an
 * object from zero to one along x, so x() reads the eased factor directly. The tests cover the
 * easing curves, the wrapping of the factor, delay and finish, and the Begin functions that find
 * or add a tweener.
 */
#include "engine/host/clock.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

class Tweeners : public testing::Test {
protected:
    Tweeners() {
        // An eighth is exact in binary, so the factors can be compared without drift. The tween
        // starts disabled and moves only when a test plays or samples it.
        Time::setStep(0.125);
        runFrames(1);
        script.run(R"(
            Method, Style = GUITweener.Method, GUITweener.Style
            object = QuarlEngine.SceneObject.New()
            tween = object:AddComponent(GUITweenPosition)
            tween.enabled = false
            tween.to = Vector3.right
            function x() return object.transform.localPosition.x end
        )");
    }

    Script script;
};

TEST_F(Tweeners, EasingsMatchTheirFormulas) {
    // Linear clamps 1.5 to 1. EaseIn is 1 - sin(90° * (1 - f)), which at 0.25 gives 0.0761;
    // steeper curves square it, so 0.2929 at 0.5 becomes 0.0858. The BounceIn factors lie on
    // different arcs of the curve, and BounceOut is the curve mirrored: 1 - 0.9845 at 0.05.
    script.run(R"(
        for _, case in ipairs({
            { Method.Linear, false, 1.5, 1 },
            { Method.EaseIn, false, 0.25, 0.0761205 }, { Method.EaseIn, true, 0.5, 0.0857864 },
            { Method.EaseOut, false, 0.25, 0.3826834 }, { Method.EaseOut, true, 0.5, 0.9142136 },
            { Method.EaseInOut, false, 0.25, 0.0908451 }, { Method.EaseInOut, true, 0.25, 0.0165057 },
            { Method.EaseInOut, true, 0.75, 0.9834943 },
            { Method.BounceIn, false, 0.2, 0.3025 }, { Method.BounceIn, false, 0.5, 0.765625 },
            { Method.BounceIn, false, 0.8, 0.94 }, { Method.BounceOut, false, 0.05, 0.0154688 },
        }) do
            tween.method, tween.steeperCurves = case[1], case[2]
            tween:Sample(case[3], false)
            expect(x(), case[4])
        end
    )");
}

TEST_F(Tweeners, StylesWrapTheFactorTheirOwnWay) {
    // A duration of 0.25 means 4 per second, and Play moves one step at once, here 0.5. From 0.75,
    // Loop reaches 1.25 and wraps to 0.25, while PingPong turns back to 0.75 with its sign
    // changed. Going backward, Loop stops at 0 instead of wrapping. A new duration keeps the sign,
    // hence -2.
    script.run(R"(
        tween.duration = 0.25
        for _, case in ipairs({
            { Style.Loop, true, 0.75, 0.25, 4 }, { Style.PingPong, true, 0.75, 0.75, -4 },
            { Style.PingPong, false, 0.25, 0.25, 4 }, { Style.Loop, false, 0.25, 0, -4 },
        }) do
            tween.style, tween.tweenFactor = case[1], case[3]
            tween:Play(case[2])
            expect(x(), case[4])
            expect(tween.amountPerDelta, case[5])
            assert(tween.enabled)
        end
        tween.duration = 0.5
        expect(tween.amountPerDelta, -2)
    )");
}

TEST_F(Tweeners, OnceWaitsItsDelayInRealTimeAndThenFinishes) {
    // Time stands still for the game, so only real time can move the tween. Its delay takes 4
    // steps, and the 12 frames also cover the way to 1. The handler turns it round once, and it is
    // back at 0 within 9 frames. The inner tween ends inside that handler and is not reported, or
    // the count would grow by 100.
    script.run(R"(
        QuarlEngine.Time.timeScale = 0
        local finishes, inner = 0, QuarlEngine.SceneObject.New():AddComponent(GUITweenScale)
        inner.enabled, inner.duration = false, 0
        inner.onFinished:AddListener(function() finishes = finishes + 100 end)
        tween.onFinished:AddListener(function()
            finishes = finishes + 1
            expect(GUITweener.current, tween)
            inner:Play()
            if finishes == 1 then tween:Toggle() end
        end)
        tween.delay = 0.5
        tween:PlayForward()
        frames(3)
        expect(x(), 0)
        frames(9)
        expect(finishes .. tostring(tween.enabled) .. x(), "1true1")
        frames(9)
        expect(finishes .. tostring(tween.enabled) .. x(), "2false0")
    )");
}

TEST_F(Tweeners, BeginReusesGroupZeroAndFindsItsTarget) {
    // A duration of 0 puts the object at its goal at once and leaves the tween disabled. Moving
    // the tween to group 2 forces Begin to add another. A light faded to black is switched off.
    // The alpha goes to the image below the panel: one step in Begin and three frames make 4 *
    // 0.125, so half is left.
    script.run(R"(
        expect(GUITweenPosition.Begin(object, 0, Vector3.New(5, 0, 0), true), tween)
        expect(x() .. tostring(tween.enabled), "5false")
        tween.tweenGroup = 2
        assert(GUITweenPosition.Begin(object, 1, Vector3.zero) ~= tween)
        expect(GUITweenRotation.Begin(object, 1, Quaternion.Euler(0, 0, -90)).to.z, 270)
        expect(GUITweenColor.Begin(object, 1, Color.white).from, Color.black)

        local lamp = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.Light)
        GUITweenColor.Begin(lamp.sceneObject, 0, Color.black)
        expect(lamp.enabled, false)

        local panel = QuarlEngine.SceneObject.New("panel")
        local image = QuarlEngine.SceneObject.New("icon"):AddComponent(QuarlEngine.Image)
        image.transform:SetParent(panel.transform)
        image.color = Color.red
        GUITweenAlpha.Begin(panel, 1, 0)
        frames(3)
        expect(image.color, Color.New(1, 0, 0, 0.5))
        expect(GUITweener.GetHierarchy(image.sceneObject), [[panel\icon]])
    )");
}

}  // namespace
}  // namespace hollin
