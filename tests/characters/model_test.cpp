/*
 * Plays the shared template model frame by frame and compares the events, pixels and material
 * values that come out. Animator tests run as Lua against the listener, which records events as
 * text, while the petrify and shadow tests work on the components from C++. Time moves only with
 * frames, and drawing the screen plays one as well, so the number of calls decides each expected
 * value. In the fixture's tests a message in the log is a failure too.
 */
#include "../util/near.h"
#include "base/text.h"
#include "characters/character_shadow.h"
#include "characters/shihua_effect.h"
#include "engine/anim/animator.h"
#include "engine/host/clock.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "models.h"
#include "support/pixels.h"

namespace hollin {
namespace {

// With a step of an eighth of a second, a clip of half a second takes four frames at speed 1. The
// recorder exists before SetUp runs, so messages from loading the resources count as well.
class Model : public testing::Test {
protected:
    void SetUp() override {
        Time::setStep(1.0 / 8);
        addModelResources();
        script.run(modelListener);
    }
    void TearDown() override { EXPECT_THAT(log.messages(), IsEmpty()); }

    ListeningScript script;
    const LogRecorder log;
};

// A state moves on at the start of a frame and then advances. `a` enters Hit and stands at 0.125;
// its second frame reaches 0.25 and passes the event at 0.2, its third reaches 0.375 and passes
// the one at 0.3. `b` runs one frame behind, so the two sequences interleave and a shared clock or
// listener would show. Cast plays at speed 2, so it is over after two frames.
TEST_F(Model, TwoOnOneControllerEachGetTheirOwnEvents) {
    script.run(R"(
        local a, b = newModel("a"), newModel("b")
        frames(1)
        expect(heard(), "a:1110/0 b:1110/0")
        a:SetInteger("Hit", 1)
        frames(1)
        b:SetInteger("Hit", 1)
        frames(3)
        expect(heard(), "a:1110/5 a:1211/血,1 b:1110/5 a:1204 b:1211/血,1 b:1204")
        frames(1)
        expect(heard(), "a:1111/5 a:1110/0")
        expect(a:GetInteger("Hit"), 0)
        assert(b:GetCurrentAnimatorStateInfo(0):IsName("Hit"))

        a:SetInteger("Skill0", 1)
        a:SetInteger("Idle", 1)
        frames(4)
        expect(heard(), "a:1110/2 b:1111/5 b:1110/0 a:1111/2 a:1110/0")
        expect(a:GetInteger("Idle"), 0)

        local clipEvents = a:GetComponent(ReceiveAnimaEvent)
        clipEvents:AnimEffect("火,2")
        clipEvents:MoveSoundFromAni2()
        expect(heard(), "a:1211/火,2 a:1209")
    )");
}

// Speed 1 keeps Run from leaving for Idle. Seven frames reach 0.875, passing 0, 0.25, 0.5 and
// 0.75, so both events come twice. The disabled frames add nothing: at speed 4 the next frame goes
// from 0.875 to 1.375 and passes 1 and 1.25. Hiding the object, unlike disabling the animator,
// starts it over in Idle, and with Speed still at 1 it would go on to Run.
TEST_F(Model, ALoopRepeatsItsEventsInOrderAndIsHeldOrRestartedWithItsObject) {
    script.run(R"(
        local a = newModel("a")
        a:Play("Run")
        a:SetInteger("Speed", 1)
        frames(7)
        expect(heard(), "a:1110/1 a:1208 a:1209 a:1208 a:1209")
        a.enabled = false
        frames(3)
        a.enabled = true
        a.speed = 4
        frames(1)
        expect(heard(), "a:1208 a:1209")
        a.sceneObject:SetActive(false)
        a.sceneObject:SetActive(true)
        frames(2)
        expect(heard(), "a:1110/0")
    )");
}

// Each reaction is tried on entering, on a clip event and on leaving, with a fresh model each
// time. Speed 4 plays the whole clip in one frame, so after 1211 the event for 1204 is already
// due. `last` must still be the trigger, which means the animator stops at once when its model is
// destroyed, unbound or hidden by its own listener.
TEST_F(Model, AScriptMayDestroyOrRebindItFromAnyEvent) {
    script.run(R"(
        local reactions = {
            QuarlEngine.Object.DestroyImmediate,
            function(model) model:GetComponent(QuarlEngine.Animator).runtimeAnimatorController = nil end,
            function(model) model:SetActive(false) end,
        }
        for _, react in ipairs(reactions) do
            for _, trigger in ipairs({ 1110, 1211, 1111 }) do
                local animator, last = newModel("a"), nil
                animator:Play("Hit")
                animator.speed = 4
                function EventManager(id, model) last = id; if id == trigger then react(model) end end
                frames(3)
                expect(last, trigger)
            end
        end
    )");
}

TEST_F(Model, ItsSkinFollowsTheBonesThatAClipMoves) {
    addPixelCamera(40, 60);
    const Handle<SceneObject> model = place("model");
    model->transform().setPosition({20, 5, 0});
    EXPECT_EQ(countPixelsOtherThan(colors::black, drawnScreen(), {0, 0, 40, 60}), 4 * 20);

    model->getComponent<Animator>()->setInteger("Speed", 1);
    runFrames(1);
    const Picture screen = drawnScreen();
    // The frame run above and the one played by drawing make 0.25 seconds, half of the Run clip.
    // Arm is then half way from 20 to 40, so the bar is 30 tall and, standing at y 5, has its top
    // row at 34.
    EXPECT_EQ(countPixelsOtherThan(colors::black, screen, {0, 0, 40, 60}), 4 * 30);
    EXPECT_THAT(screen.at(18, 34), IsColor(colors::red));
    EXPECT_THAT(model->find("body")->getComponent<Renderer>()->bounds().size(), IsAt(4, 30, 0));
}

TEST_F(Model, TheDiagnosticReplacementsReachSkinsAndAnimators) {
    script.run(R"(
        local model, spared = newModel("a").sceneObject, newModel("3d_b").sceneObject
        for _, object in ipairs({ model, spared }) do
            AssetBundleManager.S_ReplaceMesh(object)
            AssetBundleManager.S_ReplaceEffect(object)
        end
        assert(spared.activeSelf and not model.activeSelf)
        expect(model.transform:Find("body"):GetComponent(QuarlEngine.SkinnedMeshRenderer).sharedMesh.name, "Cube")
    )");
}

TEST(ControllerFile, NamesWhatIsWrongWithIt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("states": [])", "at least one state"},
        {R"("states": [{"name": "A", "clip": "walk"}])", "the name of a clip"},
        {R"("states": [{"name": "A", "behaviours": ["Camera"]}])", "a state behaviour"},
        {R"("states": [{"name": "A", "transitions": [{"to": "B"}]}])", "the name of a state"},
        {R"("states": [{"name": "A"}], "anyState": [{"to": "A", "when": ["Run == 1"]}])", "a parameter"},
        {R"("states": [{"name": "A"}], "clips": [{"name": "a", "length": 0}])", "0 seconds long"},
        {R"("states": [{"name": "A"}], "clips": [{"name": "a", "length": 3.5e38}])",
         "/clips[0]/length is not a number"},
    };
    for (const auto& [members, error] : cases) {
        addResource("bad.controller", concat("{", members, "}"));
        EXPECT_THAT(errorOf([] { Resources::load("bad"); }), HasSubstr(error));
    }
    // The vertex hangs on bone 1, but the single bone in the list has index 0.
    addResource("bent.mesh", R"({"vertices": [[0,0,0]], "triangles": [], "bones": [{}], "weights": [[[1, 1]]]})");
    EXPECT_THAT(errorOf([] { Resources::load("bent"); }), HasSubstr("bent.mesh"));
}

TEST_F(Model, PetrifyEndsAtExactlyOneAndZeroAtAnyFrameRate) {
    const Handle<ShihuaEffect> stone = place("model")->getComponent<ShihuaEffect>();
    stone->time = 0.93f;
    runFrames(1);
    // A second is a little longer than the 0.93 set, and neither step divides it evenly. The last
    // step therefore overshoots, and exact equality with 1 and 0 holds only if the rate is
    // clamped.
    for (const int framesPerSecond : {60, 5}) {
        Time::setStep(1.0 / framesPerSecond);
        for (const bool isStone : {true, false}) {
            stone->setIsStone(isStone);
            EXPECT_EQ(stone->mModelAnim->enabled(), !isStone);
            runFrames(framesPerSecond);
            EXPECT_EQ(stone->bodyMat->getFloat("_Changing"), isStone ? 1 : 0);
            EXPECT_EQ(stone->weaponMat->getFloat("_Changing"), isStone ? 1 : 0);
        }
    }
}

TEST_F(Model, StoneCreepsDownTheBodyAndPassesOverTheWeapon) {
    addPixelCamera(10, 30);
    const Handle<ShihuaEffect> stone = place("model")->getComponent<ShihuaEffect>();
    // The effect has to start before the change, since a change made earlier shows at once instead
    // of creeping.
    runFrames(1);
    stone->setIsStone(true);
    runFrames(2);
    EXPECT_EQ(stone->weaponRate, 0);
    const Picture screen = drawnScreen();
    // Three frames turn 0.375 of a body 20 tall, so the edge is at 20 * 0.625 = 12.5. That is half
    // way through the weapon's range from 15 to 10. Row 11 is still below the edge and red, while
    // row 14 is above it and grey.
    EXPECT_FLOAT_EQ(stone->weaponRate, 0.5f);
    EXPECT_THAT(screen.at(1, 11), IsColor(colors::red));
    EXPECT_THAT(screen.at(1, 14), IsColor({102, 102, 102}));
}

TEST_F(Model, PetrifyBeforeTheStartShowsAtOnceAndNeedsNoParts) {
    const Handle<ShihuaEffect> early = place("model")->getComponent<ShihuaEffect>();
    early->setIsStone(true);
    const Handle<ShihuaEffect> bare = SceneObject::create()->addComponent<ShihuaEffect>();
    runFrames(1);
    EXPECT_EQ(early->bodyMat->getFloat("_Changing"), 1);
    bare->setIsStone(true);
    // Nine frames are 1.125 seconds, and both rates must reach 1 although this object has no body,
    // weapon or animator.
    runFrames(9);
    EXPECT_EQ(bare->rate + bare->weaponRate, 2);
}

// The stored flag sets the look alone. Only a call to `setIsStone` switches the animator off.
TEST_F(Model, AModelStoredAsStoneShowsItAndLeavesItsAnimatorOn) {
    const Handle<SceneObject> model = place("stone");
    const Handle<ShihuaEffect> stone = model->getComponent<ShihuaEffect>();
    EXPECT_TRUE(stone->isStone());
    EXPECT_TRUE(model->getComponent<Animator>()->enabled());
    runFrames(1);
    EXPECT_EQ(stone->bodyMat->getFloat("_Changing"), 1);
    EXPECT_EQ(stone->weaponMat->getFloat("_Changing"), 1);
    EXPECT_TRUE(model->getComponent<Animator>()->enabled());
}

TEST_F(Model, TheShadowFallsAlongTheLightOnceTheCameraRigExists) {
    const Handle<Camera> camera = addPixelCamera(40, 40);
    camera->backgroundColor = Color::white();
    camera->transform().setPosition({0, 50, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    const Handle<SceneObject> pillar = createPrimitive(PrimitiveType::Cube);
    pillar->transform().setLocalScale({4, 40, 4});
    const auto pbr = Material::withShader("Lwt/Main_Ch_PBR");
    pillar->getComponent<Renderer>()->setSharedMaterials({pbr, Material::meshDefault(), pbr});
    const Handle<CharacterShadow> shadow = pillar->addComponent<CharacterShadow>();
    runFrames(2);
    EXPECT_THAT(drawnScreen().at(30, 9), IsColor(colors::white));

    // The first and third slots were given the same material but end up with different queues, so
    // each slot has its own copy. `_index` counts only the slots with the character shader, which
    // makes the third slot 1 and not 2.
    const Renderer::Materials materials = pillar->getComponent<Renderer>()->materials();
    EXPECT_THAT((std::array{materials[0]->renderQueue(), materials[1]->renderQueue(), materials[2]->renderQueue()}),
                ElementsAre(2450, 2000, 2451));
    EXPECT_EQ(materials[2]->getInt("_index"), 1);
    pillar->getComponent<Renderer>()->setMaterials({materials[0]});

    SceneObject::create("CameraParent");
    runFrames(1);
    const Picture screen = drawnScreen();
    // Seen from above, the pillar stands in the middle of the picture, at 20, 20. The shadow falls
    // to the lower right of it, and the pixel on the opposite side stays white, which fixes the
    // direction.
    EXPECT_THAT(screen.at(28, 11), IsColor({153, 153, 153}));
    EXPECT_THAT(screen.at(11, 28), IsColor(colors::white));
}

TEST_F(Model, TwoShadowRefreshesInOneFrameMakeOneNewShadow) {
    const Handle<SceneObject> model = place("model");
    const Handle<CharacterShadow> old = model->addComponent<CharacterShadow>();
    script.set("model", model);
    script.run(
        "ShihuaEffect.S_InitShadow(model); ShihuaEffect.S_InitShadow(model.transform); ShihuaEffect.S_InitShadow(7)");
    // Taken after the refresh calls but before the frames that carry them out. Ids are handed out
    // in order, so `before + 1` means the surviving shadow was the first object made afterwards.
    const int before = SceneObject::create()->transform().instanceId();
    runFrames(3);
    EXPECT_FALSE(old);
    EXPECT_EQ(model->getComponent<CharacterShadow>()->instanceId(), before + 1);
    EXPECT_EQ(model->getComponent<CharacterShadow>()->mMatList.size(), 2u);
}

}  // namespace
}  // namespace hollin
