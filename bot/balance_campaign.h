#pragma once
// `stallkeeper --campaign [--hand casual|practised] [--policy payback|none] [--seeds N] [--jobs N]`:
// whole games from fresh stores, level 1 to 40, played the way a person plays them. The bot
// plays each day; between days it goes through the menu's real buttons: the daily gift (the
// calendar moves on a day every few days played), the achievement claims, the purchases of a
// named buying policy, and the next level, or the same one again after a lost day. One line per
// level and a summary per hand go to standard output.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bot/balance_buying.h"
#include "core/BalanceData.h"

namespace sk {

struct Options;

struct CampaignSetup {
    std::uint64_t seed = 1;
    bool casual = false;
    BuyingPolicy policy = BuyingPolicy::Payback;
    int fps = 120;
    bool relaxed = false;  // the relaxed pace: longer patience and cooking windows
    int last_level = 40;
    int max_tries = 30;             // a level lost this often ends the campaign there
    int days_per_calendar_day = 3;  // days played before the calendar moves on a day
};

struct CampaignLevel {
    int level = 0;
    int tries = 0;
    int earned = 0;         // the winning day's coins (the best day's when none was won)
    int expert_days = 0;    // days of this level that reached the expert score
    bool star = false;      // the expert star is held after the level
    std::int32_t coins = 0, gold = 0;  // held on the winning day, after the spending before it
    std::int32_t arrived_coins = 0, arrived_gold = 0;  // held when the level was first reached, before spending
    int nothing_to_buy = 0;  // days of the level before which nothing useful was left in the shops
    std::string bought;      // what was bought before its days, "Grills 1, US_TableCover 2"
    std::vector<int> days;   // the coins of each of its days, in the order played
};

struct CampaignResult {
    std::uint64_t seed = 0;
    std::vector<CampaignLevel> levels;
    std::string stopped;  // why the campaign ended before its last level; empty when it did not
    bool failed = false;  // it stopped because the tool could not go on (not a level lost too often)
};

// Plays one campaign in this process (the game's shared state is reset first).
CampaignResult play_campaign(const BalanceData& balance, const CampaignSetup& setup);

// A result as a text that crosses a worker's pipe, and back.
std::string encode_campaign(const CampaignResult& result);
std::optional<CampaignResult> decode_campaign(std::string_view text);

// The table of levels and the summary of a hand over the campaigns of several seeds.
std::string campaign_table(const std::vector<CampaignResult>& results, const BalanceData& balance, bool casual,
                           BuyingPolicy policy);

// Runs the tool; returns the exit code.
int run_campaign_tool(const Options& options, const BalanceData& balance);

}  // namespace sk
