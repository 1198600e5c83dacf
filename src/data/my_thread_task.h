#pragma once

#include <memory>

namespace hollin {

class MyTask;

/// The one background thread for file work. It runs tasks one at a time, in the order they were added, and logs the
/// error of one that fails. Only the main thread may call these.
class MyThreadTask {
public:
    /// Starts the worker when it is not running.
    static void AddTask(std::shared_ptr<MyTask> task);
    static void Start();

    /// Lets the task in hand finish, and fails those still queued. It also runs at quit.
    static void Stop();
};

}  // namespace hollin
