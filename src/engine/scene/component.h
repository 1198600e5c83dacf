#pragma once

#include <cstdint>
#include <string>

#include "base/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace hollin {

class SceneObject;
class Transform;

/// A piece of behaviour on a scene object. Make one with `SceneObject::addComponent` and hold it by `Handle`.
///
/// A constructor only sets defaults, since templates and copies are built the same way. The work begins in `onCreate`,
/// which runs when the object is first active, with the authored fields already set. An error in any of the
/// callbacks is logged and ends that callback alone.
class Component : public Object {
public:
    using Factory = std::shared_ptr<AnyObject> (*)();

    /// Both throw a NullError once the component is destroyed.
    SceneObject& sceneObject() const { return required(owner_, "the component"); }
    Transform& transform() const;

    /// A component goes by the name of its object.
    const std::string& name() const override;
    void setName(std::string name) override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// True from `onEnable` until `onDisable`.
    bool isActiveAndEnabled() const { return running_; }

    /// Runs the routine to its first wait. Deactivating the object or destroying the component ends it for good;
    /// disabling the component does not. On an inactive object it logs an error and starts nothing.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines() { ++routineEpoch_; }

    /// Calls `action` after `delay` seconds of game time, even when the object is inactive by then.
    RoutineHandle callAfter(float delay, Action action);
    void cancelTimedCalls() { ++timedCallEpoch_; }

    bool isHeldWeakly() const final { return true; }

    /// For every component of an active object, enabled or not. A pause is also sent before the quit.
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

    /// Says whether the component has such a method.
    virtual bool onHostMessage(const std::string& /*method*/, const std::string& /*argument*/) { return false; }

    /// Sent to everything below an object that has got another parent, while it is active.
    virtual void onParentChanged() {}

    /// Sent when a child of the active object is added, removed or moved.
    virtual void onChildrenChanged() {}

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}

    /// Once, at the beginning of the first frame in which the component is enabled.
    virtual void onStart() {}

    virtual void onDisable() {}

    /// Only for a component that was created. Its handles are still valid.
    virtual void onDestroy() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum Tick : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

    // A component that does not override one of these drops out of that list, and costs nothing from then on.
    virtual void onFixedUpdate() { unwantedTicks_ |= FixedUpdate; }
    virtual void onUpdate() { unwantedTicks_ |= Update; }
    virtual void onLateUpdate() { unwantedTicks_ |= LateUpdate; }

    void tearDown() override;

    SceneObject* owner_ = nullptr;
    Factory factory_ = nullptr;
    std::uint32_t routineEpoch_ = 0;
    std::uint32_t timedCallEpoch_ = 0;
    std::uint8_t listedTicks_ = 0;
    std::uint8_t unwantedTicks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
};

}  // namespace hollin
