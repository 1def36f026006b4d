/*
 * Keeps one list of named calls, filled and cancelled here and fired by run_due in the header.
 * Cancelling only marks an entry dead, because a callback may cancel while run_due still walks the
 * list by index. The queries skip dead entries, so a cancelled call reads as gone at once, though
 * compact erases it later.
 */
#include "platform/invoker.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "platform/component.h"
#include "platform/game_object.h"

namespace sk {

bool Invoker::invoke(Component& owner, ObjectHandle owner_object, std::string_view name, double delay,
                     double repeat_every) {
    const auto table = owner.invoke_table();
    const auto it = std::find_if(table.begin(), table.end(), [&](const InvokeBinding& b) { return b.name == name; });
    if (it == table.end()) {
        spdlog::error("scheduled call '{}' is not bound on '{}'", name, owner.game_object().name);
        return false;
    }
    // The entry points into the owner's table, so that table must outlive the call. A repeat of 0
    // becomes 0.0001 s, which in practice fires once on each frame.
    calls_.push_back(Call{&owner, owner_object, &*it, time_.time + std::max(0.0, delay),
                          repeat_every < 0 ? -1.0 : std::max(repeat_every, 1e-4), false});
    return true;
}

void Invoker::cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.binding->name == name) c.dead = true;
}

void Invoker::cancel_all(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.dead = true;
}

void Invoker::cancel_all_of_object(ObjectHandle object) {
    for (auto& c : calls_)
        if (c.owner_object == object) c.dead = true;
}

bool Invoker::is_invoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.dead && c.owner == &owner && c.binding->name == name; });
}

bool Invoker::is_invoking_any(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.dead && c.owner == &owner; });
}

void Invoker::compact() {
    std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

}  // namespace sk
