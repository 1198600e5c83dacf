/*
 * Runs a tree of states in which each state has at most one current child. init links the children
 * to their parent; changeState climbs to the state without a parent, which makes the switch among
 * its own children, while onUpdate travels down through the current ones.
 */
#include "characters/state_machine.h"

#include "base/text.h"
#include "engine/host/log.h"
#include "util/string_helpers.h"

namespace hollin::StateMachine {
namespace {

std::string textOfArguments(const BaseState::Arguments& arguments) {
    return arguments ? CS_Util::C_Extend_string0::ToStringLog(arguments, std::identity()) : "";
}

}  // namespace

void BaseState::init() {
    if (std::optional<Children> children = initSubState()) {
        mChildStates = std::move(*children);
        for (const auto& [type, child] : mChildStates) {
            required(child, "the state " + type).setType(type);
            // The link is weak, so a child does not keep its parent alive. The parent must already
            // be held by a shared_ptr, or the link is empty.
            child->setStateMgr(weak_from_this());
        }
    }
}

void BaseState::onUpdate() {
    if (mCurrectState) {
        mCurrectState->onUpdate();
    }
}

void BaseState::changeChildState(const std::string& type, Arguments arguments) {
    Log::info(concat("[BaseState][changeChildState] from:", mCurrectState ? mCurrectState->mType : "", ", to:", type,
                     " ,args:", textOfArguments(arguments)));
    // Checked before onExit, so an unknown type throws while the current state is still in place.
    if (!mChildStates.contains(type)) {
        throw KeyError("the state type (" + excerptOf(type) + ") is not found !!!");
    }
    if (mCurrectState) {
        mCurrectState->onExit();
    }
    // Set before onEnter, so a change made from inside it leaves the new state and not the old
    // one.
    mCurrectState = mChildStates.at(type);
    mCurrectState->onEnter(std::move(arguments));
}

void BaseState::changeState(const std::string& type, Arguments arguments) {
    if (const std::shared_ptr<BaseState> parent = getStateMgr()) {
        parent->changeState(type, std::move(arguments));
    } else {
        changeChildState(type, std::move(arguments));
    }
}

std::optional<std::string> BaseState::getCurrentState() const {
    return mCurrectState ? std::optional(mCurrectState->name) : std::nullopt;
}

void BaseStateMachineMgr::init() {
    BaseState::init();
    // Follows the base init, because NONE must be among the children before it can be entered.
    changeState(BASE_STATE_TYPE::NONE);
}

std::optional<BaseState::Children> BaseStateMachineMgr::initSubState() {
    const std::shared_ptr<BaseState> none = create<NoneState>();
    none->name = BASE_STATE_TYPE::NONE;
    return Children{{BASE_STATE_TYPE::NONE, none}};
}

}  // namespace hollin::StateMachine
