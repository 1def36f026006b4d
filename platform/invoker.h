#pragma once
// Calls scheduled by name. Each component class binds its names to member functions in one
// table (`Component::invoke_table`); the invoker keeps (owner handle, binding, due time).
// Scheduled calls follow scaled time, keep running while the object is hidden and end when
// it is destroyed.
#include <span>
#include <string_view>
#include <vector>

#include "platform/handle.h"
#include "platform/time.h"

namespace sk {

class Component;

struct InvokeBinding {
    std::string_view name;
    void (*call)(Component&);
};

// In a component class:
//   std::span<const sk::InvokeBinding> invoke_table() const override {
//       static constexpr sk::InvokeBinding table[] = {SK_INVOKABLE(Customer, Stopa), ...};
//       return table;
//   }
#define SK_INVOKABLE(Class, Method) \
    ::sk::InvokeBinding { #Method, [](::sk::Component& c) { static_cast<Class&>(c).Method(); } }

class Invoker {
public:
    explicit Invoker(const FrameTime& time) : time_(time) { calls_.reserve(64); }

    // Returns false (and logs) when the name is not in the owner's table.
    bool invoke(Component& owner, ObjectHandle owner_object, std::string_view name, double delay, double repeat_every);
    void cancel(const Component& owner, std::string_view name);
    void cancel_all(const Component& owner);
    void cancel_all_of_object(ObjectHandle object);
    bool is_invoking(const Component& owner, std::string_view name) const;
    bool is_invoking_any(const Component& owner) const;

    // The frame's Invokes phase: calls whose time has come, earliest first.
    template <class IsAlive>
    void run_due(IsAlive&& is_alive);

private:
    struct Call {
        Component* owner;
        ObjectHandle owner_object;
        const InvokeBinding* binding;
        double due;
        double repeat;  // < 0: once
        bool dead;
    };
    void compact();

    const FrameTime& time_;
    std::vector<Call> calls_;
};

template <class IsAlive>
void Invoker::run_due(IsAlive&& is_alive) {
    // Calls added while this phase runs wait for a later frame; each call fires at most once a frame.
    const std::size_t n = calls_.size();
    while (true) {
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i) {
            const Call& c = calls_[i];
            if (c.dead || c.due > time_.time + 1e-9) continue;
            if (best == n || c.due < calls_[best].due) best = i;
        }
        if (best == n) break;
        Call& c = calls_[best];
        if (!is_alive(c.owner_object)) {
            c.dead = true;
            continue;
        }
        Component* owner = c.owner;
        const InvokeBinding* binding = c.binding;
        if (c.repeat < 0) {
            c.dead = true;
        } else {
            c.due += c.repeat;
            if (c.due <= time_.time) c.due = time_.time + c.repeat;  // never twice in one frame
        }
        binding->call(*owner);  // may add calls (appended past n) or cancel any call
    }
    compact();
}

}  // namespace sk
