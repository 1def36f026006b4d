#pragma once
// The components a frame loop visits: those shown (active in hierarchy and enabled), in the
// order they were attached. A hidden component is not in the list, so it costs the loop
// nothing. Changes made while the list is walked take effect as if the walk looked at every
// component in attach order: one shown ahead of the walk is visited in this pass, one shown
// behind it waits for the next, one hidden is not visited.
#include <cstdint>
#include <vector>

#include "platform/handle.h"

namespace sk {

class Component;

class ShownList {
public:
    ShownList() { entries_.reserve(256); }

    // `order`: the component's place in attach order (unique, growing).
    void add(Component& c, std::uint64_t order, ObjectHandle owner);
    void remove(std::uint64_t order);

    // Calls visit(component, owner) for each entry in order, including those shown ahead of the
    // walk while it runs, but none attached after `newest` (those wait for the next frame).
    template <class Visit>
    void walk(std::uint64_t newest, Visit&& visit) {
        if (holes_ > 0 && !walking_) compact();
        Walking guard(*this);
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
            const Entry e = entries_[cursor_];
            if (e.order > newest) break;
            if (e.c != nullptr) visit(*e.c, e.owner);
        }
    }

    std::size_t size() const { return entries_.size() - holes_; }

private:
    struct Entry {
        std::uint64_t order;
        Component* c;  // nullptr: removed, its place kept until the list is next compacted
        ObjectHandle owner;
    };
    struct Walking {
        explicit Walking(ShownList& l) : list(l) { list.walking_ = true; }
        ~Walking() { list.walking_ = false; }
        ShownList& list;
    };

    std::vector<Entry>::iterator find(std::uint64_t order);
    void compact();

    std::vector<Entry> entries_;  // sorted by order
    std::size_t holes_ = 0;
    std::size_t cursor_ = 0;  // the entry being visited while walking
    bool walking_ = false;
};

}  // namespace sk
