#pragma once

#include <cstdint>
#include <vector>

#include "base/handle.h"
#include "engine/scene/routine.h"

namespace hollin {

class Component;

/// A started routine, with the routines that it is waiting for stacked on top of it.
class RoutineTask {
public:
    enum class Moment { Update, EndOfFrame };

    /// Runs `routine` to its first wait. It is over as soon as `host` is destroyed or `epoch`, a member of the host,
    /// changes; stopping all routines of a host therefore costs one increment.
    static RoutineHandle start(Routine routine, Handle<Component> host, const std::uint32_t& epoch);

    /// Resumes the routines whose waits have ended, in the order they were started.
    static void resumeAll(Moment moment);

    /// Frees the routines that are over. Only between frames, when none of them can be running.
    static void sweep();

    RoutineTask(Handle<Component> host, const std::uint32_t& epoch);
    ~RoutineTask();

    bool isOver() const;
    void stop() { stopped_ = true; }

private:
    void run();
    void beginWait(const Wait& wait);
    bool waitHasEnded(Moment moment);
    void finishTop();

    Handle<Component> host_;
    const std::uint32_t& hostEpoch_;
    std::uint32_t epochAtStart_;
    bool stopped_ = false;
    std::vector<Routine> stack_;
    Wait wait_;
    int waitFrame_ = 0;
    double waitEnd_ = 0;
};

}  // namespace hollin
