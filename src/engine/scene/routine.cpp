#include "engine/scene/routine.h"

#include "engine/scene/routine_task.h"

namespace hollin {

Routine& Routine::operator=(Routine&& other) noexcept {
    Routine taken(std::move(other));
    std::swap(frame_, taken.frame_);
    return *this;
}

Routine::~Routine() {
    if (frame_) {
        // The routine's locals may still use their owner while they are destructed.
        const std::shared_ptr<const AnyObject> owner = std::move(frame_.promise().owner);
        frame_.destroy();
    }
}

bool RoutineHandle::isDone() const {
    const std::shared_ptr<RoutineTask> task = task_.lock();
    return !task || task->isOver();
}

void RoutineHandle::stop() const {
    if (const std::shared_ptr<RoutineTask> task = task_.lock()) {
        task->stop();
    }
}

}  // namespace hollin
