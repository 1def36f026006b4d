#pragma once
// Frame tasks: C++20 coroutines resumed by the frame loop.
//
//   Task Walk() { while (true) { co_await next_frame(); ... } }
//   Task Blink() { co_await wait_seconds(2.5f); ... }
//   Task Outer() { co_await Inner(); }   // runs Inner to its end, then goes on
//
// A task belongs to a component (`Component::start_task`). Hiding or destroying the object
// ends its tasks; second waits follow scaled time and freeze at time scale 0, frame waits
// and real-time waits go on.
#include <coroutine>
#include <exception>
#include <utility>

namespace sk {

struct TaskState;

enum class WaitKind : unsigned char { None, NextFrame, ScaledSeconds, RealSeconds };

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the task awaiting this one, if any
        TaskState* state = nullptr;
        std::exception_ptr error;

        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Coroutine frames come from a pool of reused blocks, so that starting a walk or a
        // count-up during the day costs no heap allocation once the day has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a task runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume();

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The awaitable waits. They record what the running task waits for; the runner wakes it.
struct WaitAwaiter {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter next_frame() { return {WaitKind::NextFrame, 0}; }
inline WaitAwaiter wait_seconds(float s) { return {WaitKind::ScaledSeconds, s}; }
inline WaitAwaiter wait_seconds_realtime(float s) { return {WaitKind::RealSeconds, s}; }

}  // namespace sk
