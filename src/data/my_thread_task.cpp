#include "data/my_thread_task.h"

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/process_wide.h"
#include "data/my_task.h"
#include "engine/host/log.h"
#include "engine/scene/frame_loop.h"

namespace hollin {
namespace {

void perform(MyTask& task) {
    try {
        task.excutor();
        task.state = MyTaskState::Done;
    } catch (const std::exception& error) {
        Log::error(fullTextOf(error));
        task.state = MyTaskState::Failed;
    }
}

struct Worker {
    /// Waits for a task; gives none once the worker is to stop.
    std::shared_ptr<MyTask> takeTask(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        wakeUp.wait(lock, stop, [this] { return !tasks.empty(); });
        if (stop.stop_requested()) {
            return nullptr;
        }
        std::shared_ptr<MyTask> task = std::move(tasks.front());
        tasks.pop_front();
        return task;
    }

    void run(const std::stop_token& stop) {
        pthread_setname_np(pthread_self(), "qvmythreadtask");
        while (const std::shared_ptr<MyTask> task = takeTask(stop)) {
            perform(*task);
        }
    }

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::deque<std::shared_ptr<MyTask>> tasks;
    std::jthread thread;
};

}  // namespace

void MyThreadTask::AddTask(std::shared_ptr<MyTask> task) {
    required(task, "the task");
    Start();
    Worker& worker = processWide<Worker>();
    const std::lock_guard lock(worker.mutex);
    worker.tasks.push_back(std::move(task));
    worker.wakeUp.notify_one();
}

void MyThreadTask::Start() {
    Worker& worker = processWide<Worker>();
    if (!worker.thread.joinable()) {
        worker.thread = std::jthread([&worker](const std::stop_token& stop) { worker.run(stop); });
        FrameLoop::atShutDown(&Stop);
    }
}

void MyThreadTask::Stop() {
    Worker& worker = processWide<Worker>();
    worker.thread = {};
    for (const std::shared_ptr<MyTask>& task : std::exchange(worker.tasks, {})) {
        task->state = MyTaskState::Failed;
    }
}

}  // namespace hollin
