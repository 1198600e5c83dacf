#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/any_object.h"

namespace hollin {

/// What a suspended routine waits for. Made by `nextFrame`, `seconds` and the others below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition, EndOfFrame, Child };

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*test)(const void* subject) = nullptr;
    const void* subject = nullptr;

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().wait = *this;
    }
};

/// Work that spans frames, written as a coroutine. Calling such a function runs none of it: hand the result to
/// `Component::startRoutine`, or `co_await` it in another routine, which goes on when it has ended or failed.
///
/// A routine can also `co_await` anything with `isDone()`: a request, or the handle of a running routine.
///
/// Take arguments by value, never make a capturing lambda a coroutine, and keep no iterator across a wait. A member
/// routine of a shared object keeps that object's memory alive. GCC 12 destroys a capturing lambda or a braced
/// aggregate twice when it is a temporary of a `co_await` expression: give such an argument a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False once the routine was handed on.
    explicit operator bool() const { return static_cast<bool>(frame_); }

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

template <class T>
concept Pending = requires(const T& subject) {
    subject.isDone();
};

struct Routine::promise_type {
    promise_type() = default;

    /// Gets the arguments of the coroutine, which for a member are led by its object. GCC 12 gives that object a type
    /// that neither overloads nor traits recognise, hence the test by expression.
    template <class Self>
    explicit promise_type(Self&& self, const auto&...) {
        if constexpr (requires { self.weak_from_this(); }) {
            owner = self.weak_from_this().lock();
        }
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait await_transform(Routine&& routine) {
        child = std::move(routine);
        return {Wait::Kind::Child};
    }

    /// Always gives up at least this frame, so that a retry loop over instant failures cannot hang the client.
    template <Pending T>
    Wait await_transform(const T& pending) {
        return {Wait::Kind::Condition, 0, [](const void* subject) { return static_cast<const T*>(subject)->isDone(); },
                &pending};
    }

    template <Pending T>
    Wait await_transform(const std::shared_ptr<T>& pending) {
        return await_transform(*pending);
    }

    template <class Awaiter>
    requires requires(Awaiter awaiter) { awaiter.await_ready(); }
    Awaiter await_transform(Awaiter awaiter) { return awaiter; }

    std::shared_ptr<const AnyObject> owner;
    Wait wait;
    Routine child;
    std::exception_ptr error;
};

inline Wait nextFrame() {
    return {Wait::Kind::Frame};
}

/// Seconds of game time; 0 is the next frame.
inline Wait seconds(float duration) {
    return {Wait::Kind::GameTime, duration};
}

inline Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}

/// After this frame is drawn.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

template <class Condition>
struct ConditionWait {
    Condition condition;

    bool await_ready() const { return condition(); }
    void await_resume() const {}

    void await_suspend(Routine::Frame routine) const {
        const auto test = [](const void* subject) -> bool { return (*static_cast<const Condition*>(subject))(); };
        routine.promise().wait = {Wait::Kind::Condition, 0, test, &condition};
    }
};

/// Goes on at once when the condition holds, and otherwise tests it once a frame.
template <class Condition>
ConditionWait<Condition> until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: the routine outlives its wait");
    return {condition};
}

class RoutineTask;

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

    /// True when it has ended, failed or been stopped, and for an empty handle.
    bool isDone() const;

    /// Ends it for good. A routine that stops itself runs on to its next wait.
    void stop() const;

private:
    std::weak_ptr<RoutineTask> task_;
};

}  // namespace hollin
