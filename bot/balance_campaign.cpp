/*
 * Plays whole campaigns without a window, level after level with the stops at the menu between
 * days, and prints tables of how tries, earnings and money develop. Each job builds one Campaign,
 * whose loop spends at the menu, starts the level, lets the bot play the day and goes back, until
 * the level is won or the campaign stops. Money and progress live in the engine's store, so what
 * one day earns is there for the purchases before the next. A job hands its result back as text,
 * which is decoded again and gathered into a table by level and one by country.
 */
#include "bot/balance_campaign.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>

#include "bot/balance_day.h"
#include "bot/balance_tool.h"
#include "bot/balance_workers.h"
#include "bot/menu_hand.h"
#include "bot/player.h"
#include "bot/view.h"
#include "app/options.h"
#include "content/menu/decoration_items.h"
#include "content/menu/equipment_items.h"
#include "core/DayPace.h"
#include "core/LevelManager.h"
#include "app/shared_state.h"
#include "core/progress/Currency.h"
#include "platform/engine.h"

namespace sk {

namespace {

// These must be spelled as LevelManager::country_of returns them, since the country table looks up
// its maps by these names. Their order is the order of its rows.
constexpr std::string_view kCountries[] = {"US", "China", "Italy", "Aus"};

DateTime next_day(DateTime t) {
    using namespace std::chrono;
    // Adding the day to a sys_days count lets the calendar carry month and year ends: 31 December
    // 2027 becomes 1 January 2028. The time of day in t is left as it was.
    const sys_days d = sys_days{year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)}} + days{1};
    const year_month_day ymd{d};
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return t;
}

// The mean of the last few of `values`, or `fallback` when there are none.
double recent_mean(const std::vector<int>& values, double fallback) {
    if (values.empty()) return fallback;
    // At most the last three values count: 10, 20, 30, 40 gives (20 + 30 + 40) / 3 = 30, and a
    // single value is its own mean.
    const std::size_t n = std::min<std::size_t>(values.size(), 3);
    double sum = 0;
    for (std::size_t i = values.size() - n; i < values.size(); ++i) sum += values[i];
    return sum / static_cast<double>(n);
}

// One campaign: the game, its clock and the hand that plays it between days.
class Campaign {
public:
    Campaign(const BalanceData& balance, const CampaignSetup& setup) : balance_(balance), setup_(setup) {
        reset_shared_state();
        DayPace::relaxed = setup.relaxed;
        auto clock = std::make_unique<FixedClock>(DateTime{2027, 1, 1, 9, 0, 0});
        // The plain pointer is taken before the clock is moved into the game, because play_level
        // still has to set the date later. It is borrowed, so it must not be used after the engine
        // is gone.
        clock_ = clock.get();
        engine_ = make_headless_game(balance, setup.seed, std::move(clock));
        engine_->set_target_fps(setup.fps);
        hand_ = std::make_unique<MenuHand>(*engine_, setup.fps);
    }

    CampaignResult play() {
        result_.seed = setup_.seed;
        engine_->load_scene("MenuScene");
        if (!hand_->wait_for_front_page()) return stop("the menu did not show");
        // Levels go strictly in order, and the first one that is not won ends the campaign, with
        // the reason already in result_.stopped.
        for (int level = 1; level <= setup_.last_level; ++level)
            if (!play_level(level)) break;
        return result_;
    }

private:
    // Marks the campaign as failed, meaning the game could not be driven on. Losing a level too
    // often sets a reason but leaves failed unset.
    CampaignResult stop(std::string why) {
        result_.stopped = std::move(why);
        result_.failed = true;
        return result_;
    }

    // Keeps the level's unfinished line before ending the campaign, so days already played on it
    // still count. A line with no tries at all is passed over by the table.
    bool fail(CampaignLevel& line, std::string why) {
        result_.levels.push_back(line);
        result_.stopped = std::move(why);
        result_.failed = true;
        return false;
    }

