#pragma once
// One working day played by the bot in a headless game, as the balance runs, the soak test and
// the benchmark use it: a game with its own in-memory progress, the day started directly at a
// level, the bot playing through the pointer until the end-of-day panel shows.
#include <cstdint>
#include <memory>

#include "bot/player.h"
#include "core/BalanceData.h"

namespace sk {

class Engine;
class Clock;

// What the player brings to the day.
struct DaySetup {
    int level = 1;
    int upgrades = 0;  // equipment level (0 to 2) of every stand's equipment
    bool fridge = false;  // the Italy coke fridge is bought
    bool relaxed = false;  // the day is played at the relaxed pace
    // The once-in-a-player's-life offers (bell trial, bell purchase, handcuffs after a theft)
    // are taken as already seen, so that a day measures the level as it is usually played.
    bool offers_seen = true;
};

struct DayReport {
    int level = 0;
    bool played = true;    // false: every worker that took the day died before its end
    bool ended = false;    // the end-of-day panel showed before the frame cap
    int earned = 0;        // the day's coins, as the end-of-day panel shows them
    int target = 0;
    int expert = 0;        // the expert star's score: one and a half times the target, cut
    int served = 0;        // customers fully served today
    int perfect = 0;       // of them, served perfectly
    long frames = 0;
    std::uint64_t actions = 0;  // the bot's taps and drags
};

// A headless game on a fresh in-memory store: the sounds, the host bridge and every scene
// registered, as the program has them. The engine's random source takes `seed`.
// `clock`, when given, is the local date and time the game reads.
std::unique_ptr<Engine> make_headless_game(const BalanceData& balance, std::uint64_t seed,
                                           std::unique_ptr<Clock> clock = nullptr);

// Writes what a player with this setup has in the store (first-run defaults, equipment).
void prepare_store(Engine& engine, const DaySetup& setup);

// Starts `setup.level` directly and lets `bot` play it at `fps` until the day is over or
// `max_seconds` of frames have run. The bot must not play on after the day.
DayReport play_bot_day(Engine& engine, BotPlayer& bot, const DaySetup& setup, const BalanceData& balance,
                       int fps = 120, double max_seconds = 400);

// The expert score of a target, as the end-of-day panel computes it.
int expert_score(int target);

}  // namespace sk
