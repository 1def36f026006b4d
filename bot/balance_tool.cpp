/*
 * Turns a list of levels into a table of how much the bot earns on them. run_balance_tool parses
 * the levels, lays out one job for each level and day, has play_days run them in workers, then
 * cuts the reports back into one block per level for summarize and balance_table. That cut relies
 * on the reports coming back in job order with the same number of days for each level. The table
 * goes to standard output; progress and complaints go to standard error.
 */
#include "bot/balance_tool.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/options.h"
#include "app/shared_state.h"
#include "bot/balance_workers.h"
#include "core/LevelManager.h"
#include "core/StandRegistry.h"
#include "platform/engine.h"

namespace sk {

namespace {

bool read_int(std::string_view s, int& out) {
    // from_chars stops at the first character it cannot use, so the end pointer is checked as
    // well: "3x", " 4" and an empty text all fail.
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The seed of one day: different for every level and day, the same on every run with the same
// `--seed` (which picks another set of days).
std::uint64_t day_seed(std::uint64_t base, int level, int day) {
    // With base 0, level 3 and day 2 give 3000009 + 2 = 3000011. The sum is unsigned, so a large
    // base wraps round instead of overflowing.
    return base * 1000000007u + static_cast<std::uint64_t>(level) * 1000003u + static_cast<std::uint64_t>(day);
}

}  // namespace

// "2,5-7" gives 2, 5, 6, 7. One bad part drops the whole list, and a level named twice stays twice
// and gets two rows.
std::vector<int> parse_levels(const std::string& text) {
    std::vector<int> out;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const auto dash = part.find('-');
        int lo = 0, hi = 0;
        if (dash == std::string_view::npos) {
            if (!read_int(part, lo)) return {};
            hi = lo;
        } else if (!read_int(part.substr(0, dash), lo) || !read_int(part.substr(dash + 1), hi)) {
            return {};
        }
        if (lo < 1 || hi > last_listed_level() || lo > hi) return {};
        for (int l = lo; l <= hi; ++l) out.push_back(l);
    }
    return out;
}

// Takes its own copy because it sorts. For 5 values and k = 50 the rank is ceil(2.5) = 3, the
// third lowest; k = 0 is raised to rank 1. The result is one of the values, not a mean of two.
int percentile(std::vector<int> values, double k) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto n = static_cast<double>(values.size());
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(k / 100.0 * n)));
    return values[std::min(rank, values.size()) - 1];
}

// Of 10 days, at least 9 must reach the target and 2 to 5 must reach its expert score. With no
// days, no target fits.
bool target_fits(const std::vector<int>& earned, int target) {
    if (earned.empty()) return false;
    const int expert = expert_score(target);
    std::size_t reach = 0, star = 0;
    for (const int e : earned) {
        reach += e >= target ? 1 : 0;
        star += e >= expert ? 1 : 0;
    }
    const auto n = static_cast<double>(earned.size());
    const double star_share = static_cast<double>(star) / n;
    return static_cast<double>(reach) / n >= 0.9 && star_share >= 0.2 && star_share <= 0.5;
}

LevelSummary summarize(int level, const std::vector<DayReport>& days) {
    LevelSummary s;
    s.level = level;
    std::vector<int> earned;
    int reach_target = 0, reach_expert = 0;
    long served = 0, perfect = 0;
    double actions = 0;
    for (const DayReport& d : days) {
        // A lost day carries no figures, so it is counted and skipped before it can pull the
        // averages down.
        if (!d.played) {
            ++s.lost;
            continue;
        }
        ++s.days;
        s.target = d.target;
        s.expert = d.expert;
        // A day cut off by the frame cap still enters the figures below, with whatever was read
        // from its panel.
        if (!d.ended) ++s.stuck;
        earned.push_back(d.earned);
        reach_target += d.earned >= d.target ? 1 : 0;
        reach_expert += d.earned >= d.expert ? 1 : 0;
        served += d.served;
        perfect += d.perfect;
        actions += static_cast<double>(d.actions);
    }
    // With every day lost, the divisions and max_element below would have nothing to work on; the
    // figures stay 0.
    if (s.days == 0) return s;
    const auto n = static_cast<double>(s.days);
    s.median = percentile(earned, 50);
    s.p10 = percentile(earned, 10);
    s.reach_target = static_cast<double>(reach_target) / n;
    s.reach_expert = static_cast<double>(reach_expert) / n;
    s.perfect_share = served > 0 ? static_cast<double>(perfect) / static_cast<double>(served) : 0;
    s.mean_actions = actions / n;
    const int highest = *std::max_element(earned.begin(), earned.end());
    // Tries each whole target up to the best day; above that no day reaches it. Raising the target
    // never raises either share, so the fitting targets form one unbroken range. Ten days earning
    // 100, 110 and so on to 190 give 94 to 110: at 93 the expert score of 139 is reached on six
    // days, and at 111 the target is reached on eight.
    for (int t = 1; t <= highest; ++t)
        if (target_fits(earned, t)) {
            if (s.fit_lo == 0) s.fit_lo = t;
            s.fit_hi = t;
        }
    return s;
}

