/*
 * Links a component to its object, its routines and its lifecycle. Routines and timed calls are
 * started with separate epoch counters, so cancelling one kind leaves the other running.
 */
#include "engine/scene/component.h"

#include "engine/host/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_task.h"
#include "engine/scene/scene_object.h"

namespace hollin {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame until the wait is
// over.
Routine callLater(float delay, Action action) {
    co_await seconds(delay);
    action();
}

}  // namespace

Transform& Component::transform() const {
    return sceneObject().transform();
}

const std::string& Component::name() const {
    return sceneObject().name();
}

void Component::setName(std::string name) {
    sceneObject().setName(std::move(name));
}

void Component::setEnabled(bool enabled) {
    // Set first, because `settle` brings the component in line with its flags.
    enabled_ = enabled;
    Lifecycle::settle(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!sceneObject().activeInHierarchy()) {
        Log::error("A routine cannot start on the inactive object \"" + name() + "\"");
        return {};
    }
    return RoutineTask::start(std::move(routine), this, routineEpoch_);
}

RoutineHandle Component::callAfter(float delay, Action action) {
    return RoutineTask::start(callLater(delay, std::move(action)), this, timedCallEpoch_);
}

void Component::tearDown() {
    if (this == &transform()) {
        throw StateError("the transform of \"" + name() + "\" goes only with its object");
    }
    // A component that is already dying is left alone, so a repeated call does no further work.
    if (!dying_) {
        Lifecycle::end(*this);
        if (owner_) {
            owner_->release(*this);
        }
    }
}

}  // namespace hollin
