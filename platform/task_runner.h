#pragma once
// Runs the frame tasks of every component. Tasks are kept by owner handle, so a task whose
// owner has died can never be resumed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/task.h"
#include "platform/time.h"

namespace sk {

class Component;

struct TaskState {
    Component* owner = nullptr;
    ObjectHandle owner_object;
    std::string name;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // the innermost running task (nested awaits)
    WaitKind wait = WaitKind::None;
    double wake_at = 0;            // in the clock of `wait`
    std::uint64_t wake_frame = 0;
    bool running = false;
    bool dead = false;
};

class TaskRunner {
public:
    // Room for this many tasks at once is made up front, so that starting one in play does not
    // allocate (the coroutine frames come from their own pool).
    static constexpr std::size_t kRoom = 64;
    explicit TaskRunner(const FrameTime& time);
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Runs the task at once up to its first wait. Returns false when it already finished.
    bool start(Component& owner, ObjectHandle owner_object, std::string_view name, Task task);
    void stop(const Component& owner, std::string_view name);
    void stop_all(const Component& owner);
    void stop_all_of_object(ObjectHandle object);
    bool is_running(const Component& owner, std::string_view name) const;
    std::size_t count() const;

    // The frame's Tasks phase.
    void run_due();

    // The task being resumed right now (the awaiters write their wait into it).
    static TaskState* current();

private:
    void resume(TaskState& state);
    void finish(TaskState& state);
    void compact();

    const FrameTime& time_;
    std::vector<std::unique_ptr<TaskState>> tasks_;
    std::vector<std::unique_ptr<TaskState>> spare_;  // finished states, reused by the next tasks
    bool walking_ = false;
};

}  // namespace sk
