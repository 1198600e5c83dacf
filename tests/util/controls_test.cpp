/*
 * Checks the control helpers frame by frame: counting texts, looping sprites, a pulsing button,
 * fitted fonts and the relay that turns pointer events into callbacks. Time-based tests set a
 * fixed step first, so a number of frames stands for a known time. The relay is tested twice, once
 * with real mouse input through a canvas and event system, and once by calling its handlers from a
 * script. Callbacks write to local lists, whose order is then compared.
 */
#include "engine/assets/template_loader.h"
#include "engine/host/clock.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/helpers.h"
#include "support/script.h"
#include "util/button_pulse.h"
#include "util/near.h"
#include "util/tools.h"
#include "util/ui_main_extend.h"
#include "util/ui_relay.h"

namespace hollin {
namespace {

// Puts the component on a new scene object of its own, so controls made this way share no parent
// and can be scaled, switched off or destroyed separately.
template <class T>
Handle<T> addControl() {
    return SceneObject::create()->addComponent<T>();
}

/// A text of size 20 that may overflow both ways, in a rectangle of that width.
Handle<Text> addText(float width, bool bestFit) {
    const Handle<Text> text = addControl<Text>();
    text->setText("Hollin 世界");
    text->setFontSize(20);
    // The batch refresh picks its texts by this flag; without it the font size stays at 20.
    text->setResizeTextForBestFit(bestFit);
    text->setHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->setVerticalOverflow(VerticalWrapMode::Overflow);
    text->rectTransform().setSizeDelta({width, 30});
    return text;
}

TEST(UtilControls, ATextCountsToItsEndInThirtyStepsUnlessItGoesFirst) {
    runFrames(1);
    const Handle<Text> text = addControl<Text>();
    bool ended = false;
    UI_Main_Extend::S_TextChange(*text, *C_Tools::mono(), 0, 100, [&] { ended = true; });
    // The first value is already shown when S_TextChange returns, so it is recorded before a frame
    // runs; the other 29 take one frame each.
    std::vector<std::string> shown = {text->text()};
    // The limit of 99 ends the loop even if the end callback never comes; the size check below
    // then stops the test before it indexes.
    while (!ended && shown.size() < 99) {
        runFrames(1);
        shown.push_back(text->text());
    }
    ASSERT_EQ(shown.size(), 30u);
    // Steps are 100 / 30 = 3.33 apart and rounded to the nearest whole number: 3.33 gives 3, 6.67
    // gives 7 and 96.67 gives 97.
    EXPECT_THAT((std::vector{shown[0], shown[1], shown[28], shown[29]}), ElementsAre("3", "7", "97", "100"));

    // A text that goes first, with the view that shows it, ends the count on the host that stays.
    ended = false;
    const Handle<Text> gone = addControl<Text>();
    UI_Main_Extend::S_TextChange(*gone, *C_Tools::mono(), 0, 100, [&] { ended = true; });
    const LogRecorder log;
    destroy(&gone->sceneObject());
    // Forty frames are more than the 29 a full count needs, so a count that was still going would
    // have called back by now.
    runFrames(40);
    EXPECT_FALSE(ended);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(UtilControls, SpritesTakeTurnsUntilTheLoopIsStopped) {
    Time::setStep(0.25);
    const Handle<Image> image = addControl<Image>();
    // Both sprites share one texture but are separate objects, so the comparison at the end can
    // tell them apart.
    const Array<std::shared_ptr<Sprite>> sprites = {Sprite::ofWhole(Texture2D::white()),
                                                    Sprite::ofWhole(Texture2D::white())};
    EXPECT_FALSE(UI_Main_Extend::S_循环播放表情(*image, nullptr, 2));
    std::vector<int> turns;
    const auto loop = UI_Main_Extend::S_循环播放表情(*image, sprites, 2);
    // Set before a frame has run, so the end of the first turn is not missed.
    loop->d_EndEvent = [&](int index) { turns.push_back(index); };
    runFrames(5);
    EXPECT_THAT(image->transform().localScale(), IsAt(1.6, 1.6, 1.6));
    runFrames(13);
    loop->S_停止事件();
    // Twelve frames at 0.25 are 3 seconds, time enough for a loop that had not stopped to report
    // more ends than the three expected.
    runFrames(12);
    EXPECT_THAT(turns, ElementsAre(0, 1, 0));
    // The last end reported is for index 0, yet the image already shows the sprite after it.
    EXPECT_EQ(image->sprite(), sprites[1]);
}

TEST(UtilControls, AButtonPulsesWhileItIsActive) {
    Time::setStep(0.5);
    const Handle<Button> button = addControl<Button>();
    C_按钮跳动::create(*button);
    std::vector<float> scales;
    for (const bool active : {true, true, true, false, true}) {
        button->sceneObject().setActive(active);
        runFrames(1);
        scales.push_back(button->transform().localScale().x);
    }
    // The pulse flips between 1.2 and 1 at each half-second frame. While inactive the button holds
    // its 1.2; when active again it starts over at 1.2, where a pulse that merely resumed would
    // have gone to 1.
    EXPECT_THAT(scales, ElementsAre(1.2f, 1, 1.2f, 1.2f, 1.2f));
}

TEST(UtilControls, BestFitTextsAreFittedToTheirWidth) {
    const Handle<Text> tight = addText(60, true);
    const Handle<Text> roomy = addText(900, true);
    const Handle<Text> hopeless = addText(-1, true);
    const Handle<Text> plain = addText(60, false);
    C_UIRelay_Tools::S_BatchRefreshTextSize();
    // Fitting has to use the width well, not just stay inside it: too small a font would fall
    // below 50.
    EXPECT_THAT(tight->preferredWidth(), testing::AllOf(testing::Ge(50), testing::Le(60)));
    // Growth ends at 40 although there is width to spare, and for a width of -1, which no size can
    // fit, shrinking ends at 1.
    EXPECT_EQ(roomy->fontSize(), 40);
    EXPECT_EQ(hopeless->fontSize(), 1);
    EXPECT_EQ(plain->fontSize(), 20);
}

TEST(UtilControls, ARelayReportsARightClickAfterTheTriggersEntries) {
    const Handle<SceneObject> screen = instantiate(*loadTemplate("screen.prefab", R"({"name": "Screen",
        "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"},
                       {"type": "EventSystem"}, {"type": "StandaloneInputModule"}],
        "children": [{"name": "Panel", "layer": "UI"}]})"));
    const Handle<SceneObject> panel = screen->find("Panel");
    // The pointer can only hit a graphic, so the bare panel needs an image before it receives
    // events.
    panel->addComponent<Image>();
    runFrames(1);
    const Handle<C_UIRelay> relay = C_UIRelay::S_Get(*panel, 1);
    // S_Get takes an object or its transform and adds a relay only if there is none yet. A
    // repeated call returns the same relay but overwrites its index, here 1 with 7.
    EXPECT_EQ(C_UIRelay::S_Get(panel->transform(), 7), relay);
    EXPECT_EQ(relay->index, 7);

