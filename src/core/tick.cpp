/*
 * Runs actions and timed callbacks from three steps that share one process-wide state. Each step
 * raises a common step number and walks its list. An item runs only if its own number differs, and
 * takes the current one when it runs or is handed out. This lets runAll restart a list that an
 * action has changed without running an item twice, and holds new items back until a later step.
 * Items are recycled, so a callback is recognised by its id.
 */
#include "core/tick.h"

#include <cstdint>

#include "base/process_wide.h"
#include "core/reuse_list.h"
#include "engine/host/clock.h"

namespace hollin {
namespace {

struct TickItem : ReuseItem {
    // Defined below state(), because it reads the state, which itself holds lists of these items.
    void OnInit() override;

    /// The step in which it last ran, or was handed out.
    std::uint64_t _tickDoFlag = 0;
};

struct TickActionItem : TickItem {
    void OnRecycle() override {
        TickItem::OnRecycle();
        // Lets go of whatever the action holds while the item waits for its next use.
        Fun = nullptr;
    }

    Action Fun;
};

struct CallBackData {
    // -1 marks an item without a callback; the ids given out start at 0.
    int id = -1;
    Action fun;
    float interval = 0;
    unsigned repeat = 0;
    float lastTime = 0;
    unsigned curRepeat = 0;
    bool ignoreTimeScale = true;
};

struct TickCallBackItem : TickItem {
    void OnRecycle() override {
        TickItem::OnRecycle();
        Data = {};
    }

