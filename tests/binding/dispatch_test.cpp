/*
 * Checks, through small Lua scripts, how a call from Lua reaches a native method: which overload
 * it picks, how missing arguments are filled in, and what the script sees when the call fails. A
 * base of the fixture describes the test class in the registry before the fixture's script is
 * built. The scripts then make an object and call its methods by their registered names.
 */
#include "binding/dispatch.h"
#include "binding/registry.h"
#include "support/helpers.h"
#include "support/script.h"

namespace hollin {
namespace {

struct Gauge : AnyObject {
    int add(int first, int second) const { return first + second; }
    // A nil among the further values counts too: `count(1, "a", nil, 3)` gives 1 + 3 = 4.
    int count(int first, const VariableArguments& rest) const { return first + static_cast<int>(rest.size()); }
    std::string mix(int) const { return "number"; }
    std::string mix(const std::string& text, int times) const { return concat(text, times); }
    int fail(int) const { throw ArgumentError("the gauge broke"); }
};

struct Described {
    // Defaults belong to the function registered just before them: `add(1)` gives 1 + 10 = 11, and
    // `mix("a")` gives "a5".
    Described() {
        Registry()
            .object<Gauge>("Dispatch.Gauge")
            .constructor<>()
            .function<&Gauge::add>("add")
            .defaults(10)
            .function<&Gauge::count>("count")
            .function<overload<int>(&Gauge::mix)>("mix")
            .function<overload<const std::string&, int>(&Gauge::mix)>("mix")
            .defaults(5)
            .function<&Gauge::fail>("fail");
    }
};

class BindingDispatch : public testing::Test, Described {
protected:
    Script script;
};

// A call that gives every argument takes the short way; any other goes through the search, which fills in defaults
// and then calls the same function again.
TEST_F(BindingDispatch, FillsDefaultsTakesFurtherValuesAndRefusesWrongCounts) {
    script.run(R"lua(
        local gauge = Dispatch.Gauge.New()
        expect(gauge:add(1, 2), 3)
        expect(gauge:add(1), 11)
        fails("invalid arguments to method: Dispatch.Gauge.add", gauge.add, gauge)
        fails("invalid arguments to method: Dispatch.Gauge.add", gauge.add, gauge, 1, 2, 3)
        fails("invalid arguments to method: Dispatch.Gauge.add (number expected, got string)", gauge.add, gauge, "x", 2)
        expect(gauge:count(1), 1)
        expect(gauge:count(1, "a", nil, 3), 4)
        fails("invalid arguments to method: Dispatch.Gauge.count", gauge.count, gauge)
        expect(gauge:mix(1), "number")
        expect(gauge:mix("a"), "a5")
        expect(gauge:mix("a", 2), "a2")
    )lua");
}

TEST_F(BindingDispatch, ANativeErrorBecomesALuaErrorAndLeavesNoThreadMarked) {
    script.run(R"(
        local gauge = Dispatch.Gauge.New()
        for _ = 1, 3 do
            fails("the gauge broke", gauge.fail, gauge, 1)
        end
        expect(gauge:add(2, 2), 4)
    )");
    // The three failed calls must not leave a thread marked as running, or it would still be set
    // here.
    EXPECT_EQ(RunningThread::current, nullptr);
}

}  // namespace
}  // namespace hollin
