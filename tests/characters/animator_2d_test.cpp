/*
 * Plays a small set of clips on a role and checks which clip is current, which image shows, what
 * the script hears and where the anchors stand. The fixture prepares a template, and addRole makes
 * a copy of it for a test, so changes to `data` or `model` have to come before addRole. Requests
 * go in through SetInteger, and frames are run by hand. Starts and ends come back in two ways: as
 * calls to the Lua function EventManager for mapped clips, and as calls to the listeners added
 * with SetAnimCallback.
 */
#include "characters/animator_2d.h"

#include "../util/near.h"
#include "characters/anim_2d_set_point.h"
#include "characters/animator_2d_editor_show.h"
#include "characters/receive_anim_2d_event.h"
#include "engine/host/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene.h"
#include "stage.h"
#include "support/pixels.h"
#include "support/screens.h"

namespace hollin {
namespace {

/// Frames last 1/16 s, and each clip shows one image, named by its index, for two of them.
class Animator2D : public testing::Test {
protected:
    void SetUp() override {
        // 1/16 is exact in binary, so adding up steps brings no rounding error and the frame
        // counts in the tests hold.
        Time::setStep(1.0 / 16);
        for (const char* child : {"anim2d", "HeadPoint", "Mask", "HitPoint", "EmissionPoint3"}) {
            model->createChild(child)->addComponent<MeshRenderer>();
        }
        const Handle<ReceiveAnim2dEvent> receiver = model->addComponent<ReceiveAnim2dEvent>();
        // Only these three clips are mapped to events; "hit" and "dead" are heard by listeners but
        // give no EventManager call.
        receiver->o_events = {
            {0, 0, "idle", AniType::Idle}, {0, 0, "run", AniType::Run}, {0, 0, "skill0", AniType::Skill}};
        receiver->o_namePoint = {0, 3};
        receiver->o_hitPoint = {1, 1};
        // This is added to o_hitPoint in direction 2: (1, 1) + (0.5, 0) gives (1.5, 1).
        receiver->o_hitPoints[2] = {0.5f, 0};
        receiver->o_skillPoints[2] = {4, 5};

        data = model->addComponent<C_Animator2D>()->o_animator;
        data->o_textureDic->set("sheet", solidTexture(colors::red));
        // A clip that names itself as its successor loops. "hit" and "dead" name none, so they end
        // and hold their last image.
        addClip("idle", 2)->o_nextAnimName = "idle";
        addClip("run", 4)->o_nextAnimName = "run";
        addClip("hit", 4)->o_isPlayback = true;
        const auto skill = addClip("skill0", 3);
        skill->o_nextAnimName = "idle";
        // Ordinary requests are ignored while this clip plays.
        skill->o_animIsBreak = false;
        addClip("dead", 1)->o_animBreakPriority = 1;
    }

    std::shared_ptr<AnimClip2D> addClip(const std::string& name, int frameCount) {
        std::vector<std::string> frames;
        for (int frame = 0; frame < frameCount; ++frame) {
            frames.push_back(toText(frame));
            // Clips share the images: "0" is set again by each clip, with the same value.
            data->o_spriteDataDic->set(frames.back(), {"sheet", frames.back(), {0, 0, 1, 1}});
        }
        const auto clip = std::make_shared<AnimClip2D>(name);
        // Eight images a second at 16 frames a second make two frames per image.
        clip->o_speed = 8;
        for (int direction = 0; direction < directionCount; ++direction) {
            clip->setFrames(direction, frames);
        }
        data->o_clip2Ds.add(clip);
        return clip;
    }

