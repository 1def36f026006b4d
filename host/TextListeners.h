#pragma once
// A list of listeners that each take one text, added and removed at run time (the bridge's
// platform and age-text announcements).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sk {

class TextListeners {
public:
    using Listener = std::function<void(const std::string&)>;

    // Returns the id that removes this listener again.
    int add(Listener fn);
    void remove(int id);
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    // Calls every listener in the order they were added. A listener may add or remove
    // listeners (itself included); the change applies from the next call.
    void call(const std::string& text) const;

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;  // shared, so a running listener survives its own removal
    };
    std::vector<Entry> entries_;
    int next_id_ = 1;
};

}  // namespace sk