    // Repeats days of one level until a win, which is the one way to return true. A failure or too
    // many lost days returns false and ends the campaign.
    bool play_level(int level) {
        CampaignLevel line;
        line.level = level;
        const std::string_view country = LevelManager::country_of(level);
        const int target = balance_.targets[static_cast<std::size_t>(level)];
        const int expert = expert_score(target);
        // Starts below zero so that even a first day of 0 coins is taken as the best so far and
        // fills in the line.
        int best = -1;
        // Read before the first between_days, so this is the money brought from the level before,
        // without the gift, claims or purchases that follow.
        line.arrived_coins = totalscore(engine_->store());
        line.arrived_gold = golds(engine_->store());
        for (;;) {
            between_days(country, target, line);
            PrefStore& store = engine_->store();
            // Read after the purchases and before the day, so it is the money left lying unspent
            // while the day is played.
            const std::int32_t coins = totalscore(store), gold = golds(store);
            if (!hand_->start_level(level))
                return fail(line, fmt::format("level {} could not be started from the menu", level));
            // The stored count runs on across days, so the day's customers are the difference
            // between its values after and before the day.
            const int served_before = store.get_int("CustomerServed", 0);
            // line.tries is still the number of earlier tries here, 0 for the first, and goes into
            // the bot's seed. It is raised only once the day has ended.
            const std::optional<int> earned = play_day(level, line.tries);
            if (!earned) return fail(line, fmt::format("a day of level {} did not end", level));
            ++line.tries;
            ++days_;
            line.days.push_back(*earned);
            earnings_[std::string(country)].push_back(*earned);
            served_[std::string(country)].push_back(store.get_int("CustomerServed", 0) - served_before);
            if (*earned >= expert) ++line.expert_days;
            const bool won = *earned >= target;
            // The line keeps the best day together with the money held going into it. With a
            // target of 300 and days of 120, 90 and 310, it holds 120, skips 90 and ends with 310.
            if (won || *earned > best) {
                best = *earned;
                line.earned = *earned;
                line.coins = coins;
                line.gold = gold;
            }
            // Lost days count too, and the count runs on over levels. With 3 days per calendar day
            // the date moves after days 3, 6 and 9. The setting must not be 0, as it is the
            // divisor.
            if (days_ % setup_.days_per_calendar_day == 0) clock_->set(next_day(clock_->now()));
            if (!hand_->leave_day_for_menu())
                return fail(line, fmt::format("the menu did not come back after a day of level {}", level));
            if (won) break;
            // Reached only after a lost day. failed stays false, since losing is a valid outcome
            // of the balance and should not turn the tool's exit code into an error.
            if (line.tries >= setup_.max_tries) {
                result_.levels.push_back(line);
                result_.stopped = fmt::format("level {} lost {} times", level, line.tries);
                return false;
            }
        }
        // The key joins the country and the level's number within it, so the third level of China
        // is looked up as "ChinaStars3".
        line.star = engine_->store().has_key(std::string(country) + "Stars" +
                                             std::to_string(LevelManager::level_in_country(level)));
        result_.levels.push_back(line);
        return true;
    }

