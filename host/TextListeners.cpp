/*
 * Keeps text listeners under ids that are not reused, even after clear.
 */
#include "host/TextListeners.h"

namespace sk {

int TextListeners::add(Listener fn) {
    entries_.push_back({next_id_, std::make_shared<Listener>(std::move(fn))});
    return next_id_++;
}

void TextListeners::remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void TextListeners::call(const std::string& text) const {
    // The copy shares the functions, so a listener removed during this round still gets its turn.
    const std::vector<Entry> run = entries_;
    for (const auto& e : run)
        if (e.fn && *e.fn) (*e.fn)(text);
}

}  // namespace sk
