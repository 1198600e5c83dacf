/*
 * Runs small Lua scripts against C++ classes that are described to the registry, and checks what
 * passes between the two sides. The fixture describes the classes before it creates the script
 * machine, and the scripts then make objects, call them, listen to their events and let frames
 * pass. Most checks stand in the scripts themselves, while the C++ side looks at the log, the
 * statics and the references afterwards. Some tests build their own machine, to set its hooks or
 * to watch it being destroyed.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/text.h"
#include "binding/registry.h"
#include "engine/assets/template_loader.h"
#include "engine/scene/scene.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

// The gap lets a test assign 3, a number that belongs to no enumerator.
enum class Mood { Calm, Angry = 7 };

// A record with a reference inside, which the template tests use to see where the references of a
// copy lead.
struct Link {
    std::string name;
    Handle<Object> value;
};

// A plain object without a scene object. Its members cover overloads, results by reference,
// routines, containers and callbacks.
class Counter : public AnyObject {
public:
    explicit Counter(int start = 0) : count(start) {}

    // Each overload returns the name of what it took, so a script can see which one was chosen.
    std::string take(int) { return "int"; }
    std::string take(float) { return "float"; }
    std::string take(const std::string&) { return "text"; }
    std::string take(Vector2) { return "vector2"; }
    std::string take(Vector3) { return "vector3"; }
    std::string take(Bytes bytes, int offset) { return concat(bytes.size(), "+", offset); }

    // A script gets three results, the returned value and then both references. For 17 by 5 they
    // are false, 3 and 2.
    bool divide(int by, int& quotient, int& rest) const {
        quotient = count / by;
        rest = count % by;
        return rest == 0;
    }

    // Counting comes before the test, so a start from 0 with the limit 3 counts to 1 at once, to 2
    // and 3 in the next two frames, and ends there.
    Routine countTo(int limit) {
        while (++count < limit) {
            co_await nextFrame();
        }
    }

    // Being static, it outlives each test, and so does what a script writes into it.
    static inline Array<int> table = {1, 2, 3};
    int count;
    // A Lua number is a double and holds whole numbers exactly only up to 2^53, so this needs
    // another form in scripts.
    std::int64_t wide = 0;
    Any anything;
    Map<std::string, int> scores;
    Callback<int(int)> rule;
};

// A component whose callbacks from the engine can be handed to scripts.
class Probe : public Component {
public:
    float speed = 1;
    Mood mood = Mood::Calm;
    List<Link> links;
    // The two events are described differently: this one as a property with its own methods, Moved
    // as an event that scripts may only add to or take from.
    Event<int> onHit;
    Event<Vector2> Moved;
    Action whenEnabled;
    Action whenDisabled;
    Action whenDestroyed;
    Action whenUpdated;

private:
    // Many tests leave the actions unset, so calling an empty one has to do nothing.
    void onEnable() override { whenEnabled(); }
    void onDisable() override { whenDisabled(); }
    void onDestroy() override { whenDestroyed(); }
    void onUpdate() override { whenUpdated(); }
};

// Left out of the registry on purpose, so that scripts have to meet it as its nearest described
// base.
class UndescribedProbe : public Probe {};

// Scripts see only what is listed here, under the names given as text. The overloads of take share
// one name, and a lambda whose first parameter is the object becomes a method of it, like apply
// and move.
void describeTestClasses() {
    Registry registry;
    registry.enumeration<Mood>("Probe.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    registry.record<Link>("Link").field<&Link::name>("name").field<&Link::value>("value");
    registry.object<Counter>("Tools.Counter")
        .constructor<>()
        .constructor<int>()
        .function<overload<int>(&Counter::take)>("take")
        .function<overload<float>(&Counter::take)>("take")
        .function<overload<const std::string&>(&Counter::take)>("take")
        .function<overload<Vector2>(&Counter::take)>("take")
        .function<overload<Vector3>(&Counter::take)>("take")
        .function<overload<Bytes, int>(&Counter::take)>("take")
        .function<&Counter::divide>("divide")
        .function<&Counter::countTo>("countTo")
        .function<[](Counter& self, int value) { return self.rule(value); }>("apply")
        .staticProperty<&Counter::table>("table")
        .property<&Counter::count>("count")
        .property<&Counter::wide>("wide")
        .property<&Counter::anything>("anything")
        .property<&Counter::scores>("scores")
        .property<&Counter::rule>("rule");
    // The three fields are those that the template tests fill from JSON.
    registry.component<Probe>("Probe")
        .field<&Probe::speed>("speed")
        .field<&Probe::mood>("mood")
        .field<&Probe::links>("links")
        .property<&Probe::onHit>("onHit")
        .event<&Probe::Moved>("Moved")
        .function<[](Probe& self) {
            self.Moved({1, 2});
        }>("move")
        .property<&Probe::whenEnabled>("whenEnabled")
        .property<&Probe::whenDisabled>("whenDisabled")
        .property<&Probe::whenDestroyed>("whenDestroyed")
        .property<&Probe::whenUpdated>("whenUpdated");
}

// A base class is constructed before the members of the class that derives from it. As a base of
// the fixture, this describes the classes before the script machine exists.
struct Described {
    Described() { describeTestClasses(); }
};

class Binding : public testing::Test, Described {
protected:
    // Gives the scripts short names for the two engine classes they use most.
    Binding() { script.run("Object, SceneObject = QuarlEngine.Object, QuarlEngine.SceneObject"); }

    Script script;
    LogRecorder log;
};

// The number 1 picks int and 1.5 picks float, while "1" stays text and is not read as a number.
// With an offset after it, both a string and a table of numbers become bytes: "a\0c" has 3 of
// them, as the zero byte does not end it. Places for results by reference must be passed but may
// hold nil, so divide without them is refused.
TEST_F(Binding, ChoosesOverloadsByCountAndType) {
    script.run(R"(
        local counter = Tools.Counter.New(17)
        expect(counter:take(1), "int")
        expect(counter:take(1.5), "float")
        expect(counter:take("1"), "text")
        expect(counter:take(Vector2.New(1, 2)), "vector2")
        expect(counter:take(Vector3.New(1, 2, 3)), "vector3")
        expect(counter:take("a\0c", 1), "3+1")
        expect(counter:take({1, 2}, 0), "2+0")
        fails("invalid arguments to method: Tools.Counter.take", counter.take, counter, true)
        fails("invalid arguments to method: Tools.Counter.divide", counter.divide, counter)
        fails("Tools.Counter expected, got userdata", counter.divide, io.stdout, 1, nil, nil)
        fails("is absent", counter.take, counter, nil, 0)
        fails("not a whole number", function() counter.count = 0 / 0 end)
        fails("cannot be written", function() counter.missing = 1 end)
        expect(table.concat({select(2, counter:divide(5, nil, 0))}, ","), "3,2")
    )");
}

// Arrays count from 0 in scripts, and a container that is read is the object's own, not a copy:
// the sum is 1 + 2 and a Count of 2, which makes 5. The first wide value is -(2^53 + 1), which a
// double would round. Whatever is stored in anything must come back as the very same Lua value.
TEST_F(Binding, SharesContainersAndKeepsValuesWhole) {
    script.run(R"(
        local counter, array = Tools.Counter.New(), Tools.Counter.table
        array[0] = 9
        expect(array.Length, 3)
        expect(array, Tools.Counter.table)
        fails("out of range", function() return array[3] end)
        fails("out of range", function() array[-1] = 0 end)
        counter.scores = { a = 1 }
        counter.scores.b = 2
        expect(counter.scores.a + counter.scores["b"] + counter.scores.Count, 5)
        expect(counter.scores.c, nil)
        for _, value in ipairs({ -9007199254740993LL, 9223372036854775807LL }) do
            counter.wide = value
            expect(counter.wide, value)
        end
        for _, value in ipairs({ {}, print, counter, 1.5, "x", Probe.Mood.Angry }) do
            counter.anything = value
            assert(rawequal(counter.anything, value))
        end
        counter.anything = nil
    )");
    // The script's write must have reached the C++ array itself.
    EXPECT_EQ(Counter::table[0], 9);
}

// The first Invoke runs count and then the listener that removes it, so the second adds nothing
// and calls stays 2. Removal works because the same Lua function is recognised when it is passed
// again. The move event adds its y of 2 once, which gives 4. A rule that calls apply on its own
// counter goes round through C++ without end, and must stop with an error and not crash. Clearing
// the rule at the end breaks the circle in which counter and function hold each other.
TEST_F(Binding, FindsListenersByIdentityAndGuardsEventFields) {
    script.run(R"(
        local probe, calls = SceneObject.New("a"):AddComponent(Probe), 0
        local function count(n) calls = calls + n end
        probe.onHit:AddListener(count)
        probe.onHit:AddListener(function() probe.onHit:RemoveListener(count) end)
        probe.onHit:Invoke(2)
        probe.onHit:Invoke(2)
        expect(calls, 2)

        local function moved(to) calls = calls + to.y end
        probe.Moved = probe.Moved + moved
        probe:move()
        probe.Moved = probe.Moved - moved
        probe:move()
        expect(calls, 4)
        fails("The event 'Probe.Moved' can only appear", function() probe.Moved = moved end)
        fails("The event 'Probe.Moved' can only appear", function() probe.Moved:AddListener(moved) end)

        local counter = Tools.Counter.New()
        counter.rule = function(n) return n * 2 end
        expect(counter:apply(4), 8)
        expect(counter.rule(5), 10)
        counter.rule = function(n) return counter:apply(n) + 1 end
        fails("stack overflow", counter.apply, counter, 1)
        counter.rule = nil
    )");
}

// Nested coroutines and calls through the client each use up the native stack, so both have a
// limit of their own. The count carries on through a client call: 150 coroutines outside and 50
// inside make 200 and pass, while 51 fail, hence "10". The 250 refused resumes are more than the
// limit, so if each left the depth one higher, the inner coroutine after them could no longer
// start. The last part shows that yields, arguments and results still work after the errors.
TEST_F(Binding, CoroutinesNestedWithoutEndEndInAnErrorAndTheMachineGoesOn) {
    script.run(R"(
        local function byResume() assert(coroutine.resume(coroutine.create(byResume))) end
        local function byWrap() return coroutine.wrap(byWrap)() end
        for _, dive in ipairs({ byResume, byWrap }) do
            local ok, message = pcall(dive)
            expect(ok, false)
            assert(message:find("stack overflow in coroutines that resume one another", 1, true), message)
        end

        -- As deep as coroutines may go, and then through the client as deep as that may go.
        local counter = Tools.Counter.New()
        counter.rule = function(n) return counter:apply(n) end
        local function deepest(depth)
            if depth > 1 then return coroutine.wrap(deepest)(depth - 1) end
            return pcall(counter.apply, counter, 1)
        end
        local ok, message = deepest(200)
        expect(ok, false)
        assert(message:find("stack overflow in calls between scripts and the client", 1, true), message)

        -- Coroutines that a script resumes from inside the client count on from the one that called the client.
        local function nest(depth) return depth == 0 and "bottom" or coroutine.wrap(nest)(depth - 1) end
        counter.rule = function(depth) return pcall(nest, depth) and 1 or 0 end
        local function throughTheClient(depth)
            if depth > 0 then return coroutine.wrap(throughTheClient)(depth - 1) end
            return counter:apply(50) .. counter:apply(51)
        end
        expect(throughTheClient(150), "10")
        counter.rule = nil

        -- A resume that is refused, because the coroutine is running already, leaves its depth as it was.
        local function refusedOften(again)
            for _ = 1, 250 do assert(not pcall(again)) end
            return coroutine.wrap(function() return "inner" end)()
        end
        local byResume = coroutine.create(function()
            return refusedOften(function() assert(coroutine.resume(coroutine.running())) end)
        end)
        expect(select(2, coroutine.resume(byResume)), "inner")
        local byWrap
        byWrap = coroutine.wrap(function() return refusedOften(byWrap) end)
        expect(byWrap(), "inner")

        -- What games do still works, right after those errors.
        expect(nest(150), "bottom")
        local numbers = coroutine.wrap(function() for i = 1, 3 do coroutine.yield(i) end end)
        expect(numbers() + numbers() + numbers(), 6)
        local co = coroutine.create(function(a, b) return a, coroutine.yield(b) end)
        expect(select(3, coroutine.resume(co, 1, 2)), nil)
        expect(select("#", coroutine.resume(co, "x")), 3)
    )");
}

// A plain number is taken if it belongs to the enumeration, so 7 reads back as Angry. The number 3
// is refused, and so is a value of another enumeration.
TEST_F(Binding, EnumeratorsAreComparableAndChecked) {
    script.run(R"(
        local probe = SceneObject.New("a"):AddComponent(Probe)
        probe.mood = 7
        expect(probe.mood, Probe.Mood.Angry)
        expect(tostring(probe.mood) .. probe.mood:ToInt(), "Angry7")
        fails("not a value of Probe.Mood", function() probe.mood = 3 end)
        fails("Probe.Mood expected", function() probe.mood = QuarlEngine.Application.platform end)
    )");
}

TEST_F(Binding, DeadObjectsRaiseErrorsOrCountAsAbsent) {
    // The script receives it as a Probe, the nearest class that it knows.
    script.set("hidden", SceneObject::create("b")->addComponent<UndescribedProbe>());
    // An object serves as a table key, so two ways to the same component must give the same Lua
    // value. Destroy takes effect later: the name can still be read at first, but not once the
    // frames have passed. After that, using the object raises an error, and so does passing it to
    // IsChildOf, whereas SetParent takes it as no parent and a second Destroy is accepted.
    script.run(R"(
        expect(hidden:GetType(), Probe)
        local object = SceneObject.New("a")
        local probe, transform = object:AddComponent(Probe), object.transform
        expect(({ [probe] = true })[object:GetComponent(Probe)], true)
        Object.Destroy(object)
        expect(object.name, "a")
        frames(2)
        fails("has been destroyed", function() return object.name end)
        fails("has been destroyed", function() probe.speed = 2 end)
        fails("has been destroyed", hidden.transform.IsChildOf, hidden.transform, transform)
        hidden.transform:SetParent(transform)
        expect(hidden.transform.parent, nil)
        Object.Destroy(object)
        expect(tostring(object), "null")
    )");
}

// Random deeds create, move, copy and destroy objects, and the callbacks they set off do more of
// the same while the engine is still in the middle of the first. The fixed seed repeats the same
// choices in each run. The budget of 30 for each round ends the recursion, and the list keeps the
// last 11 objects so that it does not grow. Deeds may fail, for instance on a destroyed object, so
// they run under pcall. The budget is 0 at the end, so that the callbacks of the teardown do
// nothing.
TEST_F(Binding, SurvivesScriptsThatRearrangeTheSceneFromCallbacks) {
    script.run(R"(
        math.randomseed(7)
        local objects, budget = {}, 0
        local function any() return objects[math.random(#objects)] end
        local deeds
        local function meddle()
            if budget > 0 then
                budget = budget - 1
                pcall(deeds[math.random(#deeds)])
            end
        end
        local function watch(object)
            objects[#objects + 1] = object
            local probe = object:AddComponent(Probe)
            probe.whenEnabled, probe.whenDisabled, probe.whenDestroyed, probe.whenUpdated = meddle, meddle, meddle, meddle
        end
        deeds = {
            function() watch(SceneObject.New("o")) end,
            function() watch(any()) end,
            function() watch(Object.Instantiate(any(), any().transform)) end,
            function() any().transform:SetParent(any().transform) end,
            function() any().transform:SetParent(any().transform) end,
            function() any().transform:SetSiblingIndex(math.random(-1, 3)) end,
            function() any():SetActive(math.random(3) > 1) end,
            function() Object.Destroy(any()) end,
            function() Object.DestroyImmediate(any()) end,
            function() Object.DestroyImmediate(any():GetComponent(Probe)) end,
            function() Object.DestroyImmediate(any().transform) end,
        }
        for _ = 1, 400 do
            objects = { unpack(objects, math.max(1, #objects - 10)) }
            budget = 30
            deeds[1]()
            frames(1)
            collectgarbage("step")
        end
        budget = 0
    )");
    // The script swallows the errors of its deeds, so what would show up here comes from the
    // engine's own side.
    EXPECT_THAT(log.errors(), IsEmpty());
}

// Calling countTo runs nothing yet, so the count is 0 until StartCoroutine takes it to the first
// wait and makes it 1. The second counter is held by nothing in the script but its routine, and
// must survive the collection to finish two frames later.
TEST_F(Binding, ARoutineKeepsItsObjectAndStartsOnce) {
    script.run(R"(
        local host, counter = SceneObject.New("a").transform, Tools.Counter.New()
        local routine = counter:countTo(5)
        expect(counter.count, 0)
        host:StartCoroutine(routine)
        expect(counter.count, 1)
        fails("already been started", host.StartCoroutine, host, routine)
        local running = host:StartCoroutine(Tools.Counter.New():countTo(3))
        collectgarbage()
        frames(2)
        expect(running.isDone, true)
    )");
}

TEST_F(Binding, ErrorsCarryTheSameScriptStackEachTime) {
    script.run(R"(
        local probe = SceneObject.New("a"):AddComponent(Probe)
        probe.whenUpdated = function() error({}) end
        frames(2)
        probe.whenUpdated = nil
        print("a", nil, 1)
    )");
    const std::vector<LogRecord> records = log.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].message, "ScriptError: error of type table");
    EXPECT_THAT(records[0].stack, HasSubstr("test:3"));
    // Equal stacks let the same error be recognised when it comes again.
    EXPECT_EQ(records[0].stack, records[1].stack);
    EXPECT_EQ(records[2].message, "a\tnil\t1");
}

TEST_F(Binding, ThreadedReferencesAreCountedAndFreedOnTheMainThread) {
    // The hook writes here, so the list is declared first and outlives the machine.
    std::vector<std::string> released;
    auto machine = std::make_unique<LuaMachine>(
        LuaMachine::Hooks{.referenceReleased = [&](const std::string& name) { released.push_back(name); }});
    machine->runText("A = { f = function(a, b) return b, a end }", "test");

    const LuaFunction counted = machine->findFunction("A.f");
    // The extra reference means that the first release leaves the function usable. The second one
    // frees it, empties the handle and tells the hook its name.
    counted.sharedObject()->addReference();
    counted.sharedObject()->release();
    // The script function returns its arguments swapped.
    EXPECT_THAT(counted(1, "x"), ElementsAre(Any("x"), Any(1)));
    counted.sharedObject()->release();
    EXPECT_FALSE(counted);
    EXPECT_THAT(released, ElementsAre("A.f"));

    // A Lua state must not be used by two threads at once, so dropping the last handle on another
    // thread only notes the reference. It is freed when the main thread asks for that.
    std::thread([dropped = machine->findFunction("A.f")]() mutable { dropped = nullptr; }).join();
    machine->releaseDroppedReferences();
    EXPECT_EQ(machine->referenceCount(), 0);

    // This handle outlives its machine, and calling it then gives no results instead of touching
    // freed memory.
    const LuaFunction orphan = machine->findFunction("A.f");
    EXPECT_FALSE(machine->findFunction("A.f.g"));
    machine.reset();
    EXPECT_THAT(orphan(1), IsEmpty());
}

// The check here stands for a decoder: a chunk must begin with "+", which is taken off before Lua
// sees the rest, and null means refused. Text, files, require and dofile all have to go through
// it.
TEST_F(Binding, EveryChunkPassesTheCheck) {
    // Each script returns its own file name, which shows how a module name was turned into a path:
    // "ui.Hud" asks for "ui/Hud.lua".
    const auto read = [](const std::string& name) {
        return name == "gone.lua" ? nullptr : bytesOf("+return '" + name + "'");
    };
    const auto check = [](Bytes chunk, const std::string& name) {
        return name != "bad.lua" && chunk[0] == '+' ? copyOf(ByteView(chunk).subspan(1)) : nullptr;
    };
    LuaMachine machine({.readScript = read, .checkChunk = check});

    EXPECT_THAT(machine.runText("+return require('ui.Hud'), dofile('a.lua')", "t"),
                ElementsAre(Any("ui/Hud.lua"), Any("a.lua")));
    // A chunk without the mark is refused, and so is "bad.lua" in the next line despite its mark.
    // The missing file in the line after that is reported by its name.
    EXPECT_THAT(errorOf([&] { machine.runText("return 1", "t"); }), HasSubstr("-101"));
    EXPECT_THAT(errorOf([&] { machine.runText("+require('bad')", "t"); }), HasSubstr("-101"));
    EXPECT_THAT(errorOf([&] { machine.runFile("gone.lua"); }), HasSubstr("gone.lua"));
    // LuaJIT has an ffi library of its own, but require must get the script of that name instead.
    EXPECT_THAT(machine.runText("+return (require('ffi'))", "t"), ElementsAre(Any("ffi.lua")));
    EXPECT_TRUE(machine.openNativeLibrary("lpeg"));
    EXPECT_FALSE(machine.openNativeLibrary("sproto.core"));
}

// A working copy of the library is put into a folder that then becomes the working folder. If the
// search looked there, opening would succeed all the same, so the result alone proves nothing, and
// the files mapped into the process are looked at too.
TEST_F(Binding, NativeLibrariesComeFromTheSystemAloneAndNotFromTheWorkingFolder) {
    namespace fs = std::filesystem;
    // Asks Lua itself where the installed library lies, as the folder differs between systems.
    const Any installed = script.run("return package.searchpath('lpeg', package.cpath)");
    ASSERT_TRUE(installed.getIf<std::string>());
    const fs::path planted = scratchPath("planted");
    fs::create_directories(planted);
    fs::copy_file(*installed.getIf<std::string>(), planted / "lpeg.so");
    const fs::path started = fs::current_path();
    fs::current_path(planted);
    LuaMachine machine;
    const bool opened = machine.openNativeLibrary("lpeg");
    // The old folder is restored before the checks, as it belongs to the whole process and so to
    // the tests that follow.
    fs::current_path(started);

    EXPECT_TRUE(opened);
    std::ifstream maps("/proc/self/maps");
    const std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    // The kernel lists files by their resolved paths, so links in the installed path have to be
    // resolved before comparing.
    EXPECT_TRUE(contains(mapped, fs::canonical(*installed.getIf<std::string>()).string()));
    EXPECT_FALSE(contains(mapped, planted.string())) << "the library of the working folder was loaded";
}

// The value types that the scripts use must compute as the engine does. A Vector2 given as a
// position gets z = 0. The turn by 90 degrees about y takes forward to right, so the point 2 ahead
// lies at (1, 2, 0) + (2, 0, 0) = (3, 2, 0). Turning by 30 and then -60 degrees reads back as 330,
// not -30. Writing to Vector3.zero must not change what the next reader gets.
TEST_F(Binding, ValueTypesAgreeWithTheEngine) {
    script.run(R"(
        local transform = SceneObject.New("a").transform
        transform.eulerAngles = Vector3.New(0, 90, 0)
        transform.position = Vector2.New(1, 2)
        expect(transform.rotation * Vector3.forward, Vector3.right)
        expect(transform:TransformPoint(Vector3.forward * 2), Vector3.New(3, 2, 0))
        expect((Quaternion.Euler(0, 0, 30) * Quaternion.Euler(0, 0, -60)).eulerAngles.z, 330)
        expect(Vector2.New(3, 4).magnitude, 5)
        expect(Bounds.New(Vector3.zero, Vector3.one).max, Vector3.one / 2)
        Vector3.zero.x = 1
        expect(Vector3.zero.x, 0)

        local profiler = require("hollin.profiler")
        profiler:start()
        for _ = 1, 10000 do local _ = Vector3.one end
        profiler:stop()
        profiler:print()
    )");
    // The loop does nothing but make vectors, so the profiler's one message has to name their
    // script.
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("hollin/vector3.lua")));
}

// A ref is a path from the template's root. With a type it means that component, and without one
// the object itself, as the two links show. Scout is inactive and its probe disabled, so both
// states can be checked in a copy.
constexpr std::string_view squad = R"({ "name": "Squad", "layer": "UI", "tag": "Map",
    "components": [ { "type": "Probe", "speed": 2.5, "mood": "Angry", "links": [
        { "name": "scout", "value": { "ref": "Wing/Scout", "type": "Probe" } },
        { "name": "wing", "value": { "ref": "Wing" } } ] } ],
    "children": [ { "name": "Wing", "children": [ { "name": "Scout", "active": false, "components": [
        { "type": "Transform", "localPosition": [1, 2, 3] }, { "type": "Probe", "enabled": false } ] } ] } ] })";

// The template stays out of the scene, so Find does not see it. References within it lead to the
// matching parts of the copy, while the one to an outside object stays as it is. In the joined
// text, 5 is the number of the UI layer and 2.5 the speed. Scout's probe is counted only when
// inactive objects are asked for, so the numbers are 1 and 2.
TEST_F(Binding, CopiesOfATemplateHaveItsFieldsAndTheirOwnReferences) {
    script.set("squad", loadTemplate("squad.prefab", squad));
    script.run(R"(
        expect(SceneObject.Find("Squad"), nil)
        local outsider = SceneObject.New("outsider")
        squad:GetComponent(Probe).links:Add({ name = "outsider", value = outsider })

        local copy = Object.Instantiate(squad)
        local probe, scout = copy:GetComponent(Probe), copy.transform:Find("Wing/Scout")
        expect(copy.name .. copy.layer .. probe.speed .. tostring(probe.mood), "Squad(Clone)52.5Angry")
        expect(SceneObject.FindWithTag("Map"), copy)
        expect(probe.links[0].value, scout:GetComponent(Probe))
        expect(probe.links[1].value, SceneObject.Find("/Squad(Clone)/Wing"))
        expect(probe.links[2].value, outsider)
        expect(scout.position, Vector3.New(1, 2, 3))
        expect(probe.links[0].value.enabled, false)
        expect(copy:GetComponentsInChildren(Probe).Length, 1)
        expect(squad:GetComponentsInChildren(Probe, true).Length, 2)
        assert(probe.links ~= squad:GetComponent(Probe).links)
    )");
}

// Each message begins with the file's name, and for faults in the content it gives the path to the
// bad entry. -1e39 is a valid number in JSON but too large for a float, and layers end at 31. The
// 100,000 open brackets would exhaust the stack of a recursive parser without a limit on the
// depth.
TEST_F(Binding, ADamagedTemplateNamesItsFileAndTheFault) {
    const std::pair<std::string, const char*> cases[] = {
        {"{", "parse error"},
        {R"({"components": [{"type": "Nope"}]})", "/components[0]/type is not a component class"},
        {R"({"components": [{"type": "Probe", "sped": 1}]})", "/components[0]/sped is not a field of Probe"},
        {R"({"components": [{"type": "Probe", "speed": -1e39}]})",
         "/components[0]/speed is not a number within the range of a float"},
        {R"({"components": [{"type": "Probe", "mood": "Sad"}]})", "not a value of Probe.Mood"},
        {R"({"components": [{"type": "Probe", "links": [{"value": {"ref": "x"}}]}]})", "not a reference"},
        {R"({"children": [{"layer": 32}]})", "/children[0]/layer is not a layer"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(errorOf([&] { loadTemplate("a.prefab", c.first); }),
                    testing::AllOf(testing::StartsWith("a.prefab: "), HasSubstr(c.second)));
    }
}

}  // namespace
}  // namespace hollin
