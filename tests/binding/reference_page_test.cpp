/*
 * Compares the generated reference page of the script interface with what was registered, and then
 * with what real calls do. Most tests first describe a small set of native types in the registry,
 * then read a class's section, the whole page or the name of a single type, and compare its text.
 * The others start a Lua machine and try the page's claims on it: how each type treats nil, which
 * calls refuse it, whether parameter names stand in the right order, and which aliases exist.
 * Descriptions belong to the types, so a later registration adds to the same class.
 */
#include "binding/reference_page.h"

#include <map>

#include "base/text.h"
#include "binding/registry.h"
#include "data/byte_stream.h"
#include "data/package_file.h"
#include "data/ua_segment.h"
#include "support/helpers.h"
#include "support/script.h"
#include "ui/gui_toggle.h"
#include "world/agents/map_nav_agent.h"

namespace hollin {
namespace {

// High is 4 rather than 1, so the `= 4` on the page can only come from the value, not from the
// place in the list.
enum class Gear { Low, High = 4 };

// The two members are registered differently: `x` as a field, `gear` as a property. Both get a row
// in the table, but only `x` is listed among what templates set.
struct Spot {
    float x = 0;
    Gear gear = Gear::Low;
};

class Winch : public Component {
public:
    int pull(float metres, Gear gear) { return static_cast<int>(metres) + static_cast<int>(gear); }
    int pull(Winch& other) { return other.pulls; }
    // The non-const reference makes `reach` an output. The page shows it twice, as the parameter
    // `out Vector2` and as a second result after the boolean.
    bool measure(Vector2& reach) const {
        reach = {1, 2};
        return true;
    }
    static Handle<Winch> nearest(std::string_view, VariableArguments) { return nullptr; }
    // A tuple becomes several Lua results, here `integer, string`, not one value.
    std::tuple<int, std::string> state() const { return {pulls, "idle"}; }

