/*
 * Drives toggles, dragged items, irregular hit areas, click helpers, child searches and frame
 * animations as a player or a script would. Pointer input goes through simulated presses and
 * moves, and the results are read from script events, the drawn picture or the components
 * themselves. addWidget puts all the listed components on one object and returns the last of them,
 * which is why the order of its template arguments matters. The drag tests share a fixture with
 * two screens and a client, while the others build what they need.
 */
#include "core/cs_lua_component.h"
#include "core/game_main.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/client.h"
#include "support/helpers.h"
#include "support/pixels.h"
#include "support/screens.h"
#include "support/script.h"
#include "ui/click_helpers.h"
#include "ui/drag_item.h"
#include "ui/extensions.h"
#include "ui/frame_animations.h"
#include "ui/gui_toggle.h"
#include "ui/gui_waiting.h"
#include "ui/irregular_image_raycast_filter.h"

namespace hollin {
namespace {

TEST(Toggles, AGroupReportsChangesInTheOrderOfItsMembers) {
    SceneObject& screen = addScreen();
    Script script;
    script.set("group", screen.addComponent<GUIToggleGroup>());
    script.set("a", addWidget<Image, GUIToggle>(screen, {0, 0, 50, 50}));
    script.set("b", addWidget<Image, GUIToggle>(screen, {50, 0, 50, 50}));
    script.set("label", addWidget<Text>(screen, {0, 100, 50, 50}));
    // Each listener notes the index or name with + or -, and heard() returns the notes and clears
    // them, so every expectation covers only what happened since the one before. Toggle a is
    // switched on before anyone listens. The label then has the group's red, hence no green.
    script.run(R"(
        local log = {}
        function heard() local all = table.concat(log, " "); log = {}; return all end
        local function listener(name) return function(on) log[#log + 1] = name .. (on and "+" or "-") end end
        group.SelectColor = Color.New(1, 0, 0, 1)
        a.mLabel, a.markImage = label, label
        a.group = group
        b.group = group
        a.isOn = true
        a.onValueChanged:AddListener(listener("a"))
        b.onValueChanged:AddListener(listener("b"))
        group.onValueChanged:AddListener(function(index, on) listener(index)(on) end)
        expect(label.color.g, 0)
    )");
    clickAt({75, 25});
    // The group reports before the toggle itself, and members follow in the order in which they
    // joined. Switching off the last one that is on merely reports it on again.
    // SetToggleIsOnByIndex switches a on without a word, so only b is heard going off, and index 2
    // is past the end and changes nothing. Disabling and enabling a moves it behind b, which makes
    // its index 1.
    script.run(R"(
        expect(heard(), "0- a- 1+ b+")
        expect(label.color.g, 1)
        b.isOn = false;                       expect(heard(), "1+ b+")
        group:SetToggleIsOnByIndex(0, true);  expect(heard(), "1- b-")
        group:SetToggleIsOnByIndexCall(2, true)
        group:SetAllTogglesOff();             expect(heard(), "0- a-")
        expect(group.allowSwitchOff, false)
        group.choiceType = GUIToggleGroup.ChoiceType.Multiple
        a.isOn = true; b.isOn = true;         expect(heard(), "0+ a+ 1+ b+")
        a.enabled = false; a.enabled = true
        a.isOn = false;                       expect(heard(), "1- a-")
        b.group = nil
        expect(group:GetToggleGroup().Length, 1)
        fails("..Toggle is not part of ToggleGroup..", group.NotifyToggleOn, group, b, true)
    )");
}

class Dragging : public testing::Test {
protected:
    void SetUp() override {
        Screen::setSize(1920, 1080);
        runFrames(1);
        item = addWidget<Image, DragItem>(addScriptedScreen("Bag"), {0, 0, 100, 100});
        SceneObject& shop = addScriptedScreen("Shop");
        // Both receivers cover the same rectangle, so a drop there could reach either; a test
        // expects one "drop" only.
        for (const char* name : {"first", "second"}) {
            addWidget<DragReceiver, CSLuaComponent>(shop, {400, 0, 100, 100}, name)->luaScript = name;
        }
        client.set("item", item);
        client.run("events = {}");
        runFrames(1);
    }

    static SceneObject& addScriptedScreen(const char* name) {
        return addWidget<CSUIBase>(GameMain::uiRoot()->sceneObject(), {0, 0, 1000, 1000}, name)->sceneObject();
    }

    std::string eventIds() {
        return client.run("local ids = '' for _, e in ipairs(events) do ids = ids .. e[1] .. ' ' end return ids")
            .text();
    }

    // The handler sends its event and then raises an error, which shows that the drag is still
    // finished after a failing script.
    Client client{
        {.config = "",
         .mainScript = "function LuaCompDragReceive(_, item) EventManager.SendEvent('drop', item) error('oops') end"}};
    Handle<DragItem> item;
};

TEST_F(Dragging, BetweenTwoScreensReachesTheFirstTargetOnly) {
    const LogRecorder log;
    dragPointer({50, 50}, {450, 60});
    EXPECT_EQ(eventIds(), "-102 drop -103 ");
    EXPECT_THAT(log.errors(), Contains(HasSubstr("oops")));
    // The item knows both screens by name, and the last event carries the place of release, x 450.
    // The -103 came although the handler had raised its error.
    client.run(R"(
        expect(events[2][2], item)
        expect(events[3][3].x, 450)
        expect(item.fromUIName .. item.toUIName, "BagShop")
        expect(item.startPos.x, 50)
        assert(item.hasReceiver)
    )");
}

TEST_F(Dragging, AnItemWhoseRectangleWasClearedTakesItsOwnAgain) {
    // Without a rectangle of its own the item must fall back on its transform when the drag
    // begins, or it could not be moved.
    client.run("item.thisRt = nil");
    dragPointer({50, 50}, {450, 60});
    EXPECT_EQ(eventIds(), "-102 drop -103 ");
    client.run("expect(item.thisRt, item.transform); expect(item.startPos.x, 50)");
}

TEST_F(Dragging, ASecondFingerAbandonsItSilently) {
    pressAt({50, 50});
    movePointer({200, 50});
    // The second finger goes down far from the item in the middle of the drag. The first pointer
    // is still released over the receivers, yet neither a drop nor a -103 may follow.
    InputFeed::pressFinger(1, {900, 900});
    movePointer({450, 50});
    InputFeed::releaseFinger(1);
    runFrames(2);
    releasePointer();
    EXPECT_EQ(eventIds(), "-102 ");
}

/// A white ring of 40 pixels, in a corner of a larger texture, with the same ring as its physics shape.
std::shared_ptr<Sprite> ringSprite() {
    const auto texture = solidTexture({0, 0, 0, 0}, 64, 64);
    for (int i = 0; i < 40 * 40; ++i) {
        // The remainder is the column and the quotient the row, measured from the middle at 19.5.
        // Pixel 810 is column 10 of row 20, about 9.5 away, and so white; pixel 819 is less than 1
        // away and lies in the hole.
        const float radius = length(Vector2{i % 40 - 19.5f, i / 40 - 19.5f});
        texture->setPixel(20 + i % 40, 10 + i / 40, Color::white().withAlpha(radius > 6 && radius < 19));
    }
    texture->apply();
    // The outer circle and the hole are polygons of 36 points, in pixels of the sprite's own
    // rectangle and not of the texture, so they leave out the offset of 20 and 10.
    std::vector<std::vector<Vector2>> circles(2);
    for (int step = 0; step < 36; ++step) {
        circles[0].push_back(GUIWaiting::calPosByCircleCenter(20, 20, 19, step * 10));
        circles[1].push_back(GUIWaiting::calPosByCircleCenter(20, 20, 6, step * 10));
    }
    // The rectangle starts away from the texture's corner, so a hit test that forgets the offset
    // fails. The border of 8 gives the sliced and tiled types something to work on.
    const auto sprite = Sprite::create(texture, {20, 10, 40, 40}, {0, 0}, 100, {8, 8, 8, 8});
    sprite->overridePhysicsShape(circles);
    return sprite;
}

TEST(IrregularHits, MatchTheDrawnShapeForEveryKindOfImage) {
    const auto image = addWidget<Image>(addScreen(120, 80), {0, 0, 120, 80});
    image->sceneObject().addComponent<IrregularImageRaycastFilter>();
    EXPECT_FALSE(image->isHitAt({30, 40}, nullptr)) << "without a sprite";
    image->setSprite(ringSprite());
    // The fill amount matters to the filled type only, which then shows a part of the ring.
    image->setFillAmount(0.6f);
    for (const Image::Type type : {Image::Type::Simple, Image::Type::Sliced, Image::Type::Tiled, Image::Type::Filled}) {
        image->setType(type);
        const Picture picture = drawnScreen();
        int hits = 0;
        for (int x = 2; x < 116; x += 3) {
            for (int y = 2; y < 76; y += 3) {
                // Near an edge, the pixels and the polygon may differ.
                const int lit = countPixelsOtherThan(colors::black, picture, {x - 2, y - 2, 5, 5});
                if (lit == 0 || lit == 25) {
                    hits += lit == 25;
                    ASSERT_EQ(image->isHitAt({x + 0.5f, y + 0.5f}, nullptr), lit == 25)
                        << int(type) << ": " << x << ", " << y;
                }
            }
        }
        // Guards against a pass in which no point was lit, and so nothing was compared.
        EXPECT_GT(hits, 100);
    }
}

TEST(IrregularHits, FallBackOnTheSpritesMesh) {
    const auto image = addWidget<Image>(addScreen(40, 40), {0, 0, 40, 40});
    const auto filter = image->sceneObject().addComponent<IrregularImageRaycastFilter>();
    image->setSprite(Sprite::ofWhole(solidTexture(colors::red, 4, 4)));
    EXPECT_TRUE(image->isHitAt({30, 30}, nullptr));
    // The image is ten times the size of the sprite, so (10, 10) is (1, 1) in the triangle and
    // (30, 30) is (3, 3), beyond the slanted edge from (0, 4) to (4, 0).
    image->sprite()->overrideGeometry({{0, 0}, {0, 4}, {4, 0}}, {0, 1, 2});
    EXPECT_TRUE(image->isHitAt({10, 10}, nullptr));
    EXPECT_FALSE(image->isHitAt({30, 30}, nullptr));
    // Without the filter the whole rectangle takes hits again.
    filter->setEnabled(false);
    EXPECT_TRUE(image->isHitAt({30, 30}, nullptr));

    // Drawing with the mesh must show the same triangle that the filter used.
    image->setUseSpriteMesh(true);
    const Picture picture = drawnScreen();
    EXPECT_THAT(picture.at(10, 10), IsColor(colors::red));
    EXPECT_THAT(picture.at(30, 30), IsColor(colors::black));
}

TEST(ClickHelpers, TheScalerRestoresWhatItShrankAndScalesItsOwnObjectWhenThePointerLeaves) {
    const auto scaler = addWidget<Image, UtilButtonScaler>(addScreen(), {0, 0, 50, 50});
    scaler->isChildScale = true;
    scaler->upScaleRate = 1.1f;
    const Transform& child = addRect(scaler->sceneObject(), {0, 0, 10, 10}).transform();
    const Transform& own = scaler->transform();
    pressAt({20, 20});
    EXPECT_EQ(child.localScale().x, 0.9f);
    releasePointer();
    EXPECT_EQ(child.localScale().x, 1);
    // On leaving, the child keeps its 0.9 and the scaler's own object grows to 1.1, as only a
    // release restores the child.
    pressAt({20, 20});
    movePointer({100, 100});
    EXPECT_EQ(child.localScale(), Vector3::one() * 0.9f);
    EXPECT_EQ(own.localScale(), Vector3::one() * 1.1f);
    // Lets go before the next widget is pressed, which needs a fresh press.
    releasePointer();

    // Without isChildScale the press shrinks the object itself, and leaving sets that same object
    // to the larger rate.
    const auto button = addWidget<Image, GUIButton, UtilButtonScaler>(addScreen(), {100, 100, 50, 50});
    button->upScaleRate = 1.2f;
    pressAt({120, 120});
    EXPECT_EQ(button->transform().localScale(), Vector3::one() * 0.9f);
    movePointer({300, 300});
    EXPECT_EQ(button->transform().localScale(), Vector3::one() * 1.2f);
}

TEST(ClickHelpers, TheScalerLeavesAButtonAsItIsWhenThePointerExitsInTheFrameItLetsGo) {
    const auto button = addWidget<Image, GUIButton, UtilButtonScaler>(addScreen(), {100, 100, 50, 50});
    button->upScaleRate = 1.2f;
    pressAt({120, 120});
    // Both changes are fed before the single frame runs, so the exit is handled with the button
    // already up. With a frame between them the scale would become 1.2, as in the test above.
    InputFeed::moveMouse({300, 300});
    InputFeed::setMouseButton(0, false);
    runFrames(1);
    EXPECT_EQ(button->transform().localScale(), Vector3::one() * 0.9f);
}

TEST(ClickHelpers, ClicksAreReportedAndOfferedInOrder) {
    SceneObject& screen = addScreen();
    Script script;
    // Both images fill the same rectangle, and the one added later lies on top.
    script.set("back", addWidget<Image>(screen, {0, 0, 50, 50}, "back"));
    addWidget<Image, GUIButton>(screen, {0, 0, 50, 50}, "front");
    script.run(R"(
        seen = ""
        back.sceneObject:AddComponent(UnitlClickBtn):RegisterEvent(function(o) seen = seen .. (o and o.name or "none") end)
    )");
    // The first click hits no image and is reported without an object. The second reports the
    // front image, although the listener sits on the back one.
    clickAt({100, 100});
    clickAt({20, 20});
    // Handlers are asked in the order they were added until one returns true. The error in the
    // first does not stop the second, and the third is not reached. Hits are listed from the top
    // down, so raising the back image's order swaps the two names.
    script.run(R"(
        expect(seen, "nonefront")
        expect(UnitlClickBtn.S_ClickUI(), false)
        UnitlClickBtn.S_ClickButtonEventAdd(function() error("skipped") end)
        UnitlClickBtn.S_ClickButtonEventAdd(function(hits) seen = hits[0].name .. hits[1].name; return true end)
        UnitlClickBtn.S_ClickButtonEventAdd(function() seen = "too far" end)
        assert(UnitlClickBtn.S_ClickUI())
        expect(seen, "frontback")
        back.sceneObject:AddComponent(UIDepth).Order = 5
        UnitlClickBtn.S_ClickUI()
        expect(seen, "backfront")
    )");
}

TEST(Extensions, SearchChildGoesOnlyAsDeepAsItMay) {
    const Handle<SceneObject> root = SceneObject::create("root");
    root->createChild("x")->createChild("y");
    root->createChild("a")->createChild("b")->createChild("c");
    const struct {
        const char* name;
        int depth;
        const char* found;  ///< Null for none.
    } cases[] = {
        {"a", 0, "a"}, {"b", 0, nullptr}, {"b", 1, "b"},   {"c", 1, nullptr},
        {"c", 2, "c"}, {"c", -1, "c"},    {"b/c", 1, "c"}, {"", -1, nullptr},
    };
    for (const auto& c : cases) {
        const Handle<Transform> found = Extensions::SearchChild(root->transform(), c.name, c.depth);
        EXPECT_EQ(found ? found->name() : "none", c.found ? c.found : "none") << c.name << " " << c.depth;
    }
}

TEST(FrameAnimations, PlayOnceOrLoopAndIgnoreAnEmptyList) {
    const LogRecorder log;
    const auto animation = addWidget<Image, ImageSpreteAnimtion>(addScreen(), {0, 0, 50, 50});
    SceneObject& object = animation->sceneObject();
    // With no sprites yet, the animation must not count as finished, which would switch the object
    // off.
    runFrames(10);
    EXPECT_TRUE(object.activeSelf());

    int ends = 0;
    const auto texture = solidTexture(colors::red);
    animation->sprites = {Sprite::ofWhole(texture), Sprite::ofWhole(texture), Sprite::ofWhole(texture)};
    // At 60 frames a second 0.095 s takes 5.7 frames, so each sprite stays for 6 and the three for
    // 18. After 17 frames the last one is still shown, and 2 more pass the end.
    animation->intervalTime = 0.095f;
    animation->d_playEndEvent = [&] { ++ends; };
    for (const bool loops : {false, true}) {
        animation->isLoop = loops;
        // Switching the object off and on starts the animation anew with the changed setting.
        object.setActive(false);
        object.setActive(true);
        runFrames(17);
        EXPECT_EQ(object.getComponent<Image>()->sprite(), animation->sprites[2]);
        runFrames(2);
        EXPECT_EQ(object.activeSelf(), loops);
        EXPECT_EQ(object.getComponent<Image>()->sprite(), animation->sprites[loops ? 0 : 2]);
        // The count stays at 1 in the second round, as a loop does not report its end.
        EXPECT_EQ(ends, 1);
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(FrameAnimations, StagesFollowEachOtherForEver) {
    const auto animation = SceneObject::create()->addComponent<GameObjAnimtion>();
    animation->stages.assign(2, {});
    for (int i : {0, 1}) {
        animation->stages[i].duration = i + 1;
        animation->stages[i].isUseLocalPosition = true;
        animation->stages[i].localPosition.x = 10 * (i + 1);
    }
    // The stages last 1 s and 2 s, or 60 and 120 frames. The later counts have one frame more for
    // the change of stage, and the third shows that the first stage returns.
    for (const auto& [frames, x] : {std::pair{60, 10}, {121, 20}, {61, 10}}) {
        runFrames(frames);
        EXPECT_NEAR(animation->transform().localPosition().x, x, 0.1);
    }
}

}  // namespace
}  // namespace hollin
