/*
 * Drives frame tasks as coroutines: start runs a new task to its first wait, and run_due resumes
 * those whose wait is over. Tasks and runner meet through g_current, the task being resumed: an
 * awaiter writes its kind and seconds there, and resume then turns the seconds into a wake time.
 * Nested awaits pass control directly between coroutines and keep leaf at the innermost one. An
 * ended task's state stays listed, marked dead, until compact moves it to the spare list at the
 * end of run_due.
 */
#include "platform/task_runner.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "platform/component.h"
#include "platform/game_object.h"

namespace sk {

namespace {
thread_local TaskState* g_current = nullptr;
}

TaskState* TaskRunner::current() { return g_current; }

// Control goes straight back to the awaiting coroutine, and leaf moves with it so that the next
// resume enters the right frame. A root has no continuation: the noop handle returns to
// TaskRunner::resume, with the frame still suspended so its error and done() can be read.
std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    auto& p = handle_.promise();
    p.continuation = awaiting;
    p.state = g_current;
    if (g_current) g_current->leaf = handle_;
    return handle_;
}

// An error of the inner task is thrown again in the awaiting one, so it climbs level by level
// until caught or stored in the root's promise.
void Task::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    TaskState* s = g_current;
    if (!s) return;
    s->wait = kind;
    // Filled in by the runner, which knows the clocks; seconds are kept here meanwhile.
    s->wake_at = seconds;
}

TaskRunner::TaskRunner(const FrameTime& time) : time_(time) {
    tasks_.reserve(2 * kRoom);
    spare_.reserve(2 * kRoom);
    for (std::size_t i = 0; i < kRoom; ++i) spare_.push_back(std::make_unique<TaskState>());
}

TaskRunner::~TaskRunner() {
    for (auto& t : tasks_)
        if (t->root) t->root.destroy();
}

bool TaskRunner::start(Component& owner, ObjectHandle owner_object, std::string_view name, Task task) {
    auto handle = task.release();
    if (!handle) return false;
    std::unique_ptr<TaskState> state;
    if (spare_.empty()) {
        state = std::make_unique<TaskState>();
    } else {
        state = std::move(spare_.back());
        spare_.pop_back();
        std::string name_buffer = std::move(state->name);  // keeps its capacity
        *state = TaskState{};
        state->name = std::move(name_buffer);
    }
    state->owner = &owner;
    state->owner_object = owner_object;
    state->name = name;
    state->root = handle;
    state->leaf = handle;
    handle.promise().state = state.get();
    // The state is on the heap, so this reference holds even if the task starts others and tasks_
    // grows.
    TaskState& s = *state;
    tasks_.push_back(std::move(state));
    resume(s);
    return !s.dead;
}

void TaskRunner::resume(TaskState& s) {
    // A running task may start another, which resumes inside this call; the outer one must be
    // current again afterwards to record its own waits.
    TaskState* previous = g_current;
    g_current = &s;
    s.running = true;
    s.wait = WaitKind::None;
    s.leaf.resume();
    s.running = false;
    g_current = previous;

    auto root = std::coroutine_handle<Task::promise_type>::from_address(s.root.address());
    if (auto error = root.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            spdlog::error("frame task '{}' of '{}' failed: {}", s.name,
                          s.owner ? s.owner->game_object().name : "?", e.what());
        } catch (...) {
            spdlog::error("frame task '{}' of '{}' failed with an unknown error", s.name,
                          s.owner ? s.owner->game_object().name : "?");
        }
        s.dead = true;
    }
    if (root.done()) s.dead = true;
    // Also reached by a task that stopped itself while running: finish left its frame alone then,
    // and destroys it here.
    if (s.dead) {
        finish(s);
        return;
    }
    switch (s.wait) {
        case WaitKind::NextFrame:
        case WaitKind::None: s.wake_frame = time_.frame + 1; break;
        // wake_at held the seconds asked for until now: 2.5 asked at time 10 becomes 12.5.
        case WaitKind::ScaledSeconds: s.wake_at = time_.time + s.wake_at; break;
        case WaitKind::RealSeconds: s.wake_at = time_.unscaled_time + s.wake_at; break;
    }
}

// Destroying the root frame destroys the Task objects inside it, and with them the nested frames,
// so leaf is only cleared.
void TaskRunner::finish(TaskState& s) {
    s.dead = true;
    if (s.running) return;  // destroyed when its resume returns
    if (s.root) {
        s.root.destroy();
        s.root = {};
        s.leaf = {};
    }
}

// Entries are marked dead but not removed, so a task may stop others or itself while run_due walks
// the list.
void TaskRunner::stop(const Component& owner, std::string_view name) {
    for (auto& t : tasks_)
        if (!t->dead && t->owner == &owner && t->name == name) finish(*t);
}

void TaskRunner::stop_all(const Component& owner) {
    for (auto& t : tasks_)
        if (!t->dead && t->owner == &owner) finish(*t);
}

void TaskRunner::stop_all_of_object(ObjectHandle object) {
    for (auto& t : tasks_)
        if (!t->dead && t->owner_object == object) finish(*t);
}

bool TaskRunner::is_running(const Component& owner, std::string_view name) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const auto& t) { return !t->dead && t->owner == &owner && t->name == name; });
}

std::size_t TaskRunner::count() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->dead; }));
}

void TaskRunner::run_due() {
    const std::size_t n = tasks_.size();  // tasks started during this phase first run at once
    walking_ = true;
    for (std::size_t i = 0; i < n; ++i) {
        // Reached by index because a resumed task may start others and make tasks_ reallocate.
        TaskState& s = *tasks_[i];
        if (s.dead) continue;
        bool due = false;
        switch (s.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame: due = time_.frame >= s.wake_frame; break;
            // The tolerance lets a wait end on the frame whose summed time falls a rounding error
            // short.
            case WaitKind::ScaledSeconds: due = time_.time + 1e-9 >= s.wake_at; break;
            case WaitKind::RealSeconds: due = time_.unscaled_time + 1e-9 >= s.wake_at; break;
        }
        if (due) resume(s);
    }
    walking_ = false;
    compact();
}

void TaskRunner::compact() {
    for (auto& t : tasks_)
        if (t->dead && t->root && !t->running) finish(*t);
    // Moving a state out leaves a null entry, which must be erased before anything else walks
    // tasks_, since the other loops dereference without a check.
    for (auto& t : tasks_)
        if (t->dead && !t->running) spare_.push_back(std::move(t));
    std::erase_if(tasks_, [](const auto& t) { return !t; });
}

}  // namespace sk
