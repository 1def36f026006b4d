/*
 * Keeps a vector sorted by attach order that may change while it is walked: a binary search finds
 * each place, removal leaves a hole instead of shifting entries, and insertion corrects the walk's
 * cursor.
 */
#include "platform/shown_list.h"

#include <algorithm>

namespace sk {

std::vector<ShownList::Entry>::iterator ShownList::find(std::uint64_t order) {
    return std::lower_bound(entries_.begin(), entries_.end(), order,
                            [](const Entry& e, std::uint64_t o) { return e.order < o; });
}

void ShownList::add(Component& c, std::uint64_t order, ObjectHandle owner) {
    const auto at = find(order);
    if (at != entries_.end() && at->order == order) {
        if (at->c == nullptr) --holes_;  // shown again: back in its old place
        at->c = &c;
        at->owner = owner;
        return;
    }
    const auto index = static_cast<std::size_t>(at - entries_.begin());
    entries_.insert(at, Entry{order, &c, owner});
    // With orders 10, 20, 30 and the cursor on 20 (index 1), adding 15 pushes 20 to index 2;
    // without this step 20 would be visited twice.
    if (walking_ && index <= cursor_) ++cursor_;  // behind the walk: the entry being visited moved on
}

void ShownList::remove(std::uint64_t order) {
    const auto at = find(order);
    if (at == entries_.end() || at->order != order || at->c == nullptr) return;
    at->c = nullptr;
    ++holes_;
}

void ShownList::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.c == nullptr; });
    holes_ = 0;
}

}  // namespace sk
