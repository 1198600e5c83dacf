/*
 * Tests components that pass their engine callbacks on to script functions. A small dispatcher
 * script plays the receiving side: it gives out an id on Awake, and the later calls bring that id
 * back. Each call is recorded as its kind plus the id, and takeCalls returns the record and
 * empties it. A reaction stored in `on` lets a test act from inside a callback. Most of the checks
 * run in script, and the log is examined afterwards.
 */
#include "core/cs_lua_component.h"
#include "core/lua_script_mgr.h"
#include "engine/assets/template_loader.h"
#include "engine/host/clock.h"
#include "engine/scene/clone.h"
#include "support/client.h"
#include "support/helpers.h"

namespace hollin {
namespace {

/// Ids count from 1, a type is named after its script, and `on` may hold a reaction to each kind of call.
constexpr const char* dispatchers = R"(
    Object, SceneObject = QuarlEngine.Object, QuarlEngine.SceneObject
    components, on = {}, {}
    local calls = {}
    function takeCalls() local text = table.concat(calls, " "); calls = {}; return text end
    local function record(kind, id, ...)
        calls[#calls + 1] = kind .. tostring(id)
        if on[kind] then on[kind](components[id], ...) end
    end
    function LuaCompAwake(path, tag, component, ...)
        local id = #components + 1
        components[id] = component
        record("Awake", id, tag, ...)
        return id, path
    end
    for _, kind in ipairs({ "Start", "OnEnable", "OnDisable", "OnDestroy" }) do
        _G["LuaComp" .. kind] = function(_, id) record(kind, id) end
    end
    function LuaCompCall(...) record("Call", ...) end
    function LuaCompDragReceive(...) record("Drop", ...) end
)";

// "ok" appears twice and "gone" has no value, which covers a repeated name and an empty reference.
// B is inactive, so a fresh copy wakes only the component on the root, which gets id 1.
constexpr std::string_view hud = R"({ "name": "Hud",
    "components": [ { "type": "Canvas" }, { "type": "CSUIBase", "luaScript": "ui/Hud", "luaTag": "top", "argObjs": [
        { "name": "ok", "value": { "ref": "A" } }, { "name": "ok", "value": { "ref": "B" } }, { "name": "gone" } ] } ],
    "children": [ { "name": "A" },
        { "name": "B", "active": false, "components": [ { "type": "CSLuaComponent", "luaScript": "ui/Row" } ] } ] })";

class ScriptComponents : public testing::Test {
protected:
    // The members exist before this body runs, so the client is ready to take the template as the
    // script global `hud`.
    ScriptComponents() { client.set("hud", loadTemplate("hud.prefab", hud)); }

    Client client{{.mainScript = dispatchers}};
    // Declared after the client, so it is constructed when the client already exists and destroyed
    // before the client is.
    LogRecorder log;
};

TEST_F(ScriptComponents, ForwardTheirLifeWithTheAuthoredArguments) {
    // Awake hands over the tag, the number of values that follow, and then the name and value
    // pairs: "top", 6, and three pairs make 8. The last value is nil, so the script counts with
    // select("#") and not with the length operator. References point to the children of the copy.
    // For the repeated name, the list keeps both values but `dic` keeps the first, a.
    client.run(R"(
        function on.Awake(component, ...) arguments = { count = select("#", ...), ... } end
        local view = Object.Instantiate(hud)
        local component, a, b = components[1], Util.Child(view, "A"), Util.Child(view, "B")
        expect(arguments.count, 8)
        for index, value in ipairs({ "top", 6, "ok", a, "ok", b, "gone" }) do expect(arguments[index], value) end
        expect(component.dic.ok, a)
        expect(component.luaScriptName, "Hud")
        expect(select("#", cs.GetLuaComponentArgs(component)), 8)
        expect(select(6, cs.GetLuaComponentArgs(component)), b)
        frames(1)
        expect(view:GetComponent(QuarlEngine.Canvas).overrideSorting, true)

        function on.Call(_, name, text) expect(name .. text, "openbag") end
        function on.Drop(_, ...) expect(select("#", ...), 2); expect(..., a.transform) end
        function on.OnDestroy(script) error(script.isDestroyed and script.luaArgs[1] == 1 and "last words") end
        component:callLuaFunction("open", "bag")
        component:DragReveive(a.transform)
        Object.DestroyImmediate(view)
        expect(takeCalls(), "Awake1 OnEnable1 Start1 Call1 Drop1 OnDisable1 OnDestroy1")
    )");
    // The second error is raised inside OnDestroy, and its text is "last words" only if the script
    // object is already marked destroyed and still holds its arguments. It ends in the log and
    // does not reach the caller of DestroyImmediate, so the script goes on to compare the whole
    // record of calls.
    EXPECT_THAT(log.errors(), ElementsAre(" ERROR 字段命名重复:Hud(Clone)->ok", HasSubstr("last words")));
}

