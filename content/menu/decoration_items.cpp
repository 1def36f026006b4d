#include "content/menu/decoration_items.h"

namespace sk::menu_parts {

namespace {

// A table cover raises every coin pile of the day; a table top adds to it from China on.
constexpr std::array<std::int32_t, 4> kCoverCoins{0, 400, 1000, 2500}, kCoverGold{0, 0, 3, 8};
constexpr std::array<std::int32_t, 4> kTopCoins{0, 300, 800, 2000}, kTopGold{0, 0, 2, 6};
// The US days count the cover only: their tops are a matter of looks, say so and cost less.
constexpr std::array<std::int32_t, 4> kUsTopCoins{0, 150, 400, 900}, kUsTopGold{0, 0, 1, 3};

constexpr DecorationSlot kSlots[] = {
    {"US_TableCover", "US", "美国 · 摊位前板", true,
     {"US/base-flat-1", "US/base-flat-2", "US/base-flat-3", "US/base-flat-4"}, kCoverCoins, kCoverGold},
    {"US_TableTop", "US", "美国 · 台面（只换外观）", false,
     {"US/top-floor-1", "US/top-floor-2", "US/top-floor-3", "US/top-floor-4"}, kUsTopCoins, kUsTopGold},
    {"China_TableCover", "China", "中国 · 摊位前板", true, {"China/1", "China/2", "China/3", "China/4"}, kCoverCoins,
     kCoverGold},
    {"China_TableTop", "China", "中国 · 台面", false, {"China/a-1", "China/a-2", "China/a-3", "China/a-4"}, kTopCoins,
     kTopGold},
    {"Italy_TableCover", "Italy", "意大利 · 摊位前板", true, {"Italy/1", "Italy/2", "Italy/3", "Italy/4"}, kCoverCoins,
     kCoverGold},
    {"Italy_TableTop", "Italy", "意大利 · 台面", false,
     {"Italy/top-strip-1", "Italy/top-strip-2", "Italy/top-strip-3", "Italy/top-strip-4"}, kTopCoins, kTopGold},
    {"Aus_TableCover", "Aus", "澳大利亚 · 摊位前板", true, {"Aus/1", "Aus/2", "Aus/3", "Aus/4"}, kCoverCoins,
     kCoverGold},
    {"Aus_TableTop", "Aus", "澳大利亚 · 台面", false,
     {"Aus/top-shed-1", "Aus/top-shed-2", "Aus/top-shed-3", "Aus/top-shed-4"}, kTopCoins, kTopGold},
};

}  // namespace

std::span<const DecorationSlot> decoration_slots() { return kSlots; }

}  // namespace sk::menu_parts
