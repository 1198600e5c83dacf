/*
 * Drives the program frame by frame in a fixed order and takes it apart at the end. Services hook
 * into named phases, whose events live in a process-wide state together with the shut-down
 * actions. `run` paces and repeats `runFrame` until a quit or the frame limit; `shutDown` clears
 * the scene before it runs the actions.
 */
#include "engine/scene/frame_loop.h"

#include <array>
#include <chrono>
#include <thread>

#include "base/process_wide.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"
#include "engine/host/main_thread.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_task.h"
#include "engine/scene/scene.h"

namespace hollin {
namespace {

constexpr int usualFrameRate = 60;

struct LoopState {
    // Sized by the last phase, so one added after Present would need this bound moved.
    std::array<Event<>, static_cast<int>(Phase::Present) + 1> phases;
    std::vector<Action> shutDownActions;
};

void runPhase(Phase phase) {
    raiseGuarded(FrameLoop::at(phase));
}

void freeEndedWork() {
    RoutineTask::sweep();
    Lifecycle::sweep();
}

std::chrono::nanoseconds framePeriod() {
    // A target of zero or less means the usual rate, and it also keeps the division below from
    // failing.
    const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : usualFrameRate;
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
}

}  // namespace

Event<>& FrameLoop::at(Phase phase) {
    return processWide<LoopState>().phases[static_cast<int>(phase)];
}

void FrameLoop::atShutDown(Action action) {
    processWide<LoopState>().shutDownActions.push_back(std::move(action));
}

void FrameLoop::runFrame() {
    const int fixedSteps = Time::beginFrame();
    runPostedActions();
    runPhase(Phase::Input);
    Lifecycle::startNewComponents();
    runPhase(Phase::InputEvents);
    // Can run no times or several, depending on what `beginFrame` returned.
    for (int step = 0; step < fixedSteps; ++step) {
        Lifecycle::fixedUpdate();
    }
    Lifecycle::update();
    RoutineTask::resumeAll(RoutineTask::Moment::Update);
    runPhase(Phase::Tweens);
    runPhase(Phase::Animation);
    Lifecycle::lateUpdate();
    runPhase(Phase::Layout);
    runPhase(Phase::Draw);
    RoutineTask::resumeAll(RoutineTask::Moment::EndOfFrame);
    runPhase(Phase::Present);
    // Before the sweeps, so that what these destroys end can be freed in the same frame.
    runDeferredDestroys();
    freeEndedWork();
}

void FrameLoop::run(std::optional<int> frameLimit) {
    auto nextFrameAt = std::chrono::steady_clock::now();
    // An empty limit equals no number, so the loop then runs until the quit; a limit of 0 runs no
    // frame.
    for (int frames = 0; !Application::quitRequested() && frames != frameLimit; ++frames) {
        if (!Time::isStepped()) {
            // With a period of 10 ms, a frame due at 100 that starts on time puts the next at 110.
            // One that starts at 150 puts it at max(100, 140) + 10 = 150, so the lost time is
            // dropped.
            std::this_thread::sleep_until(nextFrameAt);
            // A late frame is not made up for by a burst of early ones.
            nextFrameAt = std::max(nextFrameAt, std::chrono::steady_clock::now() - framePeriod()) + framePeriod();
        }
        runFrame();
    }
}

void FrameLoop::shutDown() {
    // A quit is no pause: the components hear of it through onQuit alone, and what a pause would save is saved below
    // or by the actions registered for the shut-down.
    Scene::tellComponents([](Component& component) { component.onQuit(); });
    Scene::clear();
    freeEndedWork();
    // Saved after the scene is cleared, so settings changed by components on their way out are
    // included.
    runGuarded(StoredSettings::save);

    std::vector<Action>& actions = processWide<LoopState>().shutDownActions;
    while (!actions.empty()) {
        // Taken off the list before it runs, so an action may register another, which then runs
        // next. Each is guarded, and a failure does not stop the rest.
        const Action action = std::move(actions.back());
        actions.pop_back();
        runGuarded(action);
    }
}

}  // namespace hollin