// The same two arrays serve call after call, so a reference kept by a script shows the values of
// the latest call, not those of the call it was taken from.
TEST_F(ScriptComponents, ShareOneArrayForCallsAndOneForDrops) {
    // The outer call passes 1, "open" and nil; its reaction makes a nested call that refills the
    // array with 1, "inner" and "x". The outer values were already handed over by then, so both
    // calls are heard correctly and the array ends with the inner ones. A drop also passes three
    // values, the id, the transform and nil, and so wipes the text left in the last slot.
    client.run(R"(
        local args, drops = CSLuaComponent.callArgs, CSLuaComponent.dragArgs
        expect(args.Length .. " " .. drops.Length, "3 3")
        local view = Object.Instantiate(hud)
        local component, a = components[1], Util.Child(view, "A")
        local heard = {}
        -- A nested call fills the array again only after the outer call's values reached the script.
        function on.Call(script, name, text)
            heard[#heard + 1] = name .. tostring(text)
            if name == "open" then script:callLuaFunction("inner", "x") end
        end
        component:callLuaFunction("open", nil)
        expect(table.concat(heard, " "), "opennil innerx")
        expect(CSLuaComponent.callArgs, args)
        expect(args[0] .. args[1] .. args[2], "1innerx")

        drops[2] = "left over"
        function on.Drop(_, ...) heard = { count = select("#", ...), ... } end
        component:DragReveive(a.transform)
        expect(heard.count, 2)
        expect(heard[1], a.transform)
        expect(heard[2], nil)
        expect(drops[0], 1)
        expect(drops[1], a.transform)
        expect(drops[2], nil)
        expect(CSLuaComponent.dragArgs, drops)
    )");
}

TEST_F(ScriptComponents, BindLateWhenTheMainScriptHadNotRun) {
    // After Clear the copy made on the next line cannot reach its script functions, and
    // AddLuaComponent reports id 0. `view` is a script global because the later run needs it.
    LuaScriptMgr::Instance->Clear();
    client.run("view = Object.Instantiate(hud); expect(cs.AddLuaComponent(SceneObject.New(), 'a'), 0)");
    LuaScriptMgr::Instance->OnBundleLoaded();
    // The order of these lookups matters. GetCsComponent and GetLuaComponentInChildren find
    // nothing while the component is unbound; GetLuaComponent binds it and returns id 1, after
    // which GetCsComponent finds it too. Paths match by prefix, so "ui/H" finds "ui/Hud". The
    // plural search also reaches the inactive B, which gets id 2. A path without a match returns
    // no value at all, not nil.
    client.run(R"(
        expect(cs.GetCsComponent(view, "ui"), nil)
        expect(cs.GetLuaComponentInChildren(view, ""), nil)
        expect(cs.GetLuaComponent(view, "ui/H"), 1)
        expect(cs.GetCsComponent(view, "ui"), components[1])
        expect(table.concat({ cs.GetLuaComponentsInChildren(view, "ui/") }, ","), "1,2")
        expect(select("#", cs.GetLuaComponent(view, "net")), 0)
        fails("", cs.GetLuaComponent, nil, "")
    )");
    // The repeated name is the only error: creating components while the script functions were
    // unavailable logs none.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("字段命名重复")));
}

TEST_F(ScriptComponents, AddingReplacesTheFirstOfTheSamePath) {
    // Dots and slashes in a path mean the same, so the third call replaces the first component and
    // ids 2 and 3 remain after a frame. An error in Awake reaches the caller of AddLuaComponent.
    // The record is emptied before the last lookup, so the empty text at the end proves that
    // looking up the broken component does not run its Awake again.
    client.run(R"(
        local object = SceneObject.New()
        object:SetActive(false)
        for _, path in ipairs({ "ui.Bag", "ui/Shop", "ui/Bag" }) do cs.AddLuaComponent(object, path) end
        frames(1)
        expect(table.concat({ cs.GetLuaComponents(object, "ui") }, ","), "2,3")
        expect(CSLuaComponent.PreLuaScript, nil)

        function on.Awake() error("broken script") end
        fails("broken script", cs.AddLuaComponent, object, "ui/Broken")
        takeCalls()
        expect(cs.GetLuaComponent(object, "ui/Broken"), nil)
        expect(takeCalls(), "")
    )");
}

// Five callbacks times five deeds make 25 cases, each on a fresh object. Ids keep counting through
// all of them, as `components` is not reset.
TEST_F(ScriptComponents, MayBeCreatedToggledAndDestroyedFromTheirOwnCallbacks) {
    // A reaction removes itself before it acts, or a deed that causes the same callback would
    // repeat without end; the nil check then proves that the callback did come. Two frames leave
    // time for Start, and the frame after Destroy for the closing calls. The space after each id
    // keeps "Start1" from matching "Start12". Enabling and disabling must balance, except when the
    // deed ran in Awake.
    client.run(R"(
        local deeds = {
            function(component) Object.DestroyImmediate(component) end,
            function(component) Object.DestroyImmediate(component.sceneObject) end,
            function(component) component.sceneObject:SetActive(false); component.sceneObject:SetActive(true) end,
            function(component) component.enabled = false end,
            function(component) cs.AddLuaComponent(component.sceneObject, "inner") end,
        }
        for _, kind in ipairs({ "Awake", "OnEnable", "Start", "OnDisable", "OnDestroy" }) do
            for _, deed in ipairs(deeds) do
                on[kind] = function(component) on[kind] = nil; pcall(deed, component) end
                local object = SceneObject.New()
                cs.AddLuaComponent(object, "outer")
                frames(2)
                Object.Destroy(object)
                frames(1)
                expect(on[kind], nil)

                local calls = takeCalls() .. " "
                for id in calls:gmatch('Awake(%d+)') do
                    local function count(what) return select(2, calls:gsub(what .. id .. " ", "")) end
                    assert(count("Start") <= 1 and count("OnDestroy") <= 1, calls)
                    assert(kind == "Awake" or count("OnEnable") == count("OnDisable"), calls)
                end
            end
        end
    )");
    // Errors raised by the deeds are caught by pcall in the script, so what would show up here
    // comes from elsewhere in the callbacks.
    EXPECT_THAT(log.errors(), IsEmpty());
}

// A function of fixed arity is called with nils, one too many and one too few, and must name its
// arity in the refusal. For the others, results with and without an extra argument are compared.
// expectSame insists on at least one result, since two empty lists would match without proving
// anything.
TEST_F(ScriptComponents, TheCsTableAnswersSmallQuestions) {
    // The clock is set in microseconds, to a quarter past a whole second. 1700000000 leaves 20
    // when divided by 60, hence ":20.2500000"; hours and minutes depend on the time zone, so the
    // pattern leaves them open.
    Time::setWallClock(1'700'000'000'250'000);
    client.set("bytes", bytesOf("a"));
    // EnumValue gives -1 for Reverse, 2 for PingPong and -1 for a plain number, which join to
    // "-12-1". An object without a mesh has the size -1000 on each axis. The shown mesh reaches
    // from -1 to 1, -2 to 2 and -3 to 3, and its parent doubles that: 4, 8 and 12. The hidden part
    // comes first and is ten times as large, so counting it would be noticed.
    client.run(R"(
        local object = Object.Instantiate(hud)
        expect(cs.IsNull(object), true)
        expect(cs.IsNull(nil), false)
        fails("is not QuarlEngine.Object type", cs.IsNull, bytes)
        -- Seven functions take an exact number of arguments, and refuse one more and, where they take any, one fewer.
        local arities = {
            IsNull = 1, Raycast = 3, Raycast2 = 4, GetAppPath = 0, GetCachePath = 0, GetTimeOfDay = 0, NewGUID = 0,
        }
        for name, arity in pairs(arities) do
            local refusal = "invalid arguments to method: cs." .. name .. " takes " .. arity
            fails(refusal, cs[name], unpack({}, 1, arity + 1))
            if arity > 0 then fails(refusal, cs[name], unpack({}, 1, arity - 1)) end
        end
        -- The others ignore further arguments, and read a missing one as nil: a lookup of the scene object alone has
        -- an empty prefix.
        local function expectSame(expected, actual, case)
            assert(#expected > 0 and #actual == #expected, case)
            for i, value in ipairs(expected) do expect(actual[i], value) end
        end
        local lookups = {
            cs.GetLuaComponent, cs.GetLuaComponents, cs.GetCsComponent, cs.GetLuaComponentInChildren,
            cs.GetLuaComponentsInChildren,
        }
        local calls = {
            { cs.GetLuaComponentArgs, components[1] }, { cs.ArrayToTable, components[1].dic.Keys },
            { cs.EnumValue, Direction.Reverse }, { cs.GetCurrentPlatform }, { cs.GetGameObjectSize, object },
        }
        for case, lookup in ipairs(lookups) do
            expectSame({ lookup(object, "") }, { lookup(object) }, case)
            calls[#calls + 1] = { lookup, object, "" }
        end
        for case, call in ipairs(calls) do
            local arguments = { unpack(call, 2) }
            local plain = { call[1](unpack(arguments)) }
            arguments[#arguments + 1] = "one too many"
            expectSame(plain, { call[1](unpack(arguments)) }, case)
        end
        expect(cs.EnumValue(), -1)
        fails("expected, got nil", cs.GetGameObjectSize)
        fails("expected, got nil", cs.GetLuaComponent)
        expect(table.concat(cs.PackTable("a", 1, "b")), "ab")
        expect(#cs.PackTable(), 0)
        expect(table.concat({ cs.ArrayToTable(components[1].dic.Keys) }), "okgone")
        expect(select(3, cs.ArrayToTable(object:GetComponentsInChildren(QuarlEngine.Transform, true))).name, "B")
        fails("unpacked", cs.ArrayToTable, bytes)
        fails("unpacked", cs.ArrayToTable, {})
        expect(cs.EnumValue(Direction.Reverse) .. cs.EnumValue(GUITweener.Style.PingPong) .. cs.EnumValue(2), "-12-1")
        expect(table.concat({ cs.GetGameObjectSize(object) }), "-1000-1000-1000")
        assert(cs.GetTimeOfDay():match("^%d%d:%d%d:20%.2500000$"))
        expect(#cs.NewGUID(), 36)
        expect(LuaCS.New():cmd("deviceInfo") .. LuaCS.New():cmd(""), "")

        -- The size is the whole width of the first shown mesh, as the world sees it.
        local body = SceneObject.New("body")
        body.transform.localScale = Vector3.New(2, 2, 2)
        for _, name in ipairs({ "hidden", "shown" }) do
            local corner = name == "shown" and 1 or 10
            local mesh = QuarlEngine.Mesh.New()
            mesh.vertices = { Vector3.New(-corner, -2 * corner, -3 * corner), Vector3.New(corner, 2 * corner, 3 * corner) }
            local part = SceneObject.New(name)
            part.transform:SetParent(body.transform, false)
            part:AddComponent(QuarlEngine.SkinnedMeshRenderer).sharedMesh = mesh
            part:SetActive(name == "shown")
        end
        expect(table.concat({ cs.GetGameObjectSize(body) }, " "), "4 8 12")
    )");
    // On a whole second the fraction is left out together with its point, so the pattern ends
    // right after the seconds.
    Time::setWallClock(1'700'000'000'000'000);
    client.run(R"(assert(cs.GetTimeOfDay():match("^%d%d:%d%d:20$")))");
}

}  // namespace
}  // namespace hollin
