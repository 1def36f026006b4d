#pragma once
// The equipment shop's items: for each of the four stands the pieces it can grow, with the
// counter each is kept in, its pictures, capacities, prices and help lines. The prices and their
// reasoning are in docs/balance.md.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace sk::menu_parts {

struct EquipmentItem {
    std::string_view country;      // "US", "China", "Italy", "Aus"
    std::string_view myName;       // the counter is myName + "Upgrade"
    std::string_view displayName;  // shown over the picture
    std::int32_t equ_number;
    std::string_view picture;  // "shop/<picture>-0" is the starting kitchen, -1 and -2 the levels bought
    std::array<std::int32_t, 2> coins;  // from level 0 to 1, from 1 to 2
    std::array<std::int32_t, 2> gold;   // 0: coins only
    std::array<std::string_view, 3> capacity;  // at level 0, 1, 2
    std::array<std::string_view, 5> help;
};

std::span<const EquipmentItem> equipment_items();

}  // namespace sk::menu_parts
