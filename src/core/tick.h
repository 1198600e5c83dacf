#pragma once

#include "base/callback.h"

namespace hollin {

/// A frame timer with lists of actions and timed callbacks. It moves only when its host calls the three steps.
/// Actions may add and remove others; what is added during a step first runs in the next.
class Tick {
public:
    static inline bool useRealtimeSinceStartup = true;

    static float timeScale();

    /// A scale of 0 is applied, and is then an ArgumentError, since it has no reciprocal.
    static void setTimeScale(float scale);
    static float reciprocalTimeScale();

    /// Both follow game time instead while `useRealtimeSinceStartup` is false.
    static float realTime();
    static float realDeltaTime();

    /// The real time between the last two calls of `Update`.
    static float DeltaTimeSinceStartUp();
    static float fixDeltaTime();

    static void Update();
    static void LateUpdate();
    static void FixedUpdate();

    /// An action that is listed already is not added again.
    static void AddUpdate(const Action& action);
    static void AddLateUpdate(const Action& action);
    static void AddFixUpdate(const Action& action);
    static void RemoveUpdate(const Action& action);
    static void RemoveLateUpdate(const Action& action);
    static void RemoveFixUpdate(const Action& action);

    /// Calls `action` every `interval` seconds, `repeat` times or, for 0, until it is removed. Gives an id.
    static int AddCallback(Action action, float interval, unsigned repeat, bool ignoreTimeScale = true);

    /// The same for an action with stored arguments; it is removed by its id.
    template <class... Parameters, class... Arguments>
    requires(sizeof...(Arguments) > 0) static int AddCallback(Callback<void(Parameters...)> action, float interval,
                                                              unsigned repeat, bool ignoreTimeScale,
                                                              Arguments... arguments) {
        return AddCallback([=] { action(arguments...); }, interval, repeat, ignoreTimeScale);
    }

    static int AddDelayCallback(Action action, float interval, bool ignoreTimeScale = true);
    static int AddDelayCallback(float interval, Action action, bool ignoreTimeScale = true);

    /// Both remove the last match.
    static void RemoveCallback(const Action& action);
    static void RemoveCallback(int id);
};

}  // namespace hollin
