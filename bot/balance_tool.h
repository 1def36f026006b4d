#pragma once
// `stallkeeper --balance LEVELS [--seeds N] [--upgrades U] [--hand casual] [--fridge]`: the bot plays every level of LEVELS
// for N seeded days each, headless, and a table of the earnings goes to standard output: per
// level the median and the 10th percentile, the share of days that reach the target and the
// expert score, and the share of perfect services. The designers set the targets from it.
#include <string>
#include <vector>

#include "bot/balance_day.h"

namespace sk {

struct Options;

// "1-10", "3", "2,5,7" -> the level numbers; empty on a bad text.
std::vector<int> parse_levels(const std::string& text);

struct LevelSummary {
    int level = 0;
    int days = 0;          // days played (the figures count only these)
    int lost = 0;          // days no worker finished: left out of every figure
    int stuck = 0;         // days that did not end before the frame cap
    int target = 0, expert = 0;
    int median = 0, p10 = 0;
    double reach_target = 0, reach_expert = 0;  // shares of days, 0 to 1
    double perfect_share = 0;                   // perfect services of all services
    double mean_actions = 0;
    // The targets that fit the design rule: reached on at least 90% of the days, with the expert
    // score reached on 20% to 50% of them (0 and 0 when none does).
    int fit_lo = 0, fit_hi = 0;
};

// The design rule for one target over a level's day earnings.
bool target_fits(const std::vector<int>& earned, int target);

LevelSummary summarize(int level, const std::vector<DayReport>& days);
// The k-th percentile (0 to 100) of `values`, by nearest rank on the sorted values.
int percentile(std::vector<int> values, double k);
// `seeds`: the days asked for each level (0: as many as the first row played).
std::string balance_table(const std::vector<LevelSummary>& rows, int upgrades, bool casual, bool fridge = false,
                          int seeds = 0);

// Runs the tool; returns the exit code.
int run_balance_tool(const Options& options, const BalanceData& balance);

}  // namespace sk
