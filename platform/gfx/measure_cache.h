#pragma once
// The sizes of texts measured lately, for labels that ask every frame (fitted texts, icons
// kept beside a count). Fixed room, taken when the cache is made: a text that changes every
// frame replaces an old entry without a heap allocation (texts up to kTextRoom bytes).
// Four entries share each slot of the key's hash, and the one asked for longest ago makes way.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sk {

class MeasureCache {
public:
    static constexpr std::size_t kSets = 64, kWays = 4, kTextRoom = 64;

    struct Entry {
        std::uint64_t key = 0;
        std::string text;
        int font_px = 0;
        float box = 0;
        float width = 0, height = 0;
        std::uint64_t used = 0;  // 0: empty
    };

    MeasureCache() {
        for (auto& set : sets_)
            for (Entry& e : set) e.text.reserve(kTextRoom);
    }

    const Entry* find(std::uint64_t key, std::string_view text, int font_px, float box) {
        for (Entry& e : sets_[key % kSets])
            if (e.used != 0 && e.key == key && e.font_px == font_px && e.box == box && e.text == text) {
                e.used = ++uses_;
                return &e;
            }
        return nullptr;
    }

    const Entry& insert(std::uint64_t key, std::string_view text, int font_px, float box, float width, float height) {
        auto& set = sets_[key % kSets];
        Entry* oldest = &set[0];
        for (Entry& e : set)
            if (e.used < oldest->used) oldest = &e;
        oldest->key = key;
        oldest->text.assign(text.data(), text.size());
        oldest->font_px = font_px;
        oldest->box = box;
        oldest->width = width;
        oldest->height = height;
        oldest->used = ++uses_;
        return *oldest;
    }

    void clear() {
        for (auto& set : sets_)
            for (Entry& e : set) e.used = 0;
    }

private:
    std::array<std::array<Entry, kWays>, kSets> sets_;
    std::uint64_t uses_ = 0;
};

}  // namespace sk
