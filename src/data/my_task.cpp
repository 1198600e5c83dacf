#include "data/my_task.h"

#include "base/format.h"
#include "data/my_thread_task.h"

namespace hollin {

std::string MyTask::ToString() const {
    return concat(name, "-", id);
}

Routine MyTask::Excute() {
    MyThreadTask::AddTask(sharedOf(*this));
    while (state == MyTaskState::Doing) {
        co_await nextFrame();
    }
}

}  // namespace hollin
