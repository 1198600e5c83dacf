/*
 * Drives the widgets as a user would: a test builds a screen, feeds pointer, touch, key or text
 * input, runs frames, and then checks the events, the widgets' state or the drawn pixels. Input
 * takes effect only as frames run, so the tap and type helpers run them as well. Positions count
 * from the lower left of the screen, except inside the immediate GUI, which counts from the top.
 * Several expectations depend on exact geometry, so moving a widget also means working out its
 * pointer positions again.
 */
#include "engine/assets/template_loader.h"
#include "engine/input/input.h"
#include "engine/scene/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "support/script.h"

namespace hollin {
namespace {

/// Writes each event that reaches a new image into `log`, after the image's name.
SceneObject& addWitness(SceneObject& parent, Rect place, std::string name, std::string& log) {
    using enum EventTriggerType;
    // An event of a kind that is not in this table leaves no trace in the log.
    const std::pair<EventTriggerType, const char*> kinds[] = {
        {PointerEnter, "enter"}, {PointerExit, "exit"}, {PointerDown, "down"}, {PointerUp, "up"},
        {PointerClick, "click"}, {BeginDrag, "begin"},  {Drag, "drag"},        {EndDrag, "end"},
        {Drop, "drop"},          {Submit, "submit"}};
    const Handle<EventTrigger> trigger = addWidget<Image, EventTrigger>(parent, place, name);
    for (const auto& [kind, word] : kinds) {
        const auto entry = std::make_shared<EventTrigger::Entry>();
        entry->eventID = kind;
        // The text is stored in the callback, but the log is held by reference and must outlive
        // the last event sent to the image.
        entry->callback.add([&log, line = name + "." + word + " "](auto) { log += line; });
        trigger->triggers.add(entry);
    }
    return trigger->sceneObject();
}

// Both changes are fed before a frame runs; two frames let the press and the release be seen
// apart.
void tap(KeyCode key) {
    InputFeed::setKey(key, true);
    InputFeed::setKey(key, false);
    runFrames(2);
}

void type(std::string text) {
    InputFeed::typeText(std::move(text));
    runFrames(1);
}

TEST(EventSystem, SendsPointerEventsInOrder) {
    std::string log;
    SceneObject& screen = addScreen();
    SceneObject& a = addWitness(screen, {10, 10, 80, 80}, "a", log);
    addWitness(a, {0, 0, 20, 20}, "in", log);
    // This image has no trigger of its own, so events that hit it go up to its parent "a". On the
    // screen it covers 60 to 80 both ways, which is where the drags below start.
    addWidget<Image>(a, {50, 50, 20, 20});
    addWitness(screen, {100, 10, 80, 80}, "b", log);

    // Entering is told to the child and then to its parent, while down, up and click stop at the
    // first object that handles them.
    clickAt({15, 15});
    EXPECT_EQ(std::exchange(log, {}), "in.enter a.enter in.down in.up in.click ");
    // A move of 5 is too short to begin a drag and still ends in a click. There is no "a.enter",
    // as the pointer was inside "a" already.
    dragPointer({65, 65}, {70, 65});
    EXPECT_EQ(std::exchange(log, {}), "in.exit a.down a.up a.click ");
    // A real drag replaces the click. The drop reaches the target under the pointer before the
    // dragged object hears of the end.
    dragPointer({65, 65}, {150, 50});
    EXPECT_EQ(std::exchange(log, {}), "a.down a.exit b.enter a.begin a.drag a.up b.drop a.end ");
    EXPECT_TRUE(EventSystem::current()->isPointerOverObject());

    // The finger has its own pointer state and can click "a" while the mouse still holds "b".
    // Cancelling gives "b" its up but no click.
    pressAt({150, 50});
    InputFeed::pressFinger(1, {50, 50});
    InputFeed::releaseFinger(1);
    runFrames(3);
    InputFeed::cancelAll();
    runFrames(1);
    EXPECT_EQ(log, "b.down a.enter a.down a.up a.click a.exit b.up ");
}

TEST(EventSystem, AsksFiltersAndSurvivesHandlersThatDestroyOrFail) {
    struct LeftHalfOnly : Component, RaycastFilter {
        bool IsRaycastLocationValid(Vector2 point, Camera*) override { return point.x < 50; }
    };
    std::string log;
    SceneObject& screen = addScreen();
    addWitness(screen, {1, 1, 100, 100}, "behind", log);
    const Handle<Button> button = addWidget<Image, LeftHalfOnly, Button>(screen, {1, 1, 100, 100});
    // The handler removes its own button and then throws, so the event system can rely neither on
    // the object nor on a normal return. The error must end up in the log and not escape from the
    // frame.
    button->onClick.add([&] {
        destroyNow(&button->sceneObject());
        throw Error("broken");
    });
    // The filter refuses x 70, so the click falls through to the image behind, although the button
    // lies on top.
    clickAt({70, 50});
    EXPECT_THAT(log, HasSubstr("behind.click"));

    const LogRecorder recorder;
    clickAt({30, 50});
    runFrames(1);
    EXPECT_FALSE(button);
    EXPECT_THAT(recorder.errors(), ElementsAre(HasSubstr("broken")));
}

TEST(Button, TintsNavigatesSubmitsAndObeysItsGroup) {
    SceneObject& screen = addScreen();
    std::string clicks;
    const Handle<Button> left = addWidget<Image, Button>(screen, {10, 10, 40, 40});
    const Handle<Button> right = addWidget<Image, Button>(screen, {100, 10, 40, 40});
    left->onClick.add([&] { clicks += 'l'; });
    right->onClick.add([&] { clicks += 'r'; });
    left->setColors({.pressedColor = colors::red.toColor()});

    pressAt({20, 20});
    // The tint fades in over time, and ten frames let it reach the full pressed colour.
    runFrames(10);
    EXPECT_THAT(drawnScreen().at(20, 20), IsColor(colors::red));
    // The release clicks the left button, which is also selected now. The arrow moves the
    // selection to the right one, and Return then counts as its click, giving "lr".
    releasePointer();
    tap(KeyCode::RightArrow);
    tap(KeyCode::Return);
    EXPECT_EQ(clicks, "lr");

    // Pressing one button and releasing over the other clicks neither.
    dragPointer({20, 20}, {110, 20});
    EventSystem::current()->sendNavigationEvents = false;
    tap(KeyCode::Return);
    // The group sits on the screen and so governs both buttons; the click is ignored and the
    // selection ends up empty.
    screen.addComponent<CanvasGroup>()->setInteractable(false);
    clickAt({110, 20});
    EXPECT_EQ(clicks, "lr");
    EXPECT_FALSE(EventSystem::current()->currentSelected());
}

TEST(Slider, LoadsFromATemplateAndFollowsThePointerForScripts) {
    const Handle<SceneObject> model = loadTemplate("volume.prefab", R"({"name": "volume", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 20]}, {"type": "Image"},
        {"type": "Slider", "value": 5, "maxValue": 10, "wholeNumbers": true, "fillRect": {"ref": "fill"},
         "colors": {"fadeDuration": 0}, "navigation": {"mode": "None"}}],
        "children": [{"name": "fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}]}]})");
    const Handle<Slider> slider = instantiate(*model, &addScreen().transform())->getComponent<Slider>();
    // The value 5 of 10 fills half of the 100 wide slider.
    EXPECT_EQ(slider->fillRect()->rect().width, 50);

    Script script;
    script.set("slider", sharedOf(*slider));
    script.run("seen = {}; slider.onValueChanged:AddListener(function(value) seen[#seen + 1] = value end)");
    // The slider reaches from x 50 to 150, so 71 stands for 2.1 and is rounded to 2. The far end
    // of the drag is held at the maximum of 10, and the arrow key then takes one whole step down
    // to 9.
    dragPointer({71, 100}, {400, 0});
    tap(KeyCode::LeftArrow);
    // Lowering the maximum pulls the value from 9 to 4 and notifies the listener. Zero divided by
    // zero is not a number and is taken as the minimum, 0.
    script.run("slider.maxValue = 4; slider.value = 0 / 0; expect(table.concat(seen, ' '), '2 10 9 4 0')");
}

TEST(EventSystem, ServesScriptsThatBuildAndQueryAScreen) {
    addScreen();
    Script script;
    // Lists count from 0 in scripts too, so [0] is the first hit. The object's centre is at (100,
    // 100), so the point (110, 90) is (10, -10) locally and the difference is 20.
    script.run(R"(
        local Q = QuarlEngine
        local object = Q.SceneObject.New("made")
        object.transform:SetParent(Q.SceneObject.Find("Canvas").transform, false)
        local image, button = object:AddComponent(Q.Image), object:AddComponent(Q.Button)
        image.type = Q.Image.Type.Filled
        local colors = button.colors
        colors.fadeDuration = 2
        button.colors = colors
        expect(button.colors.fadeDuration, 2)
        expect(Q.Object.Instantiate(image).type, Q.Image.Type.Filled)

        expect(Q.EventSystem.RaycastAll(Vector2.New(100, 100))[0].sceneObject, object)
        local ok, point = image.rectTransform:ScreenPointToLocalPoint(Vector2.New(110, 90), nil, nil)
        expect(point.x - point.y, 20)

        local entry = Q.EventTrigger.Entry.New()
        entry.callback:AddListener(function(event) clickedAt = event.position.x end)
        object:AddComponent(Q.EventTrigger).triggers:Add(entry)
    )");
    // The callback stores its result in a Lua global, which lasts until the next run of the same
    // script.
    clickAt({120, 100});
    script.run("expect(clickedAt, 120); expect(QuarlEngine.EventSystem.current.currentSelected.name, 'made')");
}

TEST(ScrollRect, TakesADragFromItsButtonsCoastsAndSpringsBack) {
    const Handle<ScrollRect> scroll = addWidget<ScrollRect>(addScreen(), {0, 0, 100, 100});
    const Handle<Button> content = addWidget<Image, Button>(scroll->sceneObject(), {0, -400, 100, 500});
    content->onClick.add([] { ADD_FAILURE() << "a drag is no click"; });
    scroll->content = &content->rectTransform();
    scroll->horizontal = false;
    // The content is 500 high in a view of 100, which leaves 400 to scroll. The normalized
    // position is 1 at the top, so this gives 0 there and 400 at the bottom.
    const auto scrolled = [&] { return 400 * (1 - scroll->normalizedPosition().y); };

    pressAt({50, 10});
    // This first move only begins the drag. Scrolling is measured from here, so going on from y 25
    // to 65 gives 40, and the sideways part is ignored.
    movePointer({50, 25});
    movePointer({70, 65});
    EXPECT_NEAR(scrolled(), 40, 0.01);
    EXPECT_EQ(scroll->content->offsetMin().x, 0);
    releasePointer();
    // No pointer is down any more; the content coasts on from 40 to beyond 50.
    runFrames(5);
    EXPECT_GT(scrolled(), 50);

    scroll->setNormalizedAlong(Axis::Vertical, 1);
    pressAt({50, 90});
    movePointer({50, 75});
    // The pull goes 60 past the top but is resisted, so the content follows by only about 25.
    // After the release it springs back to 0.
    movePointer({50, 15});
    EXPECT_NEAR(scrolled(), -25, 1);
    releasePointer();
    runFrames(120);
    EXPECT_NEAR(scrolled(), 0, 0.02);

    // This is far more than the content holds, so it stops at the bottom end.
    InputFeed::scroll({0, -100});
    runFrames(1);
    EXPECT_NEAR(scrolled(), 400, 0.02);
}

TEST(InputField, EditsAroundTheCaretAndEndsByReturnOrEscape) {
    // At font size 20 a Chinese character takes 20 units, so only three of them fit into the width
    // of 65.
    const Handle<InputField> field = addWidget<Image, InputField>(addScreen(), {10, 10, 65, 30});
    const Handle<Text> label = addWidget<Text>(field->sceneObject(), {0, 0, 65, 30});
    label->setFontSize(20);
    field->textComponent = label;
    std::vector<std::string> ended;
    field->onEndEdit.add([&](const std::string& text) { ended.push_back(text); });

    // The field has no focus yet, so this text is lost.
    type("x");
    clickAt({20, 20});
    type("一二三四五");
    EXPECT_EQ(label->text(), "三四五");
    // The visible text starts near x 10, so 32 is closest to the gap after the first visible
    // character. Backspace removes that one, the third of the whole text. Once editing ends, the
    // label shows the text from its start again.
    clickAt({32, 20});
    tap(KeyCode::Backspace);
    tap(KeyCode::Return);
    EXPECT_EQ(label->text(), "一二四");
    EXPECT_FALSE(field->isFocused());

    field->setContentType(InputField::ContentType::Password);
    clickAt({20, 20});
    // The new text replaces the four old characters, hence two stars and not six.
    type("ab");
    EXPECT_EQ(label->text(), "**");
    // Escape brings back the text from before the edit but still reports an end, so the same text
    // arrives twice.
    tap(KeyCode::Escape);
    EXPECT_THAT(ended, ElementsAre("一二四五", "一二四五"));
}

TEST(Dropdown, ListsItsOptionsOverOtherWidgetsUntilOneOrNoneIsChosen) {
    SceneObject& screen = addScreen();
    const Handle<Dropdown> dropdown = addWidget<Image, Dropdown>(screen, {0, 170, 100, 30});
    dropdown->captionText = addWidget<Text>(dropdown->sceneObject(), {0, 0, 100, 30});
    dropdown->addOptions({"east", "west", "north"});
    EXPECT_THAT(errorOf([&] { dropdown->show(); }), HasSubstr("holds no button"));

    SceneObject& list = addRect(dropdown->sceneObject(), {});
    list.setActive(false);
    dropdown->listTemplate = &RectTransform::of(list);
    // With its pivot at the top left, the list hangs down from the dropdown's lower edge at y 170.
    dropdown->listTemplate->setPivot({0, 1});
    dropdown->listTemplate->setSizeDelta({100, 150});
    dropdown->itemText =
        addWidget<Text>(addWidget<Image, Button>(list, {0, 0, 100, 20})->sceneObject(), {0, 0, 100, 20});
    // Added after the dropdown, this button would normally lie over it. It fails the test if a
    // click passes through the open list or beside it.
    addWidget<Image, Button>(screen, {0, 0, 200, 160})->onClick.add([] { ADD_FAILURE() << "the list covers this"; });
    std::vector<int> chosen;
    dropdown->onValueChanged.add([&](int index) { chosen.push_back(index); });

    // Rows are 20 high, so y 120 falls into the third one, from 130 to 110, which is "north" with
    // index 2. The second point is beside the list and closes it without a choice.
    for (Vector2 choice : {Vector2{50, 120}, Vector2{150, 50}}) {
        clickAt({50, 180});
        EXPECT_TRUE(dropdown->isExpanded());
        clickAt(choice);
        EXPECT_FALSE(dropdown->isExpanded());
    }
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(dropdown->captionText->text(), "north");
}

TEST(ImmediateGui, DrawsFromTheTopLeftAndAnswersThePointerAndKeys) {
    // The controls keep no values of their own: each call takes the present value and returns the
    // new one, so the fields carry the state from one call to the next.
    struct Panel : GuiComponent {
        void onGUI() override {
            GUI::color = {1, 0, 0, 1};
            clicks += GUI::button({0, 0, 100, 40}, "■", {30, Color::white(), TextAnchor::MiddleCenter});
            isOn = GUI::toggle({0, 50, 100, 40}, isOn, "灯光");
            text = GUI::textField({0, 100, 100, 40}, text);
            value = GUI::horizontalSlider({0, 150, 114, 40}, value, 0, 10);
        }

        int clicks = 0;
        bool isOn = false;
        std::string text = "1";
        float value = 0;
    };
    const Handle<Panel> panel = addScreen().addComponent<Panel>();
    EXPECT_THAT(drawnScreen().at(50, 180), IsColor(colors::red));
    clickAt({50, 180});
    // The press and the release hit different controls, so neither the button nor the toggle
    // reacts.
    dragPointer({50, 180}, {50, 130});
    clickAt({50, 130});
    clickAt({50, 80});
    type("2");
    // The slider keeps the pointer although it leaves the control and is released over the button.
    // Halfway along the width of 114 is 57, which gives 5. Pressing here also takes the focus from
    // the text field, so the "3" is not entered.
    dragPointer({10, 30}, {57, 199});
    type("3");
    EXPECT_EQ(panel->clicks, 1);
    EXPECT_TRUE(panel->isOn);
    EXPECT_EQ(panel->text, "12");
    EXPECT_FLOAT_EQ(panel->value, 5);
}

}  // namespace

}  // namespace hollin
