#pragma once
// A bounded least-recently-used cache. Textures live here: a label whose text changes every
// frame or a sprite that tweens through many sizes evicts old entries instead of growing.
// Bounded by entry count and by a cost (bytes) that each entry declares when inserted.
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace sk {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    LruCache(std::size_t max_entries, std::size_t max_cost) : max_entries_(max_entries), max_cost_(max_cost) {}

    // The entry for `key`, marked most recently used; nullptr when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }

    // Inserts (or replaces) and evicts the least recently used entries beyond the bounds.
    // The new entry itself is always kept, even when alone it exceeds the cost bound.
    Value& insert(const Key& key, Value value, std::size_t cost) {
        erase(key);
        entries_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        cost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > max_entries_ || cost_ > max_cost_)) {
            evict_back();
        }
        return entries_.front().value;
    }

    void erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        cost_ -= it->second->cost;
        entries_.erase(it->second);
        index_.erase(it);
    }

    void clear() {
        index_.clear();
        entries_.clear();
        cost_ = 0;
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t cost() const { return cost_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    void evict_back() {
        cost_ -= entries_.back().cost;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }

    std::size_t max_entries_, max_cost_;
    std::size_t cost_ = 0;
    std::list<Entry> entries_;  // front: most recently used
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace sk
