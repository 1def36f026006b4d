#pragma once
// The small words the bot's screen readers and strategies find and tell things by: the handle of
// an object that may be absent, the numbered names the scenes give their places ("Coke3"), the
// endings the pictures tell their state by ("-burnt"), and how many of a row of things show.
#include <string>
#include <string_view>

#include "platform/game_object.h"
#include "platform/handle.h"

namespace sk::reading {

inline ObjectHandle handle_of(const GameObject* o) { return o ? o->handle() : ObjectHandle{}; }

inline std::string numbered(std::string_view base, int i) { return std::string(base) + std::to_string(i); }

// How many of the things a reader saw are shown.
template <class Seen>
int count_shown(const Seen& things) {
    int n = 0;
    for (const auto& t : things) n += t.shown ? 1 : 0;
    return n;
}

inline bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace sk::reading