    std::vector<std::string> heard;
    // The name is captured by value and the list by reference; auto&& lets one helper serve both
    // the relay's callbacks and the trigger entry, whose arguments differ.
    const auto note = [&](const char* name) { return [&heard, name](auto&&) { heard.push_back(name); }; };
    // An entry left at its default event type listens for clicks, which is why "entry" is heard
    // just before "click".
    relay->triggers.add(std::make_shared<EventTrigger::Entry>());
    relay->triggers[0]->callback.add(note("entry"));
    relay->d_into = note("into");
    relay->d_leave = note("leave");
    relay->d_PressRight = note("press right");
    relay->d_Lift = note("lift");
    relay->d_Click = note("click");
    relay->d_ClickLeft = note("click left");
    relay->d_ClickRight = note("click right");

    InputFeed::moveMouse({640, 360});
    InputFeed::setMouseButton(1, true);
    InputFeed::setMouseButton(1, false);
    runFrames(3);
    EXPECT_EQ(required(relay->o_PointerEventData).button, InputButton::Right);
    // An empty list accepts a hit on whatever layer. Otherwise the layer must be listed: the
    // panel's UI layer is 5, so {4, 5} matches and {4, 6} does not.
    EXPECT_TRUE(C_Tools::S_IsClickUI(Bytes::ofLength(0)));
    EXPECT_TRUE(C_Tools::S_IsClickUI({4, 5}));
    EXPECT_FALSE(C_Tools::S_IsClickUI({4, 6}));

