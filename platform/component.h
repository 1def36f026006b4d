#pragma once
// A piece of behaviour attached to a game object. The hooks follow the object's lifecycle:
//
//   awake()       once, when the object is built and active (deferred until first activation)
//   on_enable()   after awake(), and on every hidden -> shown change
//   start()       once, before the first update() after the first activation
//   update()      every frame while active in hierarchy (also at time scale 0)
//   on_disable()  on every shown -> hidden change, and before destruction
//   on_destroy()  once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/invoker.h"
#include "platform/task.h"

namespace sk {

class Engine;
class GameObject;
class BoxCollider;
class Graphic;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // Pointer, sent to the components of the object whose collider (or canvas rect) was touched.
    virtual void on_touch_down() {}
    virtual void on_touch_drag() {}
    virtual void on_touch_up() {}
    // Overlaps, every physics step while two colliders overlap, and once when they part.
    virtual void on_overlap(BoxCollider& /*other*/) {}
    virtual void on_overlap_end(BoxCollider& /*other*/) {}
    // Tweens, clips and particles consume the frame's time here (the Animate phase).
    virtual void animate(float /*scaled_delta*/, float /*unscaled_delta*/) {}

    // The names this class can schedule with invoke().
    virtual std::span<const InvokeBinding> invoke_table() const { return {}; }

    GameObject& game_object() const { return *object_; }
    Engine& engine() const;
    // Components can be switched off on their own (a collider, an animation player).
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool is_active_and_enabled() const;
    Graphic* as_graphic() const { return graphic_; }

    // Frame tasks. A task may not start on a hidden object (logged and refused).
    bool start_task(Task task) { return start_task({}, std::move(task)); }
    bool start_task(std::string_view name, Task task);
    void stop_task(std::string_view name);
    void stop_all_tasks();
    bool is_task_running(std::string_view name) const;

    // Calls by name from this class's table.
    void invoke(std::string_view name, double delay);
    void invoke_repeating(std::string_view name, double delay, double repeat_every);
    void cancel_invoke(std::string_view name);
    void cancel_invoke();
    bool is_invoking(std::string_view name) const;
    bool is_invoking() const;

protected:
    Component() = default;
    // Tweens, clips and particles ask for the Animate phase in their constructor.
    void request_animate() { wants_animate_ = true; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_sent_ = false;  // on_enable sent and on_disable not yet
    bool start_queued_ = false;
    bool wants_animate_ = false;
    bool updates_ = true;         // the class has an update() of its own (set when added)
    std::uint64_t order_ = 0;     // place in attach order, which the frame loops follow
    Graphic* graphic_ = nullptr;  // set when attached, if this component draws
};

}  // namespace sk