    int pulls = 0;
    // Registered with `stored`, so templates can set it but scripts get no row for it.
    float slack = 0;
    List<Spot> spots;
    Event<int, std::string> snapped;
    Callback<bool(Vector3)> onReach;
};

/// A base that scripts never find by name, and a class that they only get from a call.
class Reel : public Component {
public:
    int turns = 0;
};

class Drum : public Reel {};

class Hook : public AnyObject {
public:
    void lower() {}
};

/// A type with a conversion of its own, but without a name for scripts.
struct Unnamed {};

}  // namespace

// The specialization has to stand outside the unnamed namespace, because C++ wants it in a scope
// that encloses the primary template. It is enough to register a function that takes the type, yet
// nothing in it tells the page what to call the type.
template <>
struct Convert<Unnamed> {
    static constexpr Nil nil = Nil::Refused;
    static Fit fit(lua_State*, int) { return Fit::Exact; }
    static Unnamed get(lua_State*, int) { return {}; }
};

namespace {

// Has to run before a test asks for a section or a type name that involves these types, since
// their `Test.` names come from here.
void describeWinch() {
    Registry registry;
    registry.enumeration<Gear>("Test.Gear", {{"Low", Gear::Low}, {"High", Gear::High}});
    registry.record<Spot>("Test.Spot").field<&Spot::x>("x").property<&Spot::gear>("gear");
    // `note`, `defaults` and `calledWith` refer to whatever was registered just before them. The
    // first note comes before any member and so describes the class, while the one after `onReach`
    // lands in that member's row. The three functions named "Pull" share one row. A lambda whose
    // first parameter is `Winch&` becomes a method; one without it, such as the third "Pull",
    // becomes static.
    registry.component<Winch>("Test.Winch")
        .note("Pulls things.")
        .field<&Winch::pulls>("pulls")
        .stored<&Winch::slack>("slack")
        .property<&Winch::spots>("spots")
        .property<&Winch::onReach>("onReach")
        .calledWith("where")
        .note("Gets where it reached.")
        .function<overload<float, Gear>(&Winch::pull)>("Pull", "metres, gear")
        .defaults(Gear::High)
        .function<overload<Winch&>(&Winch::pull)>("Pull", "other")
        .function<[](float metres) { return metres; }>("Pull", "metres")
        .function<&Winch::measure>("Measure", "reach")
        .function<&Winch::nearest>("Nearest", "name")
        .function<&Winch::state>("State")
        .function<[]() { return std::shared_ptr<Hook>(); }>("Hook")
        .function<[](Winch&, Callback<void(bool, int)>, int) {}>("Wait", "onDone(arrived, tries), tries")
        .function<[](std::string) { return Callback<float(int)>(); }>("Gauge", "unit")
        .calledWith("load")
        .event<&Winch::snapped>("snapped")
        .calledWith("load, reason")
        .note("Its listeners get the load and the reason.")
        .property<&Winch::snapped>("snaps")
        .calledWith("load, reason")
        .constant("Limit", 12);
    // Reel and Hook get a name for the page but no global one, so they belong in the section for
    // values without a global name. Drum does have a global name and is based on Reel, so its text
    // must link into that section.
    describeUnnamed<Reel, Component>("Test.Reel").field<&Reel::turns>("turns");
    registry.component<Drum, Reel>("Test.Drum");
    describeUnnamed<Hook>("Test.Hook").function<&Hook::lower>("Lower");
}

/// The lines of the section that name `member`, or the lines of the section before its table.
std::vector<std::string> linesAbout(const std::string& section, std::string_view member) {
    std::vector<std::string> found;
    for (const std::string& line : split(section, "\n")) {
        // The closing backtick belongs to the match, so asking for `snap` would not return the row
        // of `snapped` or `snaps`. A member without a row gives an empty list.
        if (line.starts_with(concat("| `", member, "`"))) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(ReferencePage, ShowsEachKindOfMemberWithItsNamesAndTypes) {
    describeWinch();
    const std::string winch = classSection(classOf<Winch>);
    const struct {
        const char* member;
        const char* row;
    } cases[] = {
        {"pulls", "| `pulls` | field | `integer` |  |"},
        {"spots", "| `spots` | property | `List<Test.Spot>?` |  |"},
        {"onReach", "| `onReach` | property | `(function(where: Vector3): boolean)?` | Gets where it reached. |"},
        {"Pull",
         "| `Pull` | method or static | `(metres: number, [gear: Test.Gear = Test.Gear.High]): integer`"
         "<br>`(other: Test.Winch): integer`<br>static `(metres: number): number` |  |"},
        {"Measure", "| `Measure` | method | `(reach: out Vector2): boolean, Vector2` |  |"},
        {"Nearest", "| `Nearest` | static | `(name: string, ...): Test.Winch?` |  |"},
        {"State", "| `State` | method | `(): integer, string` |  |"},
        {"Hook", "| `Hook` | static | `(): Test.Hook?` |  |"},
        {"Wait", "| `Wait` | method | `(onDone: function(arrived: boolean, tries: integer)?, tries: integer)` |  |"},
        {"Gauge", "| `Gauge` | static | `(unit: string): (function(load: integer): number)?` |  |"},
        {"snapped",
         "| `snapped` | event | `function(load: integer, reason: string)` | Its listeners get the load and the "
         "reason. |"},
        {"snaps", "| `snaps` | property, read-only | `Listeners(load: integer, reason: string)` |  |"},
        {"Limit", "| `Limit` | constant | `= 12` |  |"},
        {"slack", nullptr},
    };
    for (const auto& c : cases) {
        // A null row stands for no line at all, as for `slack`. Otherwise the list must hold
        // exactly that one line, so a member that is listed twice fails as well.
        const std::vector<std::string> expected = c.row ? std::vector<std::string>{c.row} : std::vector<std::string>{};
        EXPECT_EQ(linesAbout(winch, c.member), expected) << c.member;
    }
}

TEST(ReferencePage, SaysWhatAClassIsAndWhatTemplatesSet) {
    describeWinch();
    const struct {
        const ClassDescription& type;
        std::vector<std::string> opening;
    } cases[] = {
        {classOf<Winch>,
         {"### `Test.Winch`", "", "Component, based on [`QuarlEngine.Component`](#quarlenginecomponent).", "",
          "Pulls things.", "", "Templates set: `pulls` (`integer`), `slack` (`number`)."}},
        {classOf<Spot>,
         {"### `Test.Spot`", "", "Record: a plain table to scripts, and a JSON object in templates.", "",
          "Templates set: `x` (`number`).", "", "| Member | Kind | Type or parameters | Note |", "|---|---|---|---|",
          "| `x` | field | `number` |  |", "| `gear` | property | `Test.Gear` |  |"}},
        {classOf<Gear>,
         {"### `Test.Gear`", "",
          "Enumeration. Each value is an object, compared with `==`; a parameter also takes its number.", "",
          "| Member | Kind | Type or parameters | Note |", "|---|---|---|---|", "| `Low` | enum value | `= 0` |  |",
          "| `High` | enum value | `= 4` |  |"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = split(classSection(c.type), "\n");
        // Only the opening is compared, so the section is cut to that length. The `min` matters:
        // `resize` would pad a section that is too short with empty strings, and these could pass
        // for the blank lines that are expected.
        lines.resize(std::min(lines.size(), c.opening.size()));
        EXPECT_EQ(lines, c.opening) << c.type.name;
    }
}

TEST(ReferencePage, ShowsTheClassesThatScriptsReachWithoutTheirNames) {
    describeWinch();
    const std::string page = referencePage();
    const std::string values = split(page, "## Values without a global name\n").back();
    for (const char* section : {"### `Test.Reel`\n", "### `Test.Hook`\n"}) {
        // A heading that occurs once cuts the text into two parts. Two parts therefore mean that
        // the section is there and is not repeated.
        EXPECT_EQ(split(values, section).size(), 2u) << section;
    }
    EXPECT_THAT(values, testing::HasSubstr("| `turns` | field | `integer` |  |"));
    EXPECT_THAT(values, testing::HasSubstr("| `Lower` | method | `()` |  |"));
    EXPECT_THAT(page, testing::HasSubstr("Component, based on [`Test.Reel`](#testreel)."));
    // A reference is the script's own value to scripts: it has no section.
    EXPECT_THAT(page, testing::Not(testing::HasSubstr("### `LuaReference`")));
}

TEST(ReferencePage, RefusesATypeThatHasNoNameForScripts) {
    describeWinch();
    // Registering the function is accepted; the error comes only when the section is written,
    // which is why only that step runs inside `errorOf`.
    Registry().object<Winch>("Test.Winch").function<[](Winch&, Unnamed) {}>("Take");
    EXPECT_THAT(errorOf([] { classSection(classOf<Winch>); }), testing::HasSubstr("no script name"));
}

TEST(ReferencePage, FindsEachParameterAndCallbackArgumentWithoutAName) {
    describeWinch();
    // Each entry breaks the naming in its own way. The receiver does not count, so "Take" has 2
    // parameters, not 3. In "count, , height" the gap is not a name, which leaves 2 names for 3
    // parameters. "turns(fast)" names a callback argument on a plain integer, which takes 0. Names
    // in `calledWith` are held against the callback that a property, an event or a result carries.
    Registry()
        .component<Winch>("Test.Winch")
        .function<[](Winch&, int, std::string) {}>("Take")
        .function<[](Winch&, int, std::string) {}>("Give", "count")
        .function<[](Winch&, int) {}>("Lend", "count, whom")
        .function<[](Winch&, int, int, int) {}>("Lift", "count, , height")
        .function<[](Winch&, Callback<void(bool, int)>) {}>("Await", "onDone(arrived)")
        .function<[](Winch&, int) {}>("Spin", "turns(fast)")
        .function<[]() { return Callback<void(int)>(); }>("Trigger")
        .property<&Winch::onReach>("reach")
        .event<&Winch::snapped>("broke")
        .calledWith("load");
    // A class that scripts get only from a call is held to the same.
    describeUnnamed<Hook>("Test.Hook").function<[](Hook&, int) {}>("Raise");
    std::vector<std::string> faults;
    for (const std::string& fault : unnamedParameters()) {
        // `unnamedParameters` is not limited to the classes described here, so faults of other
        // namespaces are dropped before the comparison.
        if (fault.starts_with("Test.")) {
            faults.push_back(fault);
        }
    }
    // The comparison is exact and in order, so it also shows that the members from `describeWinch`
    // have all their names and add no fault.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "Test.Winch.Take: 2 parameters, 0 names",
                          "Test.Winch.Give: 2 parameters, 1 names",
                          "Test.Winch.Lend: 1 parameters, 2 names",
                          "Test.Winch.Lift: 3 parameters, 2 names",
                          "Test.Winch.Await: the callback onDone takes 2 arguments, 1 named",
                          "Test.Winch.Spin: the callback turns takes 0 arguments, 1 named",
                          "Test.Winch.Trigger: its callback takes 1 arguments, 0 named",
                          "Test.Winch.reach: its callback takes 1 arguments, 0 named",
                          "Test.Winch.broke: its callback takes 2 arguments, 1 named",
                          "Test.Hook.Raise: 1 parameters, 0 names",
                      }));
}

TEST(ReferencePage, ListsEveryNamedClassOnceUnderItsNamespace) {
    describeWinch();
    // Described in two places, as a class whose members are spread over files is.
    Registry().component<Winch>("Test.Winch").function<&Winch::state>("Status");
    const std::string page = referencePage();
    // Classes stand in alphabetical order, so Drum comes first although it was registered after
    // Winch. Reel and Hook are missing from the list below, because scripts cannot find them by
    // name.
    EXPECT_THAT(page, testing::HasSubstr("## Namespace `Test`\n\n### `Test.Drum`\n"));
    EXPECT_THAT(page,
                testing::HasSubstr("- [Namespace `Test`](#namespace-test): [`Test.Drum`](#testdrum), "
                                   "[`Test.Gear`](#testgear), [`Test.Spot`](#testspot), [`Test.Winch`](#testwinch)\n"));
    for (const char* heading : {"### `Test.Winch`\n", "### `QuarlEngine.Transform`\n", "### `GUIButton`\n",
                                "### `List`\n", "### `Listeners`\n"}) {
        // Two parts mean one heading. A class that got a section for each place that describes it
        // would give three.
        EXPECT_EQ(split(page, heading).size(), 2u) << heading;
    }
}

/// What a conversion does with nil, seen from outside: refuses it, reads it as a value of the type, or reads it as
/// absent and gives that back to scripts as nil.
template <class T>
std::string nilHandlingOf(LuaMachine& machine) {
    std::string handling;
    machine.protect([&](lua_State* lua) {
        lua_pushnil(lua);
        try {
            // Index 1 is the nil pushed above, which relies on the stack being empty when
            // `protect` calls this. A refusal is caught here, inside the call, so that it becomes
            // an answer and not an error of the machine.
            const T value = Convert<T>::get(lua, 1);
            handling = "replaced";
            // A type that has no test for being empty, such as `std::string`, stays at "replaced".
            // For the others a false value alone is not enough to count as absent: if `int` read
            // nil as 0, the test would hold, but 0 would go back to the script and not nil. That
            // gives "absent, given back as a value", which no declaration can match, so the check
            // fails.
            if constexpr (std::is_constructible_v<bool, T> && std::is_copy_constructible_v<T>) {
                if (!value) {
                    pushValue(lua, value);
                    handling = lua_isnil(lua, -1) ? "absent" : "absent, given back as a value";
                }
            }
        } catch (const MismatchError&) {
            handling = "refused";
        }
    });
    return handling;
}

// Uses the same words as `nilHandlingOf`, since the two answers are compared as strings.
template <class T>
std::string declaredNilHandlingOf() {
    switch (nilOf<T>()) {
        case Nil::Refused:
            return "refused";
        case Nil::Absent:
            return "absent";
        default:
            return "replaced";
    }
}

template <class T>
void expectItDoesWhatItDeclares(LuaMachine& machine) {
    EXPECT_EQ(nilHandlingOf<T>(machine), declaredNilHandlingOf<T>()) << typeid(T).name();
}

// The fold checks the types from left to right, and a failed expectation does not stop it, so one
// run reports each type that disagrees.
template <class... Types>
void expectEachDoesWhatItDeclares(LuaMachine& machine) {
    (expectItDoesWhatItDeclares<Types>(machine), ...);
}

TEST(ReferencePage, MarksEachTypeByWhatItsConversionReallyDoesWithNil) {
    describeWinch();
    Script machine;
    expectEachDoesWhatItDeclares<
        bool, int, std::int64_t, float, Gear, Vector3, Spot, std::string, std::optional<std::string>,
        std::optional<int>, Winch*, Handle<Winch>, std::shared_ptr<Hook>, const TypeInfo*, std::vector<int>, Bytes,
        Array<Vector2>, List<int>, Map<std::string, int>, Callback<void()>, Callback<int(int)>, LuaFunction, LuaTable,
        Routine, RoutineHandle, Required<std::string>, Required<Bytes>, Required<Texts>>(machine);
    // One that leaves nil to the call reads it as absent, though the page shows no nil.
    machine.protect([](lua_State* lua) {
        lua_pushnil(lua);
        EXPECT_FALSE(Convert<RequiredByCall<Handle<Winch>>>::get(lua, 1).value);
    });
}

TEST(ReferencePage, TellsACopyFromASharedSequenceAndMarksWhatMayBeNil) {
    describeWinch();
    // The names are worked out while this table is built, so `describeWinch` must come first.
    // Container and element are marked separately, as in `Test.Winch?[]?`. A plain `string`
    // carries no mark although it accepts nil, so the kind that refuses it is shown as `string!`,
    // while `Required<Texts>` simply loses both question marks. A callback with a result is put in
    // parentheses, so that the last `?` belongs to the function and not to its result.
    const struct {
        std::string shown;
        const char* expected;
    } cases[] = {
        {scriptTypeName<std::vector<int>>(), "copy of List<integer>"},
        {scriptTypeName<std::vector<std::uint8_t>>(), "copy of List<byte>"},
        {scriptTypeName<Bytes>(), "byte[]?"},
        {scriptTypeName<Array<Winch*>>(), "Test.Winch?[]?"},
        {scriptTypeName<List<Spot>>(), "List<Test.Spot>?"},
        {scriptTypeName<Map<std::string, Handle<Winch>>>(), "Map<string, Test.Winch?>?"},
        {scriptTypeName<Texts>(), "string?[]?"},
        {scriptTypeName<Required<Texts>>(), "string[]"},
        {scriptTypeName<Required<Array<int>>>(), "integer[]"},
        {scriptTypeName<Required<std::string>>(), "string!"},
        {scriptTypeName<Required<std::vector<int>>>(), "copy of List<integer>!"},
        {scriptTypeName<std::optional<std::string>>(), "string?"},
        {scriptTypeName<const std::string&>(), "string"},
        {scriptTypeName<Callback<bool(Vector3)>>(), "(function(Vector3): boolean)?"},
        {scriptTypeName<Callback<void(int, std::string)>>(), "function(integer, string)?"},
        {scriptTypeName<Winch&>(), "Test.Winch"},
        {scriptTypeName<RequiredByCall<Handle<Winch>>>(), "Test.Winch"},
        {scriptTypeName<const TypeInfo*>(), "class?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, c.expected);
    }
}

TEST(ReferencePage, WritesDefaultsAndConstantsAsAScriptWouldWriteThem) {
    describeWinch();
    // Each value must be text that Lua reads back as the same value: infinity as `math.huge`, a
    // 64-bit integer with the suffix `LL`, a newline and a quote escaped. The ratio must be
    // written from the float: widened to a double it is about 0.0280000009, not 0.028.
    Registry()
        .component<Winch>("Test.Winch")
        .function<[](Winch&, float) {}>("Reach", "reach")
        .defaults(std::numeric_limits<float>::infinity())
        .function<[](Winch&, double) {}>("Sink", "depth")
        .defaults(-std::numeric_limits<double>::infinity())
        .constant("Wide", std::int64_t{2000})
        .constant("Ratio", 0.028f)
        .constant("Line", "\n\"");
    const std::string winch = classSection(classOf<Winch>);
    for (const char* row :
         {"| `Reach` | method | `([reach: number = math.huge])` |  |",
          "| `Sink` | method | `([depth: number = -math.huge])` |  |", "| `Wide` | constant | `= 2000LL` |  |",
          "| `Ratio` | constant | `= 0.028` |  |", R"(| `Line` | constant | `= "\n\""` |  |)"}) {
        EXPECT_THAT(winch, testing::HasSubstr(row));
    }
}

TEST(ReferencePage, ShowsNoNilWhereEveryCallRefusesIt) {
    Script machine;
    // These are globals on purpose, because each call below runs as a chunk of its own and would
    // not see locals.
    machine.run(R"(
        group = QuarlEngine.SceneObject.New("group"):AddComponent(GUIToggleGroup)
        segment = UASegment.New(1)
        agent = QuarlEngine.SceneObject.New("agent"):AddComponent(MapNavAgent)
    )");
    const struct {
        const ClassDescription& type;
        const char* row;
        const char* call;
        const char* error;
    } cases[] = {
        // Masking names the missing key itself.
        {classOf<UASegment>, "| `encrypt` | method | `(key: byte[], encryptLen: integer)` |", "segment:encrypt(nil, 0)",
         "the session key is absent"},
        {classOf<UASegment>, "| `dencrypt` | method | `(key: byte[], encryptLen: integer)` |",
         "segment:dencrypt(nil, 0)", "the session key is absent"},
        // The group itself refuses a missing toggle, as no member.
        {classOf<GUIToggleGroup>, "| `NotifyToggleOn` | method | `(toggle: GUIToggle, [notify: boolean = true])` |",
         "group:NotifyToggleOn(nil)", "..Toggle is not part of ToggleGroup..group"},
        {classOf<GUIToggleGroup>, "| `NotifyToggleOff` | method | `(toggle: GUIToggle, [notify: boolean = true])` |",
         "group:NotifyToggleOff(nil, false)", "..Toggle is not part of ToggleGroup..group"},
        // A package is loaded from data that is there; nil goes to the path, which it reads as "".
        {classOf<PackageFile>, "`(path: string)`<br>`(content: byte[])`", "PackageFile.New():Load(nil)",
         "cannot open \"\""},
        // Its list is emptied and refilled, never dropped.
        {classOf<MapNavAgent>, "| `activePath` | property | `List<Vector2>` |", "agent.activePath = nil",
         "List<Vector2> expected, got nil"},
    };
    // Each case checks both sides: the page shows no `?`, and the call with nil really fails with
    // the given message. The rows stop before the note, so its wording is free to change.
    for (const auto& c : cases) {
        EXPECT_THAT(classSection(c.type), testing::HasSubstr(c.row));
        // Long brackets let a message hold quotes, as `cannot open ""` does, without escapes. The
        // call sits in a function, so an assignment such as `agent.activePath = nil` can be tried
        // as well.
        machine.run(concat("fails([[", c.error, "]], function() ", c.call, " end)"));
    }
}

/// The names of the parameters of a member's first overload, in the order in which its row shows them.
std::vector<std::string> shownNames(const ClassDescription& type, std::string_view member) {
    const std::string row = linesAbout(classSection(type), member).at(0);
    // Takes what lies between the first "`(" and the next ")", so it suits plain parameters only:
    // the `)` of a callback's own list would end it early, and an optional parameter would keep
    // its bracket, as in `[gear`. `at` throws when a part is missing, which fails the test instead
    // of reading past the end.
    const std::string shown = split(split(row, "`(").at(1), ")").at(0);
    std::vector<std::string> names;
    for (const std::string& parameter : split(shown, ", ")) {
        names.push_back(split(parameter, ":").at(0));
    }
    return names;
}

TEST(ReferencePage, ACallThatPassesArgumentsInTheOrderOfTheNamesDoesWhatTheNamesSay) {
    Script machine;
    machine.run(R"(
        agent = QuarlEngine.SceneObject.New("agent"):AddComponent(MapNavAgent)
        anchor = QuarlEngine.SceneObject.New("anchor").transform
    )");
    // A zone of radius 2 about the anchor, for the agent with id 7, of type 3: each value tells where it went.
    const std::map<std::string, std::string> values = {
        {"mono", "anchor"}, {"instId", "7"}, {"radius", "2"}, {"type", "3"}, {"factor", "1"}};
    for (const char* member : {"AddGAgent", "AddGAgentWithFactor"}) {
        std::vector<std::string> arguments;
        for (const std::string& name : shownNames(classOf<MapNavAgent>, member)) {
            // The order comes from the page alone. A name that is not in `values` throws, so
            // renaming a parameter means changing the table too.
            arguments.push_back(values.at(name));
        }
        // The edge must lie between 2.4 and 2.6. Were the type, 3, taken for the radius, 2.6 would
        // be inside as well. Removing by 7 works only if that number went in as the id, and it
        // also clears the zone before the next member is tried.
        machine.run(concat("agent:", member, "(", join(arguments, ", "), ")\n", R"(
            assert(agent:isInGAgents(Vector2.New(2.4, 0)) and not agent:isInGAgents(Vector2.New(2.6, 0)), "radius")
            agent:RemoveGAgent(7)
            assert(not agent:isInGAgents(Vector2.New(0, 0)), "instId")
        )"));
    }
}

TEST(ReferencePage, NamesTheAliasThatEachValueTypeHasInTheEngineNamespace) {
    Script machine;
    int valueTypes = 0;
    for (const ClassDescription* type : namedClasses()) {
        if (type->isValueType) {
            ++valueTypes;
            const std::string alias = concat("QuarlEngine.", type->name);
            EXPECT_THAT(classSection(*type), testing::HasSubstr(concat("also reachable as `", alias, "`")));
            // The nil check is needed because two missing names would both be nil and so count as
            // equal. `rawequal` asks for the very same object and ignores any `__eq`.
            machine.run(concat("assert(", type->name, " ~= nil and rawequal(", alias, ", ", type->name, "))"));
        }
    }
    // Without a count the loop would pass even if no class were marked as a value type. Adding or
    // removing such a type means changing this number.
    EXPECT_EQ(valueTypes, 10);
}

}  // namespace
}  // namespace hollin