    CallBackData Data;
};

using Actions = ReuseList<TickActionItem>;

struct TickState {
    float _reciprocalTimeScale = 1;
    float _realtimeSinceStartup = 0;
    float _realDeltaTime = 0;
    std::uint64_t _tickDoFlag = 0;
    int nextId = 0;
    ReuseList<TickCallBackItem> _cbdList;
    Actions _updateList;
    Actions _lateUpdateList;
    Actions _fixUpdateList;
};

TickState& state() {
    return processWide<TickState>();
}

void TickItem::OnInit() {
    ReuseItem::OnInit();
    _tickDoFlag = state()._tickDoFlag;
}

void run(const std::shared_ptr<TickActionItem>& item) {
    item->Fun();
}

void run(const std::shared_ptr<TickCallBackItem>& item) {
    CallBackData& data = item->Data;
    // Callbacks on the real clock all use the one reading that Update took for this step.
    const float now = data.ignoreTimeScale ? state()._realtimeSinceStartup : Time::time();
    // An interval of 0 skips the wait, so the callback runs in every Update.
    if (data.interval != 0 && now - data.lastTime < data.interval) {
        return;
    }
    const int id = data.id;
    ++data.curRepeat;
    data.fun();
    // The action may have freed the item, and another callback may have taken it since.
    if (data.id != id) {
        return;
    }
    // The next interval counts from this run and not from the time it was due: with an interval of
    // 1, a run at 1.1 is followed by one at 2.1 or later.
    data.lastTime = now;
    if (data.repeat != 0 && data.curRepeat >= data.repeat) {
        state()._cbdList.Recycle(item);
    }
}

template <class T>
void runAll(const ReuseList<T>& list) {
    for (int index = 0; index < list.Count();) {
        // This copy of the pointer keeps the item alive while its action changes the list.
        const std::shared_ptr<T> item = list[index];
        // The number is stored before the item runs, so a restart caused by its own action finds
        // it done.
        if (!item->IsFree() && std::exchange(item->_tickDoFlag, state()._tickDoFlag) != state()._tickDoFlag) {
            run(item);
        }
        // An item that has left its place means the list was rearranged, and one still to run may
        // now sit at a lower index. The walk therefore starts again at 0 and passes over those
        // already run.
        const bool hasMoved = index >= list.Count() || list[index] != item;
        index = hasMoved ? 0 : index + 1;
    }
}

/// The last item in use that matches; null when there is none.
template <class T>
std::shared_ptr<T> findLast(const ReuseList<T>& list, const auto& matches) {
    for (int index = list.Count() - 1; index >= 0; --index) {
        if (!list[index]->IsFree() && matches(*list[index])) {
            return list[index];
        }
    }
    return nullptr;
}

Actions::Item holderOf(const Actions& list, const Action& action) {
    return findLast(list, [&](const TickActionItem& item) { return item.Fun == action; });
}

void add(Actions& list, const Action& action) {
    if (!holderOf(list, action)) {
        list.GetFreeItem()->Fun = action;
    }
}

void remove(Actions& list, const Action& action) {
    list.Recycle(holderOf(list, action));
}

void removeCallback(const auto& matches) {
    state()._cbdList.Recycle(findLast(state()._cbdList, matches));
}

}  // namespace

float Tick::timeScale() {
    return Time::timeScale();
}

void Tick::setTimeScale(float scale) {
    Time::setTimeScale(scale);
    // The check follows the change, so after a 0 the scale is set while the reciprocal keeps its
    // last value. A scale of 0.5 gives a reciprocal of 2.
    if (scale == 0) {
        throw ArgumentError("不能设置为0");
    }
    state()._reciprocalTimeScale = 1 / scale;
}

float Tick::reciprocalTimeScale() {
    return state()._reciprocalTimeScale;
}

float Tick::realTime() {
    return useRealtimeSinceStartup ? Time::realtimeSinceStartup() : Time::time();
}

float Tick::realDeltaTime() {
    return useRealtimeSinceStartup ? DeltaTimeSinceStartUp() : Time::deltaTime();
}

float Tick::DeltaTimeSinceStartUp() {
    return state()._realDeltaTime;
}

float Tick::fixDeltaTime() {
    return Time::fixedDeltaTime();
}

void Tick::Update() {
    const float now = Time::realtimeSinceStartup();
    // Stores the new reading and subtracts the old one. This must come before the lists run, since
    // callbacks are timed by the stored reading.
    state()._realDeltaTime = now - std::exchange(state()._realtimeSinceStartup, now);
    ++state()._tickDoFlag;
    runAll(state()._updateList);
    // Both lists run under one step number, so a callback added by an update action waits for the
    // next Update.
    runAll(state()._cbdList);
}

void Tick::LateUpdate() {
    ++state()._tickDoFlag;
    runAll(state()._lateUpdateList);
}

void Tick::FixedUpdate() {
    ++state()._tickDoFlag;
    runAll(state()._fixUpdateList);
}

void Tick::AddUpdate(const Action& action) {
    add(state()._updateList, action);
}

void Tick::AddLateUpdate(const Action& action) {
    add(state()._lateUpdateList, action);
}

void Tick::AddFixUpdate(const Action& action) {
    add(state()._fixUpdateList, action);
}

void Tick::RemoveUpdate(const Action& action) {
    remove(state()._updateList, action);
}

void Tick::RemoveLateUpdate(const Action& action) {
    remove(state()._lateUpdateList, action);
}

void Tick::RemoveFixUpdate(const Action& action) {
    remove(state()._fixUpdateList, action);
}

int Tick::AddCallback(Action action, float interval, unsigned repeat, bool ignoreTimeScale) {
    // Callbacks are not checked for duplicates: the same action may be added several times, each
    // time under its own id.
    const int id = state().nextId++;
    // The start is read from the clock that run() will compare with, so the first call comes one
    // interval from now.
    state()._cbdList.GetFreeItem()->Data = {.id = id,
                                            .fun = std::move(action),
                                            .interval = interval,
                                            .repeat = repeat,
                                            .lastTime = ignoreTimeScale ? Time::realtimeSinceStartup() : Time::time(),
                                            .ignoreTimeScale = ignoreTimeScale};
    return id;
}

int Tick::AddDelayCallback(Action action, float interval, bool ignoreTimeScale) {
    return AddCallback(std::move(action), interval, 1, ignoreTimeScale);
}

int Tick::AddDelayCallback(float interval, Action action, bool ignoreTimeScale) {
    return AddDelayCallback(std::move(action), interval, ignoreTimeScale);
}

void Tick::RemoveCallback(const Action& action) {
    removeCallback([&](const TickCallBackItem& item) { return item.Data.fun == action; });
}

void Tick::RemoveCallback(int id) {
    removeCallback([id](const TickCallBackItem& item) { return item.Data.id == id; });
}

}  // namespace hollin
