#pragma once

#include <atomic>
#include <string>

#include "base/any.h"
#include "base/callback.h"
#include "engine/scene/routine.h"

namespace hollin {

enum class MyTaskState { Doing, Done, Failed };

/// One piece of work for the background worker. The work must own what it uses, since the routine that waits for it can
/// end first; what it wrote is visible to whoever sees `state` change. Make tasks with `std::make_shared`.
class MyTask final : public AnyObject {
public:
    using Excutor = Action;

    MyTask(std::string taskName, Excutor work) : MyTask(std::move(taskName), nullptr, std::move(work)) {}
    MyTask(std::string taskName, Any attachment, Excutor work)
        : name(std::move(taskName)), attach(std::move(attachment)), excutor(std::move(work)) {}

    std::string ToString() const;
    std::string displayText() const override { return ToString(); }

    /// Queues the task, and ends when it is done or has failed.
    Routine Excute();

    static inline int cur_id = 0;

    const int id = cur_id++;
    const std::string name;
    const Any attach;
    const Excutor excutor;
    std::atomic<MyTaskState> state = MyTaskState::Doing;
};

}  // namespace hollin