    // The gift, the claims and the purchases between two days.
    void between_days(std::string_view country, int target, CampaignLevel& line) {
        // The gift and the claims come first, so that whatever they add to the purse can be spent
        // in the loop below, which reads the purse afresh.
        hand_->take_daily_gift();
        hand_->claim_achievements();
        PrefStore& store = engine_->store();
        const std::string c(country);
        // Before the first day in a country there is nothing to average, so the gains are
        // estimated from a day that just meets the target and serves 20 customers.
        const double earnings = recent_mean(earnings_[c], target);
        const double served = recent_mean(served_[c], 20);
        // Counted once before each day, so a level with three tries can add 3. The list ignores
        // the purse: items that are useful but too dear keep it from being empty.
        if (useful_purchases(store, country, earnings, served).empty()) ++line.nothing_to_buy;
        // Each purchase changes both the purse and what is still useful, so both are worked out
        // again every turn. The guard bounds the loop whatever the shop does.
        for (int guard = 0; guard < 16; ++guard) {
            const auto next = next_purchase(setup_.policy, useful_purchases(store, country, earnings, served),
                                            totalscore(store), golds(store));
            if (!next) break;
            const bool bought = next->decoration ? hand_->buy_decoration(next->item, next->design)
                                                 : hand_->buy_equipment(next->item);
            // The way back to the front page comes before the check for failure, so a purchase
            // that did not work does not leave the hand on a shop page when the level is to be
            // started.
            if (!hand_->at_front_page()) hand_->wait_for_front_page(2);
            // A failed purchase leaves the choice as it was, so another turn would pick the same
            // item again.
            if (!bought) break;
            if (!line.bought.empty()) line.bought += ", ";
            line.bought += next->label();
        }
    }

    // Lets the bot play the level's day; the day's coins, or nothing when it did not end.
    std::optional<int> play_day(int level, int try_no) {
        BotOptions options;
        // Gives each try its own repeatable seed: campaign seed 1, level 2, first try gives
        // 1000003 + 202 + 0 = 1000205. Tries must stay below 101, or a try of one level would
        // share its seed with a try of the next.
        options.seed = setup_.seed * 1000003u + static_cast<std::uint64_t>(level) * 101u + static_cast<std::uint64_t>(try_no);
        if (setup_.casual) options.limits = casual_limits();
        BotPlayer bot(options);
        const float dt = 1.0f / static_cast<float>(setup_.fps);
        // A limit of 400 seconds of game time, which is 24000 frames at 60 frames a second, so a
        // day that hangs cannot hold the job for ever.
        const long cap = 400L * setup_.fps;
        bool over = false;
        for (long f = 0; f < cap; ++f) {
            const bool going = bot.before_frame(*engine_);
            // Checked before the break, because the bot may report the day's end in the same call
            // in which it asks to stop.
            if (bot.days_seen() > 0) over = true;
            if (!going) break;
            engine_->step(dt);
        }
        if (!over) return std::nullopt;
        const BotView view(*engine_);
        // The day's coins are read from the end panel, so this has to happen before
        // leave_day_for_menu. Text that is not a number counts as 0.
        return BotView::number(view.text("HUD/GameOverPanel/Panel/Earnings")).value_or(0);
    }

    const BalanceData& balance_;
    CampaignSetup setup_;
    FixedClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
    // Declared after engine_ so that it is destroyed first, as it was built on a reference to the
    // engine.
    std::unique_ptr<MenuHand> hand_;
    CampaignResult result_;
    int days_ = 0;
    std::map<std::string, std::vector<int>> earnings_, served_;  // by country, in the order played
};

int median_of(std::vector<int> v) { return percentile(std::move(v), 50); }

// The coins and gold of every equipment level and decoration design a country sells.
std::pair<long, long> country_prices(std::string_view country) {
    long coins = 0, gold = 0;
    for (const menu_parts::EquipmentItem& e : menu_parts::equipment_items()) {
        if (e.country != country) continue;
        // The fridge has one level to sell and the rest have two, the same limits useful_purchases
        // uses.
        const std::size_t levels = e.myName == "ItalyFridge" ? 1 : 2;
        for (std::size_t i = 0; i < levels; ++i) {
            coins += e.coins[i];
            gold += e.gold[i];
        }
    }
    for (const menu_parts::DecorationSlot& d : menu_parts::decoration_slots()) {
        if (d.country != country) continue;
        // Starts at 1 because design 0 is the one a player has without buying.
        for (std::size_t i = 1; i < 4; ++i) {
            coins += d.coins[i];
            gold += d.gold[i];
        }
    }
    return {coins, gold};
}

}  // namespace