    /// The scripts know it as `role`, and `heard()` gives the clip calls since it was last asked.
    Handle<C_Animator2D> addRole() {
        // The copy starts "idle" before the listener is added, so the first thing heard is "-idle"
        // and not "+idle". A later call makes `role` and `heard` refer to the new copy.
        const Handle<C_Animator2D> animator = instantiate(*model)->getComponent<C_Animator2D>();
        script.set("role", animator);
        script.run(R"(
            local calls = {}
            role:SetAnimCallback(function(clip, state) calls[#calls + 1] = (state == 0 and "+" or "-") .. clip end)
            function heard() local text = table.concat(calls, " "); calls = {}; return text end
        )");
        return animator;
    }

    const Handle<SceneObject> model = SceneObject::createTemplate("Role");
    std::shared_ptr<C_Anim2DData> data;
    ListeningScript script;
    const LogRecorder log;
};

TEST_F(Animator2D, ARequestTimelineGivesTheSameEventsAtTheStartAndAfterLongPlay) {
    for (const int startTime : {0, 2000}) {
        // Reaching 2000 takes 32,000 steps. Only the clock moves here, with no role in the scene.
        while (Time::time() < startTime) {
            Time::beginFrame();
        }
        const Handle<C_Animator2D> role = addRole();
        // Each request follows the update of its frame. Skill0 starts on frame 3 and lasts 3
        // images of 2 frames, so it ends on frame 9 and "idle" follows; the requests on frames 6,
        // 7 and 8 are lost, not queued. In the expected text 1110 goes with a start and 1111 with
        // an end.
        script.run(R"(
            local lines, frame = {}, 0
            function EventManager(id, receiver, kind, is2d)
                assert(receiver == role:GetComponent(ReceiveAnim2dEvent) and is2d == true)
                lines[#lines + 1] = string.format("%d:%d/%d", frame, id, kind)
            end
            local requests = { [1] = "Run", [3] = "Skill0", [6] = "Run", [7] = "Hit", [8] = "Run", [12] = "Dead" }
            for next = 1, 20 do
                frame = next
                frames(1)
                if requests[frame] then role:SetInteger(requests[frame], 1) end
            end
            EventManager = nil
            expect(table.concat(lines, " "),
                "1:1111/0 1:1110/1 3:1111/1 3:1110/2 9:1111/2 9:1110/0 12:1111/0")
            expect(heard(), "-idle +run -run +skill0 -skill0 +idle -idle +dead -dead")
        )");
        destroyNow(&role->sceneObject());
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Animator2D, WithoutIdleTheFirstUpdateTakesTheDefaultClipUnannounced) {
    data->o_clip2Ds.removeAt(0);
    const struct {
        const char* defaultName;
        const char* current;
        const char* heardLater;
    } cases[] = {{"skill0", "skill0", "-skill0"}, {"fly", "run", "-run +run"}};
    // "fly" names no clip, so the first one left, "run", is taken instead.
    for (const auto& c : cases) {
        data->o_defAnimName = c.defaultName;
        const Handle<C_Animator2D> role = addRole();
        runFrames(1);
        ASSERT_TRUE(role->lastClip2D) << c.defaultName;
        EXPECT_EQ(role->lastClip2D->name(), c.current);
        EXPECT_EQ(role->spriteName, "1") << "the first update moves on from frame 0";
        // The first update already shows image 1, so "run" has 3 images of 2 frames left and wraps
        // on the seventh frame. "skill0" ends earlier, and its successor "idle" is gone, so no
        // start is heard.
        runFrames(6);
        EXPECT_EQ(script.run("return heard()").text(), c.heardLater) << c.defaultName;
        destroyNow(&role->sceneObject());
    }
    // The end of a mapped clip whose start went unheard gives back a speed that was never taken, which counts as 1.
    const std::string warning = "Role(Clone).....设置的播放速度无效......速度太小了......speed=0";
    EXPECT_THAT(log.messages(), ElementsAre(warning, warning));
}

TEST_F(Animator2D, TheRepeatFilterDropsAKeyThatIsHeldDown) {
    const Handle<C_Animator2D> role = addRole();
    // A value of 0 requests nothing, so "hit" is never heard. In the loop each Run comes 2 frames
    // after the one before and is dropped. A dropped request restarts the wait, or the second
    // pass, 4 frames after the accepted one, would get through. After 3 quiet frames Run is
    // accepted.
    script.run(R"(
        frames(1)
        role:SetInteger("Hit", 0)
        role:SetInteger("Run", 1)
        role.lastClip2D = nil
        for i = 1, 5 do frames(2); role:SetInteger("Run", 1) end
        expect(heard(), "-idle +run")
        frames(3)
        role:SetInteger("Run", 1)
        expect(heard(), "+run")
    )");
}

TEST_F(Animator2D, AReversedClipEndsOnItsFirstImageAndHoldsIt) {
    const Handle<C_Animator2D> role = addRole();
    runFrames(1);
    role->SetInteger("Hit", 1);
    std::string shown;
    for (int frame = 0; frame < 10; ++frame) {
        shown += *role->spriteName;
        runFrames(1);
    }
    EXPECT_EQ(shown, "3322110000");
    // A yaw of 90 would be direction 2, but a clip that has ended and is being held does not
    // follow the turn.
    role->o_2dAngles->setLocalEulerAngles({0, 90, 0});
    runFrames(5);
    EXPECT_EQ(role->last_directionType, 0);
    // "-hit" is heard once, at the natural end; the later request for Run does not end the clip a
    // second time.
    script.run(R"(role:SetInteger("Run", 1); expect(heard(), "-idle +hit -hit +run"))");
}

TEST_F(Animator2D, EachDirectionCoversItsEighthOfTheCircle) {
    const Handle<C_Animator2D> role = addRole();
    runFrames(1);
    // The direction is (yaw + 22.5) / 45 rounded down, modulo 8. So 22.5 gives 1, 337.5 gives 8
    // and wraps to 0, and -90 counts as 270 and gives 6.
    const std::pair<float, int> cases[] = {{22.4f, 0}, {22.5f, 1}, {180, 4}, {337.4f, 7}, {337.5f, 0}, {-90, 6}};
    for (const auto& [yaw, direction] : cases) {
        role->o_2dAngles->setLocalEulerAngles({0, yaw, 0});
        runFrames(1);
        EXPECT_EQ(role->last_directionType, direction) << yaw;
    }
    destroyNow(&role->sceneObject());
    // A destroyed role must leave neither its angle object in the scene nor an entry in the shared
    // list.
    runFrames(1);
    EXPECT_FALSE(Scene::find("o_2dAngles"));
    EXPECT_THAT(C_2dRoleMono::o_list, IsEmpty());
}

TEST_F(Animator2D, ASpeedSetForAMappedClipLastsUntilItEnds) {
    addRole();
    // Speed 2 halves the 6 frames of skill0 to 3. Its end event comes before the listeners hear of
    // the end, so the Run requested there puts "+run" ahead of "-skill0" and takes the place of
    // the successor "idle". The speed is back at 1 afterwards, and 0.005 is refused with a
    // message.
    script.run(R"(
        frames(1)
        role:SetInteger("Skill0", 1)
        role.speed = 2
        function EventManager(id, _, kind) if id == 1111 and kind == 2 then role:SetInteger("Run", 1) end end
        frames(3)
        expect(heard(), "-idle +skill0 +run -skill0")
        expect(role.lastClip2D.name, "run")
        expect(role.speed, 1)
        role.speed = 0.005
        expect(role.speed, 1)
    )");
    EXPECT_THAT(log.messages(), ElementsAre("Role(Clone).....设置的播放速度无效......速度太小了......speed=0.005"));
}

TEST_F(Animator2D, ListenersMayFailRequestOrDestroyWithoutStoppingTheOthers) {
    const std::string listeners[] = {
        "error('broken')",
        "QuarlEngine.Object.DestroyImmediate(own.sceneObject)",
        "if state == 0 then own:SetInteger(clip == 'run' and 'idle' or 'run', 1) end",
        "if state == 1 then own:SetInteger(clip == 'run' and 'idle' or 'run', 1) end",
    };
    for (const std::string& body : listeners) {
        addRole();
        // `own` keeps the role of this pass, since the next addRole gives `role` a new value.
        script.run("local own = role; own:SetAnimCallback(function(clip, state) " + body + " end)");
    }
    addRole();
    // "idle" lasts 4 frames, so 8 frames bring two loops with an end and a start each.
    script.run(R"(frames(8); expect(heard(), "-idle +idle -idle +idle"))");
    // The four errors match the four calls that the broken listener gets, so a failure does not
    // remove it.
    EXPECT_THAT(log.errors(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("回调错误..Message="))));
}

TEST_F(Animator2D, ARequestOutlastsWhatAListenerStartsOnHearingOfTheInterruption) {
    addRole();
    // SetAnimCallback adds a listener, so heard() goes on working. The request for Dead first ends
    // "run"; the listener answers with Idle, which starts at once and is then ended in turn,
    // because the request for Dead still goes through.
    script.run(R"(
        role:SetInteger("Run", 1)
        role:SetAnimCallback(function(clip, state) if state == 1 and clip == "run" then role:SetInteger("Idle", 1) end end)
        role:SetInteger("Dead", 1)
        expect(heard(), "-idle +run -run +idle -idle +dead")
    )");
}

TEST_F(Animator2D, AnchorsFollowTheClipAndTheDirection) {
    const Handle<C_Animator2D> role = addRole();
    const auto anchor = [&](const char* name) { return role->transform().find(name)->localPosition(); };
    runFrames(1);
    EXPECT_THAT(anchor("NamePoint"), IsAt(0, 3, 0));
    role->SetInteger("Hit", 1);
    // The request moves the anchor at once, while a turn needs a frame to take effect.
    EXPECT_THAT(anchor("HitPoint"), IsAt(1, 1, 0));
    role->o_2dAngles->setLocalEulerAngles({0, 90, 0});
    runFrames(1);
    EXPECT_THAT(anchor("HitPoint"), IsAt(1.5, 1, 0));

    // Without its anchor the skill logs the name and the place it wanted, here o_skillPoints[2],
    // as the role still faces direction 2.
    destroyNow(role->sceneObject().find("EmissionPoint3"));
    role->SetInteger("Skill0", 1);
    EXPECT_THAT(log.errors(), ElementsAre("没用找到模型....Role(Clone)....EmissionPoint3.....(4.00, 5.00)"));

    // After the anchor is moved away by hand, S_SetPosi puts it back where "hit" has it in the
    // current direction.
    script.run(R"(
        local receiver = role:GetComponent(ReceiveAnim2dEvent)
        assert(receiver.dic["skill0"] == AniType.Skill and receiver.dic["hit"] == nil)
        local anchors = receiver.o_setPoint
        assert(anchors.parent == receiver and anchors.childDic[C_Anim2DSetPoint.e_HitPoint] == role.transform:Find("HitPoint"))
        role.transform:Find("HitPoint").localPosition = Vector3.zero
        anchors:S_SetPosi(C_Anim2DSetPoint.a_hit)
        expect(role.transform:Find("HitPoint").localPosition, Vector3.New(1.5, 1, 0))
    )");
}

TEST_F(Animator2D, ThePreviewPlaysTheClickedClipAndMovesTheEditedAnchor) {
    addPixelCamera(300, 800);
    // Added to the template, so that the copy made by addRole has the preview too.
    model->addComponent<C_Animator2D_EditorShow>();
    const Handle<C_Animator2D> role = addRole();
    runFrames(1);
    // Any event sent during the preview would raise this error, and the empty log at the end rules
    // that out.
    script.run("function EventManager() error('an event in the preview') end");
    // The offsets count down from the top, 145 + 130 + 30 = 305, while the click counts from the
    // bottom, hence 495. "hit" is the third clip, two rows below the first.
    clickAt({100, 800 - (145 + 65 * 2 + 30)});
    EXPECT_EQ(role->currentAnimName, "hit");

    // These two fields are static and not tied to a role; the next frame has to move the marker
    // object to the given point.
    C_Anim2DSetPoint::o_showEditorPointName = "Mask";
    C_Anim2DSetPoint::o_showEditorPoint = {7, 8};
    runFrames(1);
    EXPECT_THAT(Scene::find("调整点")->transform().position(), IsAt(7, 8, 0));
    role->SetInteger("Run", 1);
    EXPECT_THAT(log.errors(), IsEmpty());
}

}  // namespace
}  // namespace hollin
