#include "bot/balance_buying.h"

#include <algorithm>

#include "content/menu/decoration_items.h"
#include "content/menu/equipment_items.h"
#include "core/progress/ScrambledCounter.h"
#include "platform/store/pref_store.h"

namespace sk {

namespace {

// What a gold bar is worth in coins when prices of both kinds are set side by side.
constexpr double kGoldInCoins = 100;
// One coin pile in seven carries the decoration bonus; most services are perfect and pay it whole.
constexpr double kBonusPilesShare = 1.0 / 7.0, kBonusPaidShare = 0.85;
// An equipment level is guessed to add this share of a day; the fridge twice as much.
constexpr double kEquipmentShare = 0.04, kFridgeShare = 0.08;

// The bonus of a coin pile with a cover and a top of these ranks (1 to 4), as the day adds it.
int pile_bonus(std::string_view country, int cover, int top) {
    if (country == "US") return 5 * cover - 5;
    return 3 * (cover + top) - 6;
}

// The rank (1 to 4) of the best design of `slot` the player owns.
int owned_rank(const PrefStore& store, const menu_parts::DecorationSlot& slot) {
    int rank = 1;
    for (int d = 1; d < 4; ++d)
        if (store.has_key(slot.designs[static_cast<std::size_t>(d)])) rank = d + 1;
    return rank;
}

}  // namespace

std::optional<BuyingPolicy> parse_buying_policy(std::string_view text) {
    if (text == "payback") return BuyingPolicy::Payback;
    if (text == "none") return BuyingPolicy::None;
    return std::nullopt;
}

std::string_view policy_name(BuyingPolicy policy) { return policy == BuyingPolicy::None ? "none" : "payback"; }

std::string Purchase::label() const {
    return item + " " + std::to_string(design);
}

std::vector<Purchase> useful_purchases(const PrefStore& store, std::string_view country, double earnings,
                                       double served) {
    std::vector<Purchase> out;
    for (const menu_parts::EquipmentItem& e : menu_parts::equipment_items()) {
        if (e.country != country) continue;
        const bool fridge = e.myName == "ItalyFridge";
        const int level = fridge ? store.get_int("Fridge", 0) : get_counter(store, std::string(e.myName) + "Upgrade");
        if (level >= (fridge ? 1 : 2) || level < 0) continue;
        Purchase p;
        p.item = std::string(e.myName);
        p.coins = e.coins[static_cast<std::size_t>(level)];
        p.gold = e.gold[static_cast<std::size_t>(level)];
        p.gain = (fridge ? kFridgeShare : kEquipmentShare) * earnings;
        p.design = level + 1;
        out.push_back(p);
    }
    const auto slots = menu_parts::decoration_slots();
    for (const menu_parts::DecorationSlot& s : slots) {
        if (s.country != country) continue;
        // The other slot of the same stand.
        const menu_parts::DecorationSlot* other = nullptr;
        for (const menu_parts::DecorationSlot& o : slots)
            if (o.country == country && o.cover != s.cover) other = &o;
        const int mine = owned_rank(store, s), theirs = other ? owned_rank(store, *other) : 1;
        const int now = s.cover ? pile_bonus(country, mine, theirs) : pile_bonus(country, theirs, mine);
        for (int d = mine; d < 4; ++d) {  // designs above the best owned: index d is rank d + 1
            const int then = s.cover ? pile_bonus(country, d + 1, theirs) : pile_bonus(country, theirs, d + 1);
            if (then <= now) continue;  // changes only the look
            Purchase p;
            p.decoration = true;
            p.item = std::string(s.key);
            p.design = d;
            p.coins = s.coins[static_cast<std::size_t>(d)];
            p.gold = s.gold[static_cast<std::size_t>(d)];
            p.gain = served * kBonusPilesShare * kBonusPaidShare * (then - now);
            out.push_back(p);
        }
    }
    return out;
}

std::optional<Purchase> next_purchase(BuyingPolicy policy, const std::vector<Purchase>& useful, std::int32_t coins,
                                      std::int32_t gold) {
    if (policy == BuyingPolicy::None) return std::nullopt;
    const Purchase* best = nullptr;
    double best_days = 0;
    for (const Purchase& p : useful) {
        if (p.coins > coins || p.gold > gold || p.gain <= 0) continue;
        const double days = (p.coins + kGoldInCoins * p.gold) / p.gain;
        if (!best || days < best_days) {
            best = &p;
            best_days = days;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

}  // namespace sk