CampaignResult play_campaign(const BalanceData& balance, const CampaignSetup& setup) {
    Campaign campaign(balance, setup);
    CampaignResult r = campaign.play();
    // The shared state outlives the Campaign object, so it is cleared again for whatever runs next
    // in this process. The result is already a copy by then.
    reset_shared_state();
    return r;
}

// A level line looks like "level 1 2 310 0 1 50 3 0 0 1 120,310 Grills 1": ten numbers, the days
// joined by commas without spaces, then the purchases. decode_campaign reads the same order, so
// the two must change together.
std::string encode_campaign(const CampaignResult& r) {
    // One level a line; the purchases last, since they hold spaces.
    std::string out = fmt::format("seed {}\n", r.seed);
    for (const CampaignLevel& l : r.levels) {
        std::string days;
        for (const int d : l.days) days += (days.empty() ? "" : ",") + std::to_string(d);
        // The "-" holds the place of an empty list of days. Without it the first word of the
        // purchases would be read as days.
        out += fmt::format("level {} {} {} {} {} {} {} {} {} {} {} {}\n", l.level, l.tries, l.earned, l.expert_days,
                           l.star ? 1 : 0, l.coins, l.gold, l.arrived_coins, l.arrived_gold, l.nothing_to_buy,
                           days.empty() ? "-" : days, l.bought);
    }
    // Written even when there is no reason to give, because decode_campaign takes this line as the
    // sign that the text is complete.
    out += std::string(r.failed ? "failed " : "stopped ") + r.stopped + "\n";
    return out;
}

// Gives nothing for text that is malformed or cut short, rather than a result with some levels
// missing.
std::optional<CampaignResult> decode_campaign(std::string_view text) {
    CampaignResult r;
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || std::sscanf(line.c_str(), "seed %lu", &r.seed) != 1) return std::nullopt;
    bool ended = false;
    while (std::getline(in, line)) {
        if (line.starts_with("stopped ") || line.starts_with("failed ")) {
            r.failed = line.starts_with("failed ");
            // 7 and 8 are the lengths of "failed " and "stopped ", blank included. A campaign that
            // ran to its end leaves an empty reason.
            r.stopped = line.substr(r.failed ? 7 : 8);
            ended = true;
            break;
        }
        CampaignLevel l;
        int star = 0, used = 0;
        // %n is not counted in the return value, so ten means all the numbers were read. The blank
        // before it skips the space, which leaves used at the first character of the days.
        if (std::sscanf(line.c_str(), "level %d %d %d %d %d %d %d %d %d %d %n", &l.level, &l.tries, &l.earned,
                        &l.expert_days, &star, &l.coins, &l.gold, &l.arrived_coins, &l.arrived_gold, &l.nothing_to_buy,
                        &used) < 10)
            return std::nullopt;
        l.star = star != 0;
        std::string rest = line.substr(static_cast<std::size_t>(used));
        const auto space = rest.find(' ');
        const std::string days = rest.substr(0, space);
        l.bought = space == std::string::npos ? std::string() : rest.substr(space + 1);
        if (days.empty()) return std::nullopt;
        if (days != "-")
            for (std::size_t at = 0; at <= days.size();) {
                const auto comma = std::min(days.find(',', at), days.size());
                int d = 0;
                const char* first = days.data() + at;
                const char* last = days.data() + comma;
                const auto [end, ec] = std::from_chars(first, last, d);
                if (ec != std::errc() || end != last || first == last) return std::nullopt;
                l.days.push_back(d);
                at = comma + 1;
            }
        r.levels.push_back(l);
    }
    // Without the closing line the text may have been cut between two levels, which the lines
    // alone would not show.
    if (!ended) return std::nullopt;
    return r;
}

