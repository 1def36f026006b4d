#pragma once
// The persistent key-value store of the game's progress: 32-bit integers and texts by key.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

class PrefStore {
public:
    struct Entry {
        std::string key;
        bool is_int = true;
        std::int32_t int_value = 0;
        std::string text_value;
    };

    virtual ~PrefStore() = default;
    virtual bool has_key(std::string_view key) const = 0;
    // A key holding the other kind of value reads as the default.
    virtual std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const = 0;
    virtual void set_int(std::string_view key, std::int32_t value) = 0;
    virtual std::string get_string(std::string_view key, std::string_view fallback = {}) const = 0;
    // The same text without a copy; the view holds until the next change to the store.
    virtual std::string_view view_string(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void set_string(std::string_view key, std::string_view value) = 0;
    virtual void delete_key(std::string_view key) = 0;
    // A number that moves whenever a value changes, so a reader that keeps what it decoded
    // reads again only when it moved.
    virtual std::uint64_t revision() const = 0;
    // Every entry, sorted by key (the automation dump lists them).
    virtual std::vector<Entry> entries() const = 0;
    // Folds the write-ahead log into the main file (on going to the background and on quit).
    // Values whose write failed earlier are tried again first.
    virtual void checkpoint() = 0;
    // False while writes fail; `problem()` then says why, for the player and the log. Values set
    // meanwhile stay readable and are written as soon as writing works again.
    virtual bool writable() const = 0;
    virtual const std::string& problem() const = 0;
    // True when values set this run have not reached the file (it could not be written), so
    // ending the run now loses them. A store that lives in memory on purpose has none.
    virtual bool unsaved() const = 0;

    // Sets between `begin_batch` and `end_batch` reach the file all together or not at all, so
    // a run killed half-way never leaves half of a group of keys behind. Batches may nest; the
    // outermost end writes. Use `PrefBatch` rather than calling these by hand.
    virtual void begin_batch() = 0;
    virtual void end_batch() = 0;
};

// Scope guard for `PrefStore::begin_batch` / `end_batch`.
class PrefBatch {
public:
    explicit PrefBatch(PrefStore& store) : store_(store) { store_.begin_batch(); }
    ~PrefBatch() { store_.end_batch(); }
    PrefBatch(const PrefBatch&) = delete;
    PrefBatch& operator=(const PrefBatch&) = delete;

private:
    PrefStore& store_;
};

}  // namespace sk
