#pragma once
// The command line of the stallkeeper program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/HostSettings.h"
#include "platform/date_time.h"

namespace sk {

// The limits of --fps and --seconds, which bound how far a run can go.
inline constexpr int kMaxFps = 1000;
inline constexpr double kMaxRunSeconds = 1e7;

struct Options {
    bool headless = false;
    int fps = 120;
    bool fps_given = false;
    double seconds = -1;
    std::uint64_t seed = 0;
    bool seed_given = false;
    std::string scene;
    int level = 0;  // 0: none; one of the listed stands' days starts directly in its country scene
    std::string screenshot;
    std::string store;  // empty: the per-user data folder
    bool fresh = false;
    std::string settings;  // the settings file; empty: the per-user configuration folder
    std::optional<bool> relaxed;  // --pace: relaxed (true) or normal for this run, else the settings'
    std::string script;  // automation: commands to play (see app/script.h)
    std::string dump;    // JSON state at the end of the run (see app/state_dump.h)
    std::string record;  // input recording to write (see app/input_recording.h)
    std::string replay;  // input recording to play back
    // The local date and time the game reads (default: the device's clock).
    std::optional<DateTime> clock;
    std::string language;  // --lang: a catalogue code ("en"), or "zh"; empty: Chinese
    HostSettings host;   // what the desktop host answers (--channel, --privacy-url, --cheat-rewards)
    bool autoplay = false;  // the bot plays (see bot/player.h)
    // The balance runs (see bot/balance_tool.h): levels, seeds per level, equipment level.
    std::string balance;
    int balance_seeds = 30;
    int balance_upgrades = 0;
    int balance_jobs = 0;  // worker processes; 0: one a core
    bool balance_casual = false;  // the bot plays at a casual player's pace
    bool balance_fridge = false;  // the Italy fridge is bought for --balance
    bool seeds_given = false;
    // Whole games from fresh stores (see bot/balance_campaign.h), with a named buying policy.
    bool campaign = false;
    std::string campaign_policy = "payback";
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: the problem, naming the option
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string help_text();

}  // namespace sk