std::string campaign_table(const std::vector<CampaignResult>& results, const BalanceData& balance, bool casual,
                           BuyingPolicy policy) {
    std::string out = fmt::format("Campaign, {} hand, buying policy {} ({} seed{})\n\n", casual ? "casual" : "practised",
                                  policy_name(policy), results.size(), results.size() == 1 ? "" : "s");
    out += "| level | target | tries (median, most) | earned (median) | all days p25, median | days won | expert days | "
           "stars | coins held | gold held | bought (first seed) |\n";
    out += "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    std::vector<int> all_tries;
    std::map<std::string, std::vector<int>> idle_coins, idle_gold, arrive_coins, arrive_gold;
    std::map<std::string, int> days_of, expert_of, first_try_wins, nothing_of;
    for (int level = 1; level <= 40; ++level) {
        std::vector<int> tries, earned, coins, gold, all_days;
        int experts = 0, stars = 0, days = 0;
        std::string bought;
        // Tells whether r is the first result. If that campaign did not reach the level, the
        // purchases column shows "-" rather than those of another seed.
        bool first = true;
        for (const CampaignResult& r : results) {
            for (const CampaignLevel& l : r.levels) {
                if (l.level != level || l.tries == 0) continue;  // a level that could not start is in the stop line
                tries.push_back(l.tries);
                earned.push_back(l.earned);
                all_days.insert(all_days.end(), l.days.begin(), l.days.end());
                coins.push_back(l.coins);
                gold.push_back(l.gold);
                experts += l.expert_days;
                stars += l.star ? 1 : 0;
                days += l.tries;
                const std::string c(LevelManager::country_of(level));
                days_of[c] += l.tries;
                expert_of[c] += l.expert_days;
                first_try_wins[c] += l.tries == 1 ? 1 : 0;
                nothing_of[c] += l.nothing_to_buy;
                // The first level of a country shows the money brought into it, and the tenth,
                // below, the money left unspent before its best day.
                if (LevelManager::level_in_country(level) == 1) {
                    arrive_coins[c].push_back(l.arrived_coins);
                    arrive_gold[c].push_back(l.arrived_gold);
                }
                if (LevelManager::level_in_country(level) == 10) {
                    idle_coins[c].push_back(l.coins);
                    idle_gold[c].push_back(l.gold);
                }
                if (first) bought = l.bought;
            }
            first = false;
        }
        // Levels that no campaign played get no row. This also keeps the median and the maximum
        // below from working on an empty list.
        if (tries.empty()) continue;
        all_tries.insert(all_tries.end(), tries.begin(), tries.end());
        const int target = balance.targets[static_cast<std::size_t>(level)];
        // Wins are counted from the single days against the target, over all seeds, so the row
        // shows them as a share of the days played.
        const auto won = std::count_if(all_days.begin(), all_days.end(), [&](int d) { return d >= target; });
        out += fmt::format("| {} | {} | {}, {} | {} | {}, {} | {} of {} | {} of {} | {} of {} | {} | {} | {} |\n", level,
                           target, median_of(tries), *std::max_element(tries.begin(), tries.end()), median_of(earned),
                           percentile(all_days, 25), median_of(all_days), won, days, experts, days, stars,
                           tries.size(), median_of(coins), median_of(gold), bought.empty() ? "-" : bought);
    }
    int total_days = 0, finished = 0;
    for (const CampaignResult& r : results) {
        for (const CampaignLevel& l : r.levels) total_days += l.tries;
        // A campaign told to end at a lower level has no stop reason either, so the last level
        // must be 40 as well.
        finished += r.stopped.empty() && !r.levels.empty() && r.levels.back().level == 40 ? 1 : 0;
    }
    out += fmt::format("\nSummary: {} days played, {} of {} campaigns finished level 40; tries per level: median {}, most {}\n\n",
                       total_days, finished, results.size(), all_tries.empty() ? 0 : median_of(all_tries),
                       all_tries.empty() ? 0 : *std::max_element(all_tries.begin(), all_tries.end()));
    out += "| country | days | won at the first try | expert days | idle coins at its 10th day (median) | idle gold | days with "
           "nothing useful to buy | coins and gold on its first day (median) | what it sells |\n";
    out += "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const std::string_view cv : kCountries) {
        const std::string c(cv);
        // Skips countries that were not reached, and so keeps the percentage below from dividing
        // by zero.
        if (days_of[c] == 0) continue;
        const auto [sold_coins, sold_gold] = country_prices(cv);
        out += fmt::format("| {} | {} | {} | {} ({:.0f}%) | {} | {} | {} | {}, {} | {}, {} |\n", c, days_of[c],
                           first_try_wins[c], expert_of[c], 100.0 * expert_of[c] / days_of[c],
                           idle_coins[c].empty() ? 0 : median_of(idle_coins[c]),
                           idle_gold[c].empty() ? 0 : median_of(idle_gold[c]), nothing_of[c],
                           arrive_coins[c].empty() ? 0 : median_of(arrive_coins[c]),
                           arrive_gold[c].empty() ? 0 : median_of(arrive_gold[c]), sold_coins, sold_gold);
    }
    bool first_stop = true;
    for (const CampaignResult& r : results) {
        if (r.stopped.empty()) continue;
        out += fmt::format("{}- seed {} stopped: {}\n", first_stop ? "\n" : "", r.seed, r.stopped);
        first_stop = false;
    }
    return out;
}

