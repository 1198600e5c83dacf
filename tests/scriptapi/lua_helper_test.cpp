/*
 * Exercises script helpers that wrap native features: callbacks, coroutines, video, templates,
 * loading, hierarchy searches and HTTP. A script asserts what it can see by itself; where work
 * goes on over time, the C++ side runs frames until a global filled by the script has the expected
 * value. Globals outlive a run of the same Script, so functions defined in one run serve the next.
 */
#include "base/files.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/client.h"
#include "support/game_files.h"
#include "support/helpers.h"
#include "support/http_peer.h"
#include "support/main_object.h"
#include "support/pixels.h"
#include "support/programs.h"
#include "support/script.h"

namespace hollin {
namespace {

TEST(LuaHelper, AdaptersPassSelfAndThenTheirArguments) {
    addRoutineHost();
    Script script;
    // An adapter puts self before whatever it is called with. The count is checked apart from the
    // values, since a surplus nil would not show in the loop. CommonEventHandler passes no self,
    // and an Action without a function can still be called. Coroutines wait for a frame even with
    // a delay of 0. At sixty frames a second 0.49 s lies between frame 29 (0.483 s) and frame 30
    // (0.5 s). The second completion handler replaces the first, so "old" is not heard.
    script.run(R"(
        self, object = {}, QuarlEngine.SceneObject.New()
        function hear(...) heard = { count = select("#", ...), ... } end
        for name, arguments in pairs({
            Action = {}, ActionBool = { true }, ActionTouchDirType = { 2 }, ActionGameObject = { object },
            ActionGameObjectVector2 = { object, Vector2.New(1, 2) }, ActionTransformInt = { object.transform, 3 },
            ActionObject = { self }, ActionMsg = { 1, "tag", "a", "b", "c" }, QuarlAction = {},
            QuarlActionFloat = { 0.5 }, QuarlActionStringInt = { "run", 4 }, QuarlActionIntBool = { 5, true },
            QuarlActionInt = { 6 }, QuarlActionBool = { false }, QuarlActionString = { "text" },
            QuarlAction2Obj = { object }, ActionDragItem = { object.transform },
        }) do
            LuaHelper[name](self, hear)(unpack(arguments))
            expect(heard.count, #arguments + 1)
            for index, value in ipairs({ self, unpack(arguments) }) do expect(heard[index], value) end
        end
        LuaHelper.CommonEventHandler(hear)("sender", 1)
        expect(heard.count .. heard[1], "2sender")
        LuaHelper.Action(nil)()

        local calls = ""
        local function note(text) calls = calls .. text end
        LuaHelper.StartCoroutine2("late", 0.49, note)
        LuaHelper.StartCoroutine2("zero", 0, note)
        LuaHelper.StartCoroutine("next", note)
        local timer = TweenExt.CreateTimerTween(0.25)
        LuaHelper.TweeneronComplete(timer, function() note("old") end)
        LuaHelper.TweeneronComplete(timer, function() note("tween") end)
        expect(calls, "")
        frames(29)
        expect(calls, "zeronexttween")
        frames(1)
        expect(calls, "zeronexttweenlate")

        LuaHelper.SetOnMovieOver(object, hear)
    )");
}

TEST(LuaHelper, AdaptersAreFiredByNativeEvents) {
    Script script;
    // Assigning the slider's value raises its event, and the tween of zero length gets one frame
    // to complete. The table arrives as a map whose entries are read as fields.
    script.run(R"(
        heard = ""
        function hear(...) heard = heard .. table.concat({ ... }, ":") .. " " end
        local slider = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.Slider)
        slider.onValueChanged:AddListener(LuaHelper.QuarlActionFloat("slider", hear))
        slider.value = 0.5
        TweenExt.CreateTimerTween(0):OnComplete(LuaHelper.SwoopCallback(function(...) hear("tween", ...) end))
        frames(1)
        LuaHelper.QuarlActionDictionary("map", function(self, map) hear(self, map.hp) end)({ hp = 3 })
        expect(heard, "slider:0.5 tween map:3 ")
    )");
}

TEST(LuaHelper, AVideoRaisesItsTwoEvents) {
    Script script;
    // The script never sets targetCamera, yet expects the player to have this camera.
    script.set("camera", addPixelCamera(8, 8));
    script.set("url", "file://" + testsPath("engine/media/colors.mp4"));
    script.run(R"(
        local player = QuarlEngine.SceneObject.New():AddComponent(QuarlEngine.VideoPlayer)
        heard = ""
        for _, hook in ipairs({ "VideoloopPointReached", "SetOnMovieOver", "VideoPrepareCompleted" }) do
            LuaHelper[hook](player.sceneObject, function(...) heard = heard .. hook .. select("#", ...) end)
        end
        expect(player.targetCamera, camera)
        player.url = url
        player:Play()
    )");
    // The order is part of the check: the prepared event comes first though it was hooked last,
    // and the two handlers for the end run in the order they were added. The 0 after a name is its
    // number of arguments.
    runFramesUntil(
        [&] { return script.run("return heard") == "VideoPrepareCompleted0VideoloopPointReached0SetOnMovieOver0"; });
}

TEST(LuaHelper, InstantiatesATemplateAtItsParentsOriginWithItsScriptsOn) {
    const std::string resources = Application::facts().dataPath + "/Resources/";
    // Lines go in pairs, a name and then the path of its resource.
    replaceFile(resources + "filelist.txt", std::string_view("Row\nui/Row\nNote\nNote\n"));
    replaceFile(resources + "Note.txt", std::string_view("text"));
    // Position, scale and the disabled script are set to values that a copy made by name must not
    // keep.
    replaceFile(resources + "ui/Row.prefab", std::string_view(R"({ "name": "Row", "components": [
        { "type": "Transform", "localPosition": [1, 2, 3], "localScale": [2, 2, 2] },
        { "type": "CSLuaComponent", "enabled": false } ] })"));
    shipFile("notes.txt", "a\r\nb");
    // Instantiating by name switches on the template's scripts; handing over a loaded template
    // does not. Names are found in any case, "row" and "ROW" alike. Copies land at the parent's
    // origin, x = 5, with scale 1, or at the world's origin without a parent. A text resource
    // loads but gives no instance. A missing package still calls back, with no arguments, so a
    // caller is not left waiting.
    Client().run(R"(
        local parent = QuarlEngine.SceneObject.New()
        parent.transform.position = Vector3.New(5, 0, 0)
        local plain = LuaHelper.Instantiate(LuaHelper.Load("row"), parent)
        expect(plain:GetComponent(CSLuaComponent).enabled, false)
        local prepared = LuaHelper.Instantiate("ROW", parent)
        expect(prepared:GetComponent(CSLuaComponent).enabled, true)
        -- The cached template stays prepared, so later plain copies start enabled too.
        expect(LuaHelper.Instantiate(LuaHelper.Load("row"), parent):GetComponent(CSLuaComponent).enabled, true)
        for _, copy in ipairs({ plain, prepared }) do
            expect(copy.transform.position, Vector3.New(5, 0, 0))
            expect(copy.transform.localScale, Vector3.one)
        end
        local loose = LuaHelper.Instantiate("Row", nil).transform
        expect(loose.parent, nil)
        expect(loose.position, Vector3.zero)
        expect(loose.localScale, Vector3.one)
        assert(LuaHelper.Load("Note") and not LuaHelper.Instantiate("Note", parent))
        expect(LuaHelper.GetStreamingAssetsFileInfo("notes.txt") .. LuaHelper.GetStreamingAssetsFileInfo("none"), "a\nb")

        local count
        LuaHelper.LoadPackageFileAsync("none.unz", function(...) count = select("#", ...) end)
        while not count do frames(1) end
        expect(count, 0)
    )");
}

using HelperLoading = GameFiles;

TEST_F(HelperLoading, AnnouncesASoundOnceWhetherItIsAtHandOrNot) {
    Script script;
    script.set("path", testsPath("engine/media/tone.ogg"));
    script.run(R"(
        heard = {}
        function hear(failure, clip) table.insert(heard, failure == "" and clip) end
        expect(LuaHelper.getAudioClip(path, hear), nil)
    )");
    runFramesUntil([&] { return script.run("return #heard") == 1; });
    // Now the clip is at hand, so it is returned at once and also passed to the callback. The five
    // frames give a surplus announcement time to show up.
    script.run(R"(
        expect(LuaHelper.getAudioClip(path, hear), heard[1])
        frames(5)
        assert(#heard == 2 and heard[2] == heard[1])
    )");
}

TEST_F(HelperLoading, LoadsAScene) {
    // A new scene replaces the objects of the old one, so the main object has to be kept
    // explicitly to survive the load.
    GameMain::instance->sceneObject().keepAcrossScenes();
    startWith({{"Town", {}, {{"Town.scene", R"({ "children": [ { "name": "Well" } ] })"}}}});
    Script().run("LuaHelper.LoadMap('Town')");
    runFramesUntil([] { return static_cast<bool>(Scene::find("Well")); });
}

TEST(LuaHelper, SearchesAndSwitchesHierarchies) {
    // Searches go depth first below root and leave out root itself. FindObject adds a node once
    // per matching entry, so with "a" listed twice the two lower nodes give aaaa, then c. Names
    // passed to FindObjectRecursively are skipped with their branches: without b, the a below it
    // is gone too. showChildren reaches direct children, not deep. A CSUIBase counts as a
    // CSLuaComponent, so both calls return one component. ClearAllChildren shows its effect a
    // frame later, the immediate variant at once.
    Script().run(R"(
        local function add(name, parent)
            local node = QuarlEngine.SceneObject.New(name).transform
            node:SetParent(parent)
            return node
        end
        local function names(list)
            local text = ""
            for index = 0, list.Count - 1 do text = text .. list[index].name end
            return text
        end
        local root = add("a")
        local deep = add("a", add("b", add("a", root)))
        add("c", root)
        expect(names(LuaHelper.FindObject(root, { "a", "c", "a" })), "aaaac")
        expect(names(LuaHelper.FindObjectRecursively(root, nil)), "abac")
        expect(names(LuaHelper.FindObjectRecursively(root, { "b" })), "ac")
        expect(LuaHelper.FindObject(nil, {}), nil)

        LuaHelper.SetActiveRecursively(root.sceneObject, false)
        LuaHelper.showChildren(root, true)
        assert(root:GetChild(1).sceneObject.activeSelf and not deep.sceneObject.activeSelf)
        expect(LuaHelper.AddMissingComponent(root.sceneObject, CSUIBase),
            LuaHelper.AddMissingComponent(root.sceneObject, CSLuaComponent))

        local doomed = add("doomed")
        add("x", add("y", doomed))
        add("z", doomed)
        LuaHelper.ClearAllChildren(doomed.sceneObject)
        expect(doomed.childCount, 2)
        frames(1)
        expect(doomed.childCount, 0)
        LuaHelper.ClearAllChildrenImmediate(root.sceneObject)
        expect(root.childCount, 0)
    )");
}

TEST(LuaHelper, RequestsFallBackOnlyForAListener) {
    // A call gets addresses joined by commas and tries them in order until one answers. With true
    // in place of a function the second is not tried. The trailing comma adds an empty third
    // address, which fails without reaching the peer: three failures, two requests. If none
    // answers, the listener is not called.
    const struct {
        const char* call;
        std::vector<std::string> requested;
        int failures;
        const char* answer;
    } cases[] = {
        {"httpRequest(urls('/good', '/bad'), hear)", {"/good"}, 0, "[]body"},
        {"httpRequest2(urls('/bad?access_token=secret', '/good'), hear, 0.5)",
         {"/bad?access_token=secret", "/good"},
         1,
         "[]body"},
        {"httpRequest3(urls('/slow', '/good'), hear, 0, 1)", {"/slow", "/good"}, 1, "[]body"},
        {"httpRequest(urls('/bad', '/bad') .. ',', hear)", {"/bad", "/bad"}, 3, ""},
        {"httpRequest2(urls('/bad', '/good'), true, 0)", {"/bad"}, 1, ""},
    };
    addRoutineHost();
    HttpPeer peer;
    peer.serve("/good", "body");
    // This body never completes, so httpRequest3 reaches the second address only by giving up on
    // the first.
    peer.answer("/slow", {{.body = "never whole", .fault = "stall"}});
    Script script;
    script.set("base", peer.url(""));
    script.run(R"(
        function urls(first, second) return base .. first .. "," .. base .. second end
        function hear(failure, body) answer = "[" .. failure .. "]" .. body end
    )");
    for (const auto& c : cases) {
        // A new recorder for each case keeps the failures of one out of the count of the next.
        LogRecorder log;
        script.run(std::string("answer = ''; LuaHelper.") + c.call);
        runFramesUntil(
            [&] { return std::ssize(log.messages()) == c.failures && script.run("return answer") == c.answer; });
        EXPECT_EQ(peer.takeTargets(), c.requested) << c.call;
        // A failure is logged with its address, but the value of access_token must not appear
        // there.
        EXPECT_THAT(log.messages(), testing::Each(AllOf(HasSubstr("getHttp2 url="), Not(HasSubstr("secret")))));
    }

    script.run("posting = GameMain.instance:StartCoroutine(LuaHelper.httpPost(base .. '/form', 'a=1&b=2'))");
    runFramesUntil([&] { return script.run("return posting.isDone") == true; });
    // The loop has already taken the requests of its cases, so the first one left is the post.
    const HttpPeer::Request post = peer.takeRequests().at(0);
    EXPECT_EQ(post.method + post.target + post.body, "POST/forma=1&b=2");
}

}  // namespace
}  // namespace hollin
