/*
 * Starts the game client inside a test and checks how the script host and the main object behave
 * over their lives: cached functions, the list of loaded files, forwarded errors, resets and
 * start-up. Most tests build a Client, which brings up LuaScriptMgr and runs the given main
 * script. They then step frames by hand and look at the results through client.run or a
 * LogRecorder. The host and the main object are reached through statics, so a test takes them
 * after the client exists. The tests on resets and restarts also check what outlives the old
 * state.
 */
#include "binding/lua_machine.h"
#include "core/game_main.h"
#include "core/lua_script_mgr.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/template_loader.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/scene/scene.h"
#include "support/client.h"
#include "support/helpers.h"

namespace hollin {
namespace {

// The host keeps a looked-up function under its name until every lookup has been matched by a
// release.
TEST(ScriptHost, CountsTheReferencesToAFunction) {
    Client client({.mainScript = "A = { B = 1, f = function() return 1 end }"});
    LuaScriptMgr& host = *LuaScriptMgr::Instance;
    LogRecorder log;
    // A.B is the number 1 and X is nil, so neither can be entered as a table. Each lookup returns
    // an empty function and logs two errors, first for the table and then for the whole name.
    EXPECT_FALSE(host.GetLuaFunction("A.B.C"));
    EXPECT_FALSE(host.GetLuaFunction("X.B.C"));
    EXPECT_THAT(log.errors(), ElementsAre(" ERROR Push lua table A.B failed ", " ERROR Lua function not exists:A.B.C",
                                          " ERROR Push lua table X failed ", " ERROR Lua function not exists:X.B.C"));

    LuaFunction first = host.GetLuaFunction("A.f");
    // The script replaces A.f while the first reference is still held, so the second lookup
    // returns the held function, which gives 1. One release leaves that function callable. After
    // the second release a new lookup reads the table again and gets the function that returns 2.
    client.run("A.f = function() return 2 end");
    LuaFunction second = host.GetLuaFunction("A.f");
    LuaScriptMgr::SafeRelease(first);
    EXPECT_THAT(second(), ElementsAre(Any(1)));
    LuaScriptMgr::SafeRelease(second);
    EXPECT_THAT(host.GetLuaFunction("A.f")(), ElementsAre(Any(2)));
}

TEST(ScriptHost, SkipsTheFilesOfItsFileListUntilItIsEmptied) {
    shipScript("count.lua", "runs = (runs or 0) + 1");
    Client client;
    LuaScriptMgr& host = *LuaScriptMgr::Instance;
    EXPECT_THAT(host.fileList, IsEmpty());
    // The last column is the total after the step's DoFile, not the runs of that step. A listed
    // file leaves the total at 2 or 3, and both Clear and Start empty the list, so the next DoFile
    // counts again.
    const struct {
        const char* step;
        void (*before)(LuaScriptMgr&);
        int runs;
    } steps[] = {
        {"run", [](LuaScriptMgr&) {}, 1},
        {"run again", [](LuaScriptMgr&) {}, 2},
        {"listed", [](LuaScriptMgr& mgr) { mgr.fileList.insert("count.lua"); }, 2},
        {"cleared", [](LuaScriptMgr& mgr) { mgr.Clear(); }, 3},
        {"listed again", [](LuaScriptMgr& mgr) { mgr.fileList.insert("count.lua"); }, 3},
        {"started", [](LuaScriptMgr& mgr) { mgr.Start(); }, 4},
    };
    for (const auto& step : steps) {
        step.before(host);
        host.DoFile("count.lua");
        EXPECT_EQ(client.run("return runs"), Any(step.runs)) << step.step;
    }
}

TEST(ScriptHost, PassesOnAnUpdateErrorOncePerTextInARow) {
    // Level 0 keeps the position out of the error text. LuaError accepts one letter before the
    // line break, so any other text would make the handler itself fail.
    Client client({.mainScript = R"(
        reported = ""
        function LuaUpdate() if failure then error(failure, 0) end end
        function LuaLateUpdate() if lateFailure then error(lateFailure, 0) end end
        function LuaError(text) reported = reported .. text:match("^ScriptError: (%a)\n") end
    )"});
    LogRecorder log;
    // Each text is raised for 30 frames but reported once. The second A is reported again because
    // B came between, which gives ABA.
    for (const char* failure : {"A", "B", "A"}) {
        client.set("failure", failure);
        runFrames(30);
    }
    // An error of LuaLateUpdate goes to the log and not to LuaError. The update still fails with A
    // in this frame, but that text is the last one reported and is not repeated.
    client.set("lateFailure", "late");
    runFrames(1);
    EXPECT_EQ(client.run("return reported"), Any("ABA"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("late")));
}

TEST(ScriptHost, CapsTheTimeScaleAndSendsOnlyLaterPauses) {
    Client client;
    // This pause comes right after the start and must leave no event. Only the change made 300
    // frames later arrives, as 1230 with false.
    Application::setPaused(true);
    for (const auto& [asked, kept] : {std::pair(0.5f, 0.5f), std::pair(3.0f, 1.0f)}) {
        Time::setTimeScale(asked);
        runFrames(1);
        EXPECT_EQ(Time::timeScale(), kept);
    }
    runFrames(5 * 60);
    Application::setPaused(false);
    client.run("expect(#events, 1); expect(events[1][1], 1230); expect(events[1][2], false)");
}

TEST(ScriptHost, AHundredResetsFromTheUpdateLeakNothing) {
    // The main script runs again on every reset while its globals stay, so runs counts the starts
    // and limit keeps the value set by the test. With limit at 0 the first start causes no reset.
    Client client({.mainScript = R"(
        runs = (runs or 0) + 1
        function LuaUpdate()
            if runs < limit then
                LuaHelper.ClientReset()
                expect(UI_GameStart.instance, nil)
            end
        end
        limit = limit or 0
    )"});
    const auto resetUpTo = [&](int runs) {
        client.set("limit", runs);
        runFramesUntil([&] { return client.run("return runs") == Any(runs); });
        runFrames(2);
        // Values that scripts have dropped but that await collection would otherwise still be
        // counted as references.
        LuaScriptMgr::lua->collectGarbage();
        return LuaScriptMgr::lua->referenceCount();
    };
    LogRecorder log;
    // The first reset sets the baseline, so references made once do not count as a leak. Going
    // from 2 to 102 runs is then a hundred resets.
    const int references = resetUpTo(2);
    EXPECT_EQ(resetUpTo(102), references);
    EXPECT_THAT(log.errors(), IsEmpty());

    // A delegate made before the reset must still be callable after it, while the event sent after
    // the reset must not show up in events.
    client.run("survivor = LuaHelper.Action(function() called = true end); LuaHelper.ClientReset()");
    LuaScriptMgr::SendEventToLua({1});
    client.run("expect(#events, 0); survivor(); assert(called)");
}

TEST(ScriptHost, AScriptCannotPullTheMachineFromUnderItself) {
    Client client;
    // The weak pointer lets the test watch the machine without keeping it alive. The copied
    // function does not keep it alive either, and calling it once the machine is gone returns no
    // values.
    const std::weak_ptr<LuaMachine> old = LuaScriptMgr::lua;
    const LuaFunction orphan = LuaScriptMgr::LuaSendEvent;
    // Start2 replaces the machine while this chunk is still running on it, since frames(30) steps
    // the game from inside the script. The old machine may go only after the chunk has returned.
    client.run("GameMain.instance:StartCoroutine(GameMain.instance:Start2()); frames(30)");
    EXPECT_FALSE(old.expired());
    runFramesUntil([&] { return old.expired(); });
    EXPECT_THAT(orphan(1), IsEmpty());
}

TEST(GameMain, StopsWithoutTheAudioListener) {
    shipConfig("isRendlebaum=1");
    shipFile("../../Cache/first.txt", "installed");
    loadScene(GameMain::startScene);
    Log::removeHook(GameMain::LogCallback);
    // The listener goes after the scene is loaded but before the first frame, so start-up finds it
    // missing, logs one error and never creates the script host.
    destroyNow(Scene::find("AudioListener"));
    LogRecorder log;
    runFrames(30);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("AudioListener")));
    EXPECT_FALSE(LuaScriptMgr::Instance);
}

TEST(GameMain, KeepsItsSceneAndItsPanelsThroughASceneLoad) {
    Client client({.config = "screentype=0"});
    client.run(R"(
        main, panel = GameMain.instance, QuarlEngine.SceneObject.New("panel")
        expect(main:AddPanel("none", nil), false)
        expect(main:AddPanel("bag", panel), true)
        expect(panel.activeSelf, false)

        local userData = UserPrefs.New("user.data")
        userData:SetString("screentype", "1")
        userData:Save()
        main:SetScreenType()
        expect(main.canvasScaler.referenceResolution, Vector2.New(1080, 1920))
    )");
    // The main object, its cameras and the registered panel must outlive the change to an empty
    // scene. ClearManagerPanel afterwards must not destroy the panel.
    Scene::load("other", *loadTemplate("other.scene", "{}"));
    client.run(R"(
        assert(GameMain.uiRoot and GameMain.uiCamera and main.mainCamera and GameMain.audioListener)
        expect(main:GetObjByName("bag"), panel)
        main:ClearManagerPanel()
        expect(cs.IsNull(panel), false)
    )");
}

}  // namespace
}  // namespace hollin
