/*
 * Follows a small state machine through its changes, using the log for the names of the states and
 * one shared string for the callbacks that ran.
 */
#include "characters/state_machine.h"

#include "support/helpers.h"

namespace hollin::StateMachine {
namespace {

std::string calls;

struct Walking final : BaseState {
    void onEnter(Arguments) override { calls += "enter "; }
    void onUpdate() override { calls += "update "; }
    void onExit() override { calls += "exit "; }
};

struct Machine final : BaseStateMachineMgr {
    std::optional<Children> initSubState() override {
        // The base's own children are kept and "walk" is added to them, so the machine can still
        // start in "none".
        std::optional<Children> children = BaseStateMachineMgr::initSubState();
        children->add("walk", walking);
        return children;
    }

    std::shared_ptr<Walking> walking = create<Walking>();
};

TEST(StateMachine, StartsInNoneAndSwitchesItsRootsChild) {
    const LogRecorder log;
    const auto machine = BaseState::create<Machine>();
    EXPECT_EQ(machine->getCurrentState(), "none");

    const BaseState::Arguments arguments;
    arguments->set("pace", 2);
    machine->changeChildState("walk", arguments);
    EXPECT_THAT(log.messages(), ElementsAre("[BaseState][changeChildState] from:, to:none ,args:",
                                            "[BaseState][changeChildState] from:none, to:walk ,args:pace=2"));

    // A state can ask for a change among its siblings. Asking for the state that is already active
    // leaves and enters it again, hence "exit enter".
    machine->walking->changeState("walk");
    // The refused change leaves "walk" active: no further exit is recorded, and the update that
    // follows still reaches it.
    EXPECT_EQ(errorOf([&] { machine->changeState("fly"); }), "the state type (fly) is not found !!!");
    machine->onUpdate();
    EXPECT_EQ(calls, "enter exit enter update ");
}

}  // namespace
}  // namespace hollin::StateMachine
