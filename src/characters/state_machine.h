#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/any.h"
#include "base/ordered_map.h"

namespace hollin::StateMachine {

struct BASE_STATE_TYPE {
    static constexpr const char* NONE = "none";
};

/// A state that may hold child states by name, one of which is current. Make one with `create`, which runs `init`.
class BaseState : public std::enable_shared_from_this<BaseState> {
public:
    using Children = OrderedMap<std::string, std::shared_ptr<BaseState>>;
    using Arguments = Map<std::string, Any>;  ///< Null for none.

    virtual ~BaseState() = default;

    template <class T, class... Values>
    static std::shared_ptr<T> create(Values&&... values) {
        const auto state = std::make_shared<T>(std::forward<Values>(values)...);
        state->init();
        return state;
    }

    /// Adopts the children that `initSubState` gives.
    virtual void init();
    virtual std::optional<Children> initSubState() { return std::nullopt; }
    virtual void onEnter(Arguments arguments) { mArgs = std::move(arguments); }
    /// Goes on to the current child.
    virtual void onUpdate();
    virtual void onExit() {}

    /// Exits the current child, even when it is the one named, and enters that one. An unknown name is a KeyError.
    void changeChildState(const std::string& type, Arguments arguments = nullptr);
    /// The same, for the root of the machine.
    void changeState(const std::string& type, Arguments arguments = nullptr);

    const std::string& getType() const { return mType; }
    void setType(std::string type) { mType = std::move(type); }
    std::shared_ptr<BaseState> getStateMgr() const { return mStateMgr.lock(); }
    void setStateMgr(std::weak_ptr<BaseState> parent) { mStateMgr = std::move(parent); }
    /// The `name` of the current child.
    std::optional<std::string> getCurrentState() const;

    std::string name;  ///< For display.

protected:
    std::string mType;  ///< The name under which its parent holds it.
    std::weak_ptr<BaseState> mStateMgr;
    Children mChildStates;
    std::shared_ptr<BaseState> mCurrectState;
    Arguments mArgs = nullptr;
};

class NoneState final : public BaseState {};

/// The root of a machine. It starts in "none", so a subclass adds its states to the children that this one gives.
class BaseStateMachineMgr : public BaseState {
public:
    void init() override;
    std::optional<Children> initSubState() override;
};

}  // namespace hollin::StateMachine
