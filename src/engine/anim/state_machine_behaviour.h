#pragma once

#include <memory>
#include <string>

#include "base/handle.h"

namespace hollin {

class Animator;

/// Where an animator is in a state.
struct AnimatorStateInfo final : AnyObject {
    bool isName(const std::string& stateName) const { return name == stateName; }

    std::string name;
    float length = 0;          ///< Of its clip, in seconds.
    float normalizedTime = 0;  ///< How many times the clip's length has been played.
    bool loop = false;
};

/// Code that a controller attaches to a state. Each animator has instances of its own. The layer is always 0.
class StateMachineBehaviour {
public:
    using Factory = std::shared_ptr<StateMachineBehaviour> (*)();

    virtual ~StateMachineBehaviour() = default;

    /// Lets controller files name the class.
    template <class T>
    static void addKind(const std::string& name) {
        addKind(name, [] { return std::shared_ptr<StateMachineBehaviour>(std::make_shared<T>()); });
    }
    static void addKind(const std::string& name, Factory factory);
    /// Null for an unknown name.
    static Factory findKind(const std::string& name);

    virtual void OnStateEnter(Handle<Animator> /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Handle<Animator> /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Handle<Animator> /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace hollin