    InputFeed::moveMouse({5, 5});
    runFrames(1);
    EXPECT_FALSE(C_Tools::S_IsClickUI(Bytes::ofLength(0)));
    // The general callback runs before the one for the button, and "click left" is missing because
    // the right button was used.
    EXPECT_THAT(heard, ElementsAre("into", "press right", "lift", "entry", "click", "click right", "leave"));
}

TEST(UtilControls, AScriptDrivesARelayAndHearsEachEventWithTheRelay) {
    Script script;
    // The callbacks capture the variable heard, not the table in it, so giving it a new table per
    // row clears the record without setting them again. A row names a handler, its event and the
    // callbacks expected in order: a right OnPointerDown must give "d_Press d_PressRight". The
    // handler must also keep the event it was given; names containing "Select" are checked against
    // o_BaseEventData, the others against o_PointerEventData.
    script.run(R"(
        local object = QuarlEngine.SceneObject.New("panel")
        relay = C_UIRelay.S_Get(object, 3)
        expect(C_UIRelay.S_Get(object.transform, 4), relay)
        expect(relay.index, 4)
        local heard = {}
        for name in ([[d_Click d_ClickLeft d_ClickRight d_ClickMiddle d_Press d_PressLeft d_PressRight d_PressMiddle
                       d_into d_leave d_Lift d_LiftLeft d_LiftRight d_LiftMiddle onSelect onUpdateSelect
                       d_DragBeginEvent d_DragEvent d_DragEndEvent]]):gmatch("%S+") do
            relay[name] = function(caller)
                expect(caller, relay)
                heard[#heard + 1] = name
            end
        end
        local function pointer(button)
            local event = QuarlEngine.PointerEventData.New()
            event.button = button
            return event
        end
        local left, right, middle = QuarlEngine.InputButton.Left, QuarlEngine.InputButton.Right,
                                    QuarlEngine.InputButton.Middle
        for _, row in ipairs({ { "OnPointerClick", pointer(left), "d_Click d_ClickLeft" },
                               { "OnPointerClick", pointer(right), "d_Click d_ClickRight" },
                               { "OnPointerClick", pointer(middle), "d_Click d_ClickMiddle" },
                               { "OnPointerDown", pointer(right), "d_Press d_PressRight" },
                               { "OnPointerDown", pointer(left), "d_Press d_PressLeft" },
                               { "OnPointerDown", pointer(middle), "d_Press d_PressMiddle" },
                               { "OnPointerUp", pointer(middle), "d_Lift d_LiftMiddle" },
                               { "OnPointerUp", pointer(left), "d_Lift d_LiftLeft" },
                               { "OnPointerUp", pointer(right), "d_Lift d_LiftRight" },
                               { "OnPointerEnter", pointer(left), "d_into" },
                               { "OnPointerExit", pointer(left), "d_leave" },
                               { "OnBeginDrag", pointer(left), "d_DragBeginEvent" },
                               { "OnDrag", pointer(left), "d_DragEvent" },
                               { "OnEndDrag", pointer(left), "d_DragEndEvent" },
                               { "OnSelect", QuarlEngine.BaseEventData.New(), "onSelect" },
                               { "OnUpdateSelected", QuarlEngine.BaseEventData.New(), "onUpdateSelect" } }) do
            local handler, event, callbacks = unpack(row)
            heard = {}
            relay[handler](relay, event)
            expect(handler .. ": " .. table.concat(heard, " "), handler .. ": " .. callbacks)
            local kept = handler:find("Select") and relay.o_BaseEventData or relay.o_PointerEventData
            assert(kept == event, handler)
        end

        -- A callback set back to nil is no longer called; the others still are.
        relay.d_Click = nil
        heard = {}
        relay:OnPointerClick(pointer(left))
        expect(table.concat(heard, " "), "d_ClickLeft")
    )");

    // A text made from C++ is found by the script's call too, and with width to spare it grows to
    // 40 just as in the direct call.
    const Handle<Text> text = addText(900, true);
    script.run("C_UIRelay_Tools.S_BatchRefreshTextSize()");
    EXPECT_EQ(text->fontSize(), 40);
}

}  // namespace
}  // namespace hollin
