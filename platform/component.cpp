/*
 * Passes a component's requests on to its engine's task runner and invoker, with the component
 * itself as the key, and sends the enable hooks when its own switch changes on a shown object.
 */
#include "platform/component.h"

#include <spdlog/spdlog.h>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sk {

Engine& Component::engine() const { return object_->engine(); }

bool Component::is_active_and_enabled() const {
    return enabled_ && object_ && object_->active_in_hierarchy();
}

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On a hidden object only the flag changes; Engine::activate_subtree() reads it when the
    // object is shown.
    if (!object_ || !object_->active_in_hierarchy()) return;
    if (on)
        engine().send_enable(*this);
    else
        engine().send_disable(*this);
}

bool Component::start_task(std::string_view name, Task task) {
    // Hiding an object stops its tasks once, at that moment, so a task started afterwards would
    // escape that stop.
    if (!object_->active_in_hierarchy() || object_->destroyed()) {
        spdlog::warn("frame task '{}' refused: '{}' is hidden", name, object_->name);
        return false;
    }
    return engine().tasks().start(*this, object_->handle(), name, std::move(task));
}

void Component::stop_task(std::string_view name) { engine().tasks().stop(*this, name); }
void Component::stop_all_tasks() { engine().tasks().stop_all(*this); }
bool Component::is_task_running(std::string_view name) const { return engine().tasks().is_running(*this, name); }

void Component::invoke(std::string_view name, double delay) {
    // The -1 takes the place of the interval that invoke_repeating() passes.
    engine().invoker().invoke(*this, object_->handle(), name, delay, -1);
}
void Component::invoke_repeating(std::string_view name, double delay, double repeat_every) {
    engine().invoker().invoke(*this, object_->handle(), name, delay, repeat_every);
}
void Component::cancel_invoke(std::string_view name) { engine().invoker().cancel(*this, name); }
void Component::cancel_invoke() { engine().invoker().cancel_all(*this); }
bool Component::is_invoking(std::string_view name) const { return engine().invoker().is_invoking(*this, name); }
bool Component::is_invoking() const { return engine().invoker().is_invoking_any(*this); }

}  // namespace sk
