#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace hollin {

/// Makes the lifecycle calls of components. It serves the scene and the frame loop.
class Lifecycle {
public:
    /// Creates, enables or disables the component as its flags and its object's now demand. Callbacks may change the
    /// flags again, and so call this from within itself.
    static void settle(Component& component);

    /// Disables the component and sends `onDestroy`, once.
    static void end(Component& component);

    /// Keeps the memory of a destroyed object until the frame ends.
    static void bury(std::shared_ptr<AnyObject> object);

    static void startNewComponents();
    static void fixedUpdate();
    static void update();
    static void lateUpdate();

    /// Between frames: drops idle components from the lists and frees what was buried.
    static void sweep();

private:
    struct TickList;
    struct State;

    static void enlist(Component& component);
    static void tick(const TickList& list, void (Component::*callback)());
};

}  // namespace hollin
