#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace gp {

/// What a task can wait for. Make one with Seconds(), NextFrame() or EndOfFrame().
struct Wait {
    float seconds = 0;
    bool untilEndOfFrame = false;
};

/// Lasts at least until the next frame. A wait for exactly DeltaTime() ends then, however short that frame is.
inline Wait Seconds(float seconds) {
    return {seconds, false};
}
inline Wait NextFrame() {
    return {};
}
/// Ends after this frame's late updates; from there, after the next frame's.
inline Wait EndOfFrame() {
    return {0, true};
}

/// Names a started task; 0 names none.
using TaskId = std::uint64_t;

/// A timed task: a coroutine that Component::StartTask() runs. It can `co_await` a Wait, or another Task, which
/// then runs as a part of it. Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// The outermost task, which holds the state of the whole chain.
        promise_type* root = this;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::coroutine_handle<> innermost;
        Wait wait;
        std::exception_ptr failure;

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
            void await_resume() const noexcept {}
        };

        struct Subtask {
            Handle task;

            bool await_ready() const noexcept { return false; }
            Handle await_suspend(Handle outer) const noexcept {
                task.promise().root = outer.promise().root;
                task.promise().caller = outer;
                return task;
            }
            void await_resume() const {
                if (task.promise().failure) std::rethrow_exception(task.promise().failure);
            }
        };

        Task get_return_object() {
            innermost = Handle::from_promise(*this);
            return Task{Handle::from_promise(*this)};
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait request) {
            root->wait = request;
            root->innermost = Handle::from_promise(*this);
            return {};
        }
        Subtask await_transform(const Task& task) const { return {task.handle}; }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Task(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

}  // namespace gp
