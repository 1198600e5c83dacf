/*
 * Drives started routines from one process-wide list. Each task keeps a stack whose top is the
 * coroutine to resume: `run` pushes a child that the top awaits, pops what has finished, and
 * returns at a wait of another kind, which `beginWait` records. `resumeAll` later asks
 * `waitHasEnded` and runs the task on. Tasks that are over stay listed until `sweep`, so indices
 * hold while routines run.
 */
#include "engine/scene/routine_task.h"

#include "base/process_wide.h"
#include "engine/host/clock.h"
#include "engine/host/log.h"

namespace hollin {
namespace {

/// Durations are floats and frames add up in doubles; without a margin, 0.3 s would take four frames of 0.1 s.
constexpr double timeMargin = 1e-6;

struct Tasks : std::vector<std::shared_ptr<RoutineTask>> {};

}  // namespace

RoutineHandle RoutineTask::start(Routine routine, Handle<Component> host, const std::uint32_t& epoch) {
    if (!routine) {
        throw StateError("the routine has already been started");
    }
    const auto task = std::make_shared<RoutineTask>(std::move(host), epoch);
    task->stack_.push_back(std::move(routine));
    // Listed before its first run, so that a routine started from inside it comes later in the
    // resume order.
    processWide<Tasks>().push_back(task);
    task->run();
    return RoutineHandle(task);
}

void RoutineTask::resumeAll(Moment moment) {
    const Tasks& tasks = processWide<Tasks>();
    // Tasks started during the pass lie beyond the count and wait for the next one.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (!task.isOver() && task.waitHasEnded(moment)) {
            task.run();
        }
    }
}

void RoutineTask::sweep() {
    // Destructors of a routine's locals may start routines, so they run only once the list is in order again.
    Tasks over;
    Tasks& tasks = processWide<Tasks>();
    for (std::shared_ptr<RoutineTask>& task : tasks) {
        if (task->isOver()) {
            // Moving leaves a null in the list, which the erase below removes.
            over.push_back(std::move(task));
        }
    }
    std::erase(tasks, nullptr);
}

RoutineTask::RoutineTask(Handle<Component> host, const std::uint32_t& epoch)
    : host_(std::move(host)), hostEpoch_(epoch), epochAtStart_(epoch) {}

RoutineTask::~RoutineTask() {
    // Innermost first: a child may refer to the locals of its waiter.
    while (!stack_.empty()) {
        stack_.pop_back();
    }
}

bool RoutineTask::isOver() const {
    // `host_` is tested first because `hostEpoch_` refers to a member of the host and may be read
    // only while the host exists.
    return stopped_ || stack_.empty() || !host_ || hostEpoch_ != epochAtStart_;
}

void RoutineTask::run() {
    while (!isOver()) {
        const Routine::Frame frame = stack_.back().frame_;
        frame.resume();
        Routine::promise_type& promise = frame.promise();
        if (frame.done()) {
            finishTop();
        } else if (promise.wait.kind != Wait::Kind::Child) {
            beginWait(promise.wait);
            return;
        } else if (promise.child) {
            // An empty child is not pushed, so the loop resumes its waiter at once.
            stack_.push_back(std::move(promise.child));
        }
    }
}

void RoutineTask::beginWait(const Wait& wait) {
    wait_ = wait;
    waitFrame_ = Time::frameCount();
    const double now = wait.kind == Wait::Kind::RealTime ? Time::preciseRealtime() : Time::preciseTime();
    // Asking for 0.3 s at time 0 gives an end of about 0.2999997, which the third frame of 0.1 s
    // reaches.
    waitEnd_ = now + wait.seconds * (1 - timeMargin);
}

bool RoutineTask::waitHasEnded(Moment moment) {
    if (moment == Moment::EndOfFrame || wait_.kind == Wait::Kind::EndOfFrame) {
        return moment == Moment::EndOfFrame && wait_.kind == Wait::Kind::EndOfFrame;
    }
    // Even a duration of 0 waits for another frame. End-of-frame waits were answered above and may
    // end in the frame they began in.
    if (waitFrame_ == Time::frameCount()) {
        return false;
    }
    switch (wait_.kind) {
        case Wait::Kind::GameTime:
            // The negated test counts a NaN end time as reached, where `>=` would wait forever.
            return !(Time::preciseTime() < waitEnd_);
        case Wait::Kind::RealTime:
            return !(Time::preciseRealtime() < waitEnd_);
        case Wait::Kind::Condition:
            try {
                return wait_.test(wait_.subject);
            } catch (const std::exception&) {
                // A test that throws ends the waiting routine without resuming it. The true below
                // then lets `run` go on with the routine beneath, if there is one.
                stack_.back().frame_.promise().error = std::current_exception();
                finishTop();
                return true;
            }
        default:
            return true;
    }
}

void RoutineTask::finishTop() {
    const std::exception_ptr error = stack_.back().frame_.promise().error;
    // Taken off the stack before its frame is destroyed at the end of this scope, so destructors
    // of its locals find the stack already without it.
    const Routine finished = std::move(stack_.back());
    stack_.pop_back();
    if (error) {
        runGuarded([&] { std::rethrow_exception(error); });
    }
}

}  // namespace hollin