// Returns 2 for an unknown policy, 1 when a campaign failed or its result is missing, and 0
// otherwise. A campaign that stopped on too many losses still gives 0.
int run_campaign_tool(const Options& o, const BalanceData& balance) {
    const std::optional<BuyingPolicy> policy = parse_buying_policy(o.campaign_policy);
    if (!policy) {
        std::fprintf(stderr, "stallkeeper: --policy needs payback or none, got '%s'\n", o.campaign_policy.c_str());
        return 2;
    }
    spdlog::set_level(spdlog::level::err);
    const auto started = std::chrono::steady_clock::now();
    const int seeds = o.seeds_given ? o.balance_seeds : 1;
    const int workers = o.balance_jobs > 0 ? o.balance_jobs : default_workers();
    const std::uint64_t base = o.seed_given ? o.seed : 1;
    WorkerStats stats;
    const auto encoded = run_jobs(
        static_cast<std::size_t>(seeds), workers,
        [&](std::size_t job) {
            CampaignSetup setup;
            // Seeds follow on from the base, so three campaigns from base 1 use 1, 2 and 3, and
            // any of them can be played again alone by giving its seed.
            setup.seed = base + job;
            setup.casual = o.balance_casual;
            setup.policy = *policy;
            setup.fps = o.fps;
            setup.relaxed = o.relaxed.value_or(false);
            return encode_campaign(play_campaign(balance, setup));
        },
        &stats);
    std::vector<CampaignResult> results;
    // Jobs without a result and texts that do not decode are dropped here. The count of what is
    // left is compared with the number of seeds below, so the loss is reported.
    for (const auto& e : encoded)
        if (e)
            if (auto r = decode_campaign(*e)) results.push_back(std::move(*r));
    std::fputs(campaign_table(results, balance, o.balance_casual, *policy).c_str(), stdout);
    std::fflush(stdout);  // the table before the timing line, also when both go to one file
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "%d campaign%s in %.1f s (%d worker%s)\n", seeds, seeds == 1 ? "" : "s", wall, workers,
                 workers == 1 ? "" : "s");
    report_worker_stats(stats, "campaign");
    const auto failed = std::count_if(results.begin(), results.end(), [](const CampaignResult& r) { return r.failed; });
    if (failed > 0) std::fprintf(stderr, "stallkeeper: %ld campaign(s) could not be played to their end\n", static_cast<long>(failed));
    if (results.size() < static_cast<std::size_t>(seeds)) {
        std::fprintf(stderr, "stallkeeper: %zu campaign(s) left out of the table\n",
                     static_cast<std::size_t>(seeds) - results.size());
        return 1;
    }
    return failed > 0 ? 1 : 0;
}

}  // namespace sk
