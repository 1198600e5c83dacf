#pragma once

#include <optional>

#include "base/event.h"

namespace hollin {

/// The places in a frame where the engine's services do their work.
enum class Phase {
    Input,        ///< After the host's messages: the window's events and the state of the devices.
    InputEvents,  ///< After new components have started: pointer events reach the controls.
    Tweens,       ///< After update and routines.
    Animation,
    Layout,  ///< After late update: what changed is rebuilt.
    Draw,
    Present,  ///< After the end-of-frame routines, which can read the picture.
};

/// Runs frames: host messages and input, start of new components, fixed steps, update, routines, tweens, late update,
/// draw, end-of-frame routines, deferred destroys.
class FrameLoop {
public:
    /// A service adds its step here, usually when it is first used. Each step runs guarded.
    static Event<>& at(Phase phase);

    /// Runs at quit, after the scene is destroyed, the last added first. Threads are joined and devices closed here.
    static void atShutDown(Action action);

    static void runFrame();

    /// Runs frames, no faster than the target rate, until the application quits or `frameLimit` of them have run.
    static void run(std::optional<int> frameLimit);

    /// Sends the pause and the quit, destroys the scene, and runs the shut-down actions.
    static void shutDown();
};

}  // namespace hollin
