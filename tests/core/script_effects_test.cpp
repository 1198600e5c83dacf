/*
 * Runs tween, pointer and link helpers from script while C++ builds the screen and supplies the
 * pointer input. Script globals such as `heard` and `underline` carry the state from one run to
 * the next, so the runs within a test depend on their order.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/helpers.h"
#include "support/screens.h"
#include "support/script.h"
#include "ui/gui_button.h"

namespace hollin {
namespace {

TEST(TweenExt, TurnsAboutOneAxisAndOrbitsUntilTheNodeIsGone) {
    // At 60 frames a second, the delay of 0.25 and the turn of 0.5 take 45 frames, and one more is
    // run. The x and y angles end at 0, not at their former 10 and 20. The orbit has radius 2 and
    // takes 2 seconds: 150 frames make one and a quarter turns, from (3, 0, 0) to (1, 0, -2).
    Script().run(R"(
        local node = QuarlEngine.SceneObject.New().transform
        node.localEulerAngles = Vector3.New(10, 20, 0)
        local turn = TweenExt.LocalRotateZ(node, 90, 0.5, QuarlEngine.RotateMode.Fast)
        expect(TweenExt.SetDelay(TweenExt.SetEase(turn, QuarlEngine.Ease.Linear), 0.25), turn)
        frames(46)
        assert(Quaternion.Angle(node.localRotation, Quaternion.Euler(0, 0, 90)) < 0.1)

        node.position = Vector3.New(3, 0, 0)
        local orbit = TweenExt.DoAround(node, Vector3.New(1, 0, 0), Vector3.up, 2)
        frames(150)
        assert(Vector3.Distance(node.position, Vector3.New(1, 0, -2)) < 0.01)
        QuarlEngine.Object.DestroyImmediate(node.sceneObject)
        frames(1)
        expect(orbit:IsActive(), false)
    )");
}

TEST(EventTriggerListener, TellsADragInOrder) {
    Script script;
    script.set("pad", &addWidget<Image>(addScreen(), {0, 0, 200, 200})->sceneObject());
    LogRecorder log;
    script.run(R"(
        heard, listener = {}, EventTriggerListener.Get(pad)
        expect(EventTriggerListener.Get(pad), listener)
        expect(EventTriggerListener.Get(nil), nil)
        for name in ("onDown onBeginDrag onDrag onUp onUpDrag onDragOut onEndDrag"):gmatch("%S+") do
            listener[name] = function(object, detail)
                expect(object, pad)
                heard[#heard + 1] = name .. (name == "onDrag" and detail.x or "")
            end
        end
    )");
    runFrames(1);
    // A single move from x 20 to x 70 reaches onDrag as a step of 50, hence "onDrag50". Both
    // release events come before onDragOut and onEndDrag.
    dragPointer({20, 20}, {70, 20});
    script.run("expect(table.concat(heard, ' '), 'onDown onBeginDrag onDrag50 onUp onUpDrag onDragOut onEndDrag')");
    // This one error comes from the Get(nil) call in the script, which returns nil and does not
    // throw.
    EXPECT_THAT(log.errors(), ElementsAre("EventTriggerListener_go_is_NULL"));
}

TEST(Util, UnderlinesALinkAndRecoloursItWhileItIsPressed) {
    Script script;
    script.set("button", addWidget<Text, GUIButton>(addScreen(), {0, 0, 200, 50}));
    // The underline is a text object of its own with the link's width, and it carries no
    // GUIButton, so presses are handled by the link's button alone.
    script.run(R"(
        link = button:GetComponent(QuarlEngine.Text)
        link.text = "______"
        underline = Util.CreateLink(link, QuarlEngine.TextAnchor.UpperLeft, QuarlEngine.FontStyle.Normal)
        expect(underline.name .. underline.text, "Underline______")
        expect(underline:GetComponent(GUIButton), nil)
        expect(underline.transform.rect.width, 200)
        Util.TextGUIButtonClickEffect(button)
        frames(1)
    )");
    pressAt({10, 10});
    script.run("expect(underline.color, Color.New(1, 0, 0, 1))");
    releasePointer();
    // Releasing leaves the link with a blue part of 68 / 255, which is 0.26666668 as a float.
    script.run("expect(link.color.b, 0.26666668)");
}

}  // namespace
}  // namespace hollin
