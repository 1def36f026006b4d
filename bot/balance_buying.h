#pragma once
// How the campaign's player spends between days: a named buying policy over the shop items that
// would still do something for the country being played. "payback" buys, while it can pay, the
// item whose price comes back soonest by its estimated gain a day; "none" never buys.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

class PrefStore;

enum class BuyingPolicy { None, Payback };

std::optional<BuyingPolicy> parse_buying_policy(std::string_view text);
std::string_view policy_name(BuyingPolicy policy);

struct Purchase {
    bool decoration = false;
    std::string item;  // the equipment's name ("Grills") or the decoration slot ("US_TableCover")
    int design = 0;    // the decoration design (1 to 3) or the equipment level (1, 2) it brings
    std::int32_t coins = 0, gold = 0;
    double gain = 0;   // estimated coins a day it adds
    std::string label() const;  // "Grills 1", "US_TableCover 2"
};

// What a player of `country` has left to buy that changes a day, with its estimated gain, for a
// day that earns `earnings` coins from `served` customers.
std::vector<Purchase> useful_purchases(const PrefStore& store, std::string_view country, double earnings,
                                       double served);

// The next purchase of the policy that `coins` and `gold` pay for, or nothing.
std::optional<Purchase> next_purchase(BuyingPolicy policy, const std::vector<Purchase>& useful, std::int32_t coins,
                                      std::int32_t gold);

}  // namespace sk