std::string balance_table(const std::vector<LevelSummary>& rows, int upgrades, bool casual, bool fridge, int seeds) {
    // The country of the table, or every stand for a table of several countries.
    std::string_view country = rows.empty() ? std::string_view("US") : LevelManager::country_of(rows[0].level);
    for (const LevelSummary& r : rows)
        if (LevelManager::country_of(r.level) != country) country = "Every stand,";
    std::string out = fmt::format("{} equipment level {}{}, {} hand ({} days per level)\n\n", country, upgrades,
                                  fridge ? ", coke fridge" : "", casual ? "casual" : "practised",
                                  seeds > 0 ? seeds : rows.empty() ? 0 : rows[0].days);
    out += "| level | target | expert | median | p10 | reach target | reach expert | perfect services | actions/day | "
           "targets that fit |\n";
    out += "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const LevelSummary& r : rows) {
        out += fmt::format("| {} | {} | {} | {} | {} | {:.0f}% | {:.0f}% | {:.0f}% | {:.0f} | {} |", r.level, r.target,
                           r.expert, r.median, r.p10, 100 * r.reach_target, 100 * r.reach_expert,
                           100 * r.perfect_share, r.mean_actions,
                           r.fit_lo > 0 ? fmt::format("{} to {}", r.fit_lo, r.fit_hi) : std::string("none"));
        if (r.stuck > 0) out += fmt::format(" {} day(s) did not end", r.stuck);
        if (r.lost > 0) out += fmt::format(" {} day(s) left out: their worker died", r.lost);
        out += "\n";
    }
    return out;
}

// Returns 2 for levels it cannot use, 1 when a day was lost or did not end, and 0 otherwise.
int run_balance_tool(const Options& o, const BalanceData& balance) {
    const std::vector<int> levels = parse_levels(o.balance);
    if (levels.empty()) {
        std::fprintf(stderr, "stallkeeper: --balance needs levels from 1 to %d such as 1-10, 4 or 2,5, got '%s'\n",
                     last_listed_level(), o.balance.c_str());
        return 2;
    }
    // The bot plays the stands it has a strategy for; the others' days are left out of the table.
    std::vector<int> played;
    for (const int level : levels) {
        const std::string_view country = LevelManager::country_of(level);
        if (country == "US" || country == "China" || country == "Italy" || country == "Aus")
            played.push_back(level);
        else
            std::fprintf(stderr, "stallkeeper: --balance: no bot plays level %d yet (%.*s); left out\n", level,
                         static_cast<int>(country.size()), country.data());
    }
    if (played.empty()) {
        std::fprintf(stderr, "stallkeeper: --balance: the bot plays no stand of these levels\n");
        return 2;
    }
    // Set before the workers fork, so they inherit it and stay quiet below errors.
    spdlog::set_level(spdlog::level::err);
    const auto started = std::chrono::steady_clock::now();
    // The days of one level sit next to each other; the loop over the reports below depends on it.
    std::vector<DayJob> jobs;
    for (const int level : played)
        for (int day = 1; day <= o.balance_seeds; ++day) jobs.push_back({level, day});
    const int workers = o.balance_jobs > 0 ? o.balance_jobs : default_workers();
    WorkerStats stats;
    const std::vector<DayReport> reports = play_days(
        jobs, workers,
        [&](const DayJob& job) {
            // One worker can play several jobs in the same process, so the static state of the day
            // before must go first.
            reset_shared_state();
            // The same seed feeds both the game and the bot. Without --seed the base is 0, so
            // plain runs get the same seeds.
            const std::uint64_t seed = day_seed(o.seed_given ? o.seed : 0, job.level, job.day);
            auto engine = make_headless_game(balance, seed);
            DaySetup setup;
            setup.level = job.level;
            setup.upgrades = o.balance_upgrades;
            setup.fridge = o.balance_fridge;
            setup.relaxed = o.relaxed.value_or(false);
            prepare_store(*engine, setup);
            BotOptions bot_options;
            bot_options.seed = seed;
            if (o.balance_casual) bot_options.limits = casual_limits();
            BotPlayer bot(bot_options);
            return play_bot_day(*engine, bot, setup, balance, o.fps);
        },
        &stats);
    std::vector<LevelSummary> rows;
    // With 5 seeds, reports 0 to 4 belong to the first level and 5 to 9 to the second; jobs[at]
    // names the level even if its days were lost.
    for (std::size_t at = 0; at < reports.size(); at += static_cast<std::size_t>(o.balance_seeds)) {
        const std::vector<DayReport> days(reports.begin() + static_cast<std::ptrdiff_t>(at),
                                          reports.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(o.balance_seeds)));
        rows.push_back(summarize(jobs[at].level, days));
        LevelSummary& r = rows.back();
        // The level's target comes from the data, whichever of its days were played.
        r.target = static_cast<std::size_t>(r.level) < balance.targets.size() ? balance.targets[static_cast<std::size_t>(r.level)] : 0;
        r.expert = expert_score(r.target);
        std::fprintf(stderr, "level %d: median %d, p10 %d, target %d reached %.0f%%, expert %d reached %.0f%%; earned:",
                     r.level, r.median, r.p10, r.target, 100 * r.reach_target, r.expert, 100 * r.reach_expert);
        for (const DayReport& d : days)
            if (d.played) std::fprintf(stderr, " %d", d.earned);
        if (r.lost > 0) std::fprintf(stderr, " (%d day(s) left out)", r.lost);
        std::fputc('\n', stderr);
    }
    std::fputs(balance_table(rows, o.balance_upgrades, o.balance_casual, o.balance_fridge, o.balance_seeds).c_str(),
               stdout);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "%zu days in %.1f s (%d worker%s)\n", jobs.size(), wall, workers, workers == 1 ? "" : "s");
    report_worker_stats(stats, "day");
    if (stats.lost > 0) return 1;
    int stuck = 0;
    for (const LevelSummary& r : rows) stuck += r.stuck;
    return stuck > 0 ? 1 : 0;
}

}  // namespace sk
