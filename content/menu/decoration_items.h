#pragma once
// The decorations shop's slots: two a stand (its table cover and its table top), four designs
// each, named by their pictures; the last digit of a name is the design's rank, which sets the
// day's bonus. The prices and their reasoning are in docs/balance.md.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace sk::menu_parts {

struct DecorationSlot {
    std::string_view key;      // the slot key, "US_TableCover", ...
    std::string_view country;  // "US", "China", "Italy", "Aus"
    std::string_view caption;  // the slot's name on its tile
    bool cover;                // the table cover (a tall picture) or the table top (a strip)
    std::array<std::string_view, 4> designs;
    std::array<std::int32_t, 4> coins, gold;  // design 0 is owned from the start
};

std::span<const DecorationSlot> decoration_slots();

}  // namespace sk::menu_parts
