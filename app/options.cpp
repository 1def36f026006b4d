/*
 * Turns the command line into an Options value and prints the help, both from one table of option
 * rows. parse_options finds the row of each argument and lets that row's function check the value
 * and store it; the first error ends the walk. Combinations are tested only after the last
 * argument, because options may come in any order. The table is built on first use and kept until
 * the program exits, so pointers and views into it stay valid. Whether a named file, scene or
 * language exists is left to app_main, which runs after the parse.
 */
#include "app/options.h"

#include "core/StandRegistry.h"
#include "host/WebAddress.h"

#include <fmt/format.h>
#include <charconv>
#include <functional>
#include <string_view>

namespace sk {

namespace {

// Reads the whole string as a decimal number from lo to hi, both included. `out` is written only
// on success, so a refused value leaves the caller's variable as it was.
bool parse_int(const std::string& s, long long lo, long long hi, long long& out) {
    long long v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "12x". An empty string, " 5", "+5" and a number too big for long long already come back with
    // an error code.
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parse_seconds(const std::string& s, double& out) {
    double v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // `!(v >= 0)` rather than `v < 0` also refuses "nan", for which each of these comparisons is
    // false; "inf" falls to the upper limit.
    if (ec != std::errc() || p != s.data() + s.size() || !(v >= 0) || v > kMaxRunSeconds) return false;
    out = v;
    return true;
}

using Apply = std::function<std::string(Options&, const std::string&)>;

// Makes the apply function of an option whose value is a file name stored in the given string
// member. Only the pointer `name` is captured, not its text, so it has to live as long as the
// table; string literals do.
Apply file_option(const char* name, std::string Options::*field) {
    return [name, field](Options& o, const std::string& v) {
        // "--dump=" arrives here with an empty value. In Options an empty string means the option
        // was not given, so accepting it would silently drop the request.
        if (v.empty()) return fmt::format("{} needs a file name", name);
        o.*field = v;
        return std::string();
    };
}

// The tuning options and the modes that take them; a mode that takes one too is one more name
// on its line.
struct TuningOption {
    std::string_view name;
    std::string_view modes;  // shown in the refusal
    // Asked once the whole command line has been read, when the mode options have their final
    // values.
    bool (*taken)(const Options&);
};
bool many_days(const Options& o) { return !o.balance.empty() || o.campaign; }
// Lambdas without captures convert to plain function pointers, which is what lets this table be
// constexpr.
constexpr TuningOption kTuningOptions[] = {
    {"--seeds", "--balance or --campaign", many_days},
    {"--jobs", "--balance or --campaign", many_days},
    {"--upgrades", "--balance", [](const Options& o) { return !o.balance.empty(); }},
    {"--fridge", "--balance", [](const Options& o) { return !o.balance.empty(); }},
    {"--hand", "--balance, --campaign or --autoplay", [](const Options& o) { return many_days(o) || o.autoplay; }},
};

// Why a tuning option given without a mode that takes it is refused, or "" when none was.
std::string many_day_option_problem(const Options& o, const std::vector<std::string_view>& given) {
    // Goes in command-line order, so the first misplaced option is the one reported. "--seeds 5
    // --campaign" passes, while "--fridge --campaign" is refused because the row of --fridge looks
    // at o.balance alone. An option without a row here is not restricted.
    for (const std::string_view option : given)
        for (const TuningOption& tuning : kTuningOptions)
            if (option == tuning.name && !tuning.taken(o))
                return fmt::format("{} only tunes a {} run, and none was asked for", option, tuning.modes);
    return {};
}

// The levels a direct start can open are the listed stands' days.
const std::string& level_help() {
    // Static because the option table keeps only the c_str() pointer of this text; a local string
    // would be gone before the help is printed.
    static const std::string help =
        fmt::format("start directly in level N (1 to {}) in its country's scene", last_listed_level());
    return help;
}

// One option: how it is spelled, what the help shows for it and how its value is applied. `arg`
// does two jobs: it is the placeholder in the help, and being non-null it makes parse_options
// demand a value.
struct Spec {
    const char* name;
    const char* arg;  // nullptr: a flag
    const char* help;
    Apply apply;  // returns an error or ""
};

// The rows stand in the order the help prints them. Defaults and ranges quoted in the help texts
// are typed by hand, so a change to an initial value in Options or to a bound in a check has to be
// repeated there.
const std::vector<Spec>& specs() {
    static const std::vector<Spec> table = {
        {"--headless", nullptr, "run with no window and no sound, at a fixed frame step",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--fps", "N", "frames per second (1 to 1000; default 120)",
         [](Options& o, const std::string& v) {
             long long n;
             // options.h holds the same upper bound as kMaxFps, so the two have to change
             // together.
             if (!parse_int(v, 1, 1000, n))
                 return fmt::format("--fps needs a whole number from 1 to 1000, got '{}'", v);
             o.fps = static_cast<int>(n);
             // Lets app_main tell a typed 120 from the default 120: a replay's recorded frame rate
             // replaces only the default.
             o.fps_given = true;
             return std::string();
         }},
        {"--seconds", "S", "stop after S seconds of frame time (a paused game still ends; caps a script or replay)",
         [](Options& o, const std::string& v) {
             // Writes straight into o.seconds, which keeps its initial -1 when the option is
             // absent; 0 is accepted as a real value.
             if (!parse_seconds(v, o.seconds))
                 return fmt::format("--seconds needs a number of seconds >= 0, got '{}'", v);
             return std::string();
         }},
        {"--seed", "N", "seed of the random source (same seed, store and input: same run)",
         [](Options& o, const std::string& v) {
             long long n;
             // The number passes through a signed long long, so the upper half of the unsigned
             // seed range cannot be given.
             if (!parse_int(v, 0, INT64_MAX, n)) return fmt::format("--seed needs a whole number >= 0, got '{}'", v);
             o.seed = static_cast<std::uint64_t>(n);
             // Marks even "--seed 0" as chosen. Without the flag app_main takes the replay's seed,
             // or else 1 when headless and the current time in a window.
             o.seed_given = true;
             return std::string();
         }},
        {"--scene", "NAME", "start in the scene of this name",
         [](Options& o, const std::string& v) {
             // The explicit std::string is needed: a lambda with no stated return type must return
             // the same type from each of its returns.
             if (v.empty()) return std::string("--scene needs a scene name");
             o.scene = v;
             return std::string();
         }},
        {"--level", "N", level_help().c_str(),
         [](Options& o, const std::string& v) {
             long long n;
             const int last = last_listed_level();
             // Starting at 1 keeps 0 free to mean that no level was asked for, which parse_options
             // and app_main both rely on.
             if (!parse_int(v, 1, last, n))
                 return fmt::format("--level needs a level number from 1 to {}, got '{}'", last, v);
             o.level = static_cast<int>(n);
             return std::string();
         }},
        {"--script", "FILE",
         "play the commands in FILE, one a line: wait SECONDS, frames N, tap TARGET, drag TARGET TARGET, "
         "press TARGET, key back, screenshot FILE, dump FILE, give coins|gold N (# comments; TARGET: an object "
         "path or a unique name). The run ends with the script's last line",
         file_option("--script", &Options::script)},
        {"--dump", "FILE", "write the game's state as JSON at the end of the run",
         file_option("--dump", &Options::dump)},
        {"--record", "FILE", "write the pointer and back-key input with frame numbers to FILE",
         file_option("--record", &Options::record)},
        {"--replay", "FILE",
         "feed a recorded input back at the same frames (with its seed and fps unless given); the run ends "
         "with the recorded run's last frame",
         file_option("--replay", &Options::replay)},
        {"--screenshot", "FILE", "write a PNG of the last frame at the end of the run",
         file_option("--screenshot", &Options::screenshot)},
        {"--store", "PATH", "the progress file (default: the per-user data folder)",
         file_option("--store", &Options::store)},
        {"--fresh", nullptr, "start with empty progress (with --store: empties that file; without: keeps nothing)",
         [](Options& o, const std::string&) {
             o.fresh = true;
             return std::string();
         }},
        {"--settings", "PATH", "the settings file (default: settings.ini in the per-user configuration folder)",
         file_option("--settings", &Options::settings)},
        {"--pace", "PACE",
         "relaxed or normal: the pace of this run's days (and of --autoplay, --balance and --campaign), over the settings'",
         [](Options& o, const std::string& v) {
             if (v != "relaxed" && v != "normal") return fmt::format("--pace needs relaxed or normal, got '{}'", v);
             // Setting false is not the same as leaving the optional empty: "normal" overrides a
             // relaxed setting for this run, while no --pace keeps the player's choice.
             o.relaxed = v == "relaxed";
             return std::string();
         }},
        {"--clock", "TIME",
         "the local date and time the game reads all run, as \"YYYY/MM/DD HH:MM:SS\" (the daily gifts count "
         "calendar days; default: the device's clock)",
         [](Options& o, const std::string& v) {
             o.clock = parse_date_time(v);
             // The failed result is already stored by now, which does no harm because app_main
             // returns on an error before it uses the options.
             if (!o.clock) return fmt::format("--clock needs a date and time as YYYY/MM/DD HH:MM:SS, got '{}'", v);
             return std::string();
         }},
        {"--lang", "CODE", "the language of the texts: zh (Chinese, the default) or en (English)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--lang needs a language, zh or en");
             // Any non-empty code passes here; app_main refuses one that has no texts when it sets
             // the language.
             o.language = v;
             return std::string();
         }},
        {"--channel", "NAME", "the app store the host reports (default: desktop; e.g. oppo, vivo, huawei)",
         [](Options& o, const std::string& v) {
             o.host.channel = v;
             return std::string();
         }},
        {"--privacy-url", "URL", "the privacy-agreement address the host reports (http or https)",
         [](Options& o, const std::string& v) {
             if (!is_web_address(v)) return fmt::format("--privacy-url needs an http or https address, got '{}'", v);
             o.host.privacy_url = v;
             return std::string();
         }},
        {"--cheat-rewards", nullptr, "grant rewarded videos at once, without showing them (for testing)",
         [](Options& o, const std::string&) {
             o.host.cheat_rewards = true;
             return std::string();
         }},
        {"--autoplay", nullptr,
         "the bot plays, through the pointer at a person's pace (headless: one day, then the run ends; in the "
         "window: day after day)",
         [](Options& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
        {"--balance", "LEVELS",
         "run the bot over levels (e.g. 1-10 or 3) headless, many seeded days each, print the earnings table and "
         "exit",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--balance needs levels, e.g. 1-10 or 4");
             // Kept as text: the level range is not parsed here, and a non-empty string is also
             // what switches the balance tool on.
             o.balance = v;
             return std::string();
         }},
        {"--campaign", nullptr,
         "the bot plays whole games from fresh stores, level 1 to 40, through the menu (gifts, claims, purchases by "
         "--policy, lost days again), prints a line per level and a summary, and exits",
         [](Options& o, const std::string&) {
             o.campaign = true;
             return std::string();
         }},
        {"--policy", "NAME", "what --campaign buys between days: payback (best payback first; default) or none",
         [](Options& o, const std::string& v) {
             if (v != "payback" && v != "none") return fmt::format("--policy needs payback or none, got '{}'", v);
             o.campaign_policy = v;
             return std::string();
         }},
        {"--seeds", "N", "days played per level by --balance (1 to 10000; default 30), campaigns by --campaign (default 1)",
         [](Options& o, const std::string& v) {
             long long n;
             if (!parse_int(v, 1, 10000, n)) return fmt::format("--seeds needs a whole number from 1 to 10000, got '{}'", v);
             o.balance_seeds = static_cast<int>(n);
             // balance_seeds starts at 30, the default for --balance, so its value alone cannot
             // show whether a number was typed. The help gives --campaign a different default.
             o.seeds_given = true;
             return std::string();
         }},
        {"--jobs", "N", "days (or campaigns) played at once by --balance (--campaign), one a worker process (1 to 256; default: the cores this process may use)",
         [](Options& o, const std::string& v) {
             long long n;
             // 0 is refused because Options uses it for the default of one worker a core.
             if (!parse_int(v, 1, 256, n)) return fmt::format("--jobs needs a whole number from 1 to 256, got '{}'", v);
             o.balance_jobs = static_cast<int>(n);
             return std::string();
         }},
        {"--upgrades", "U", "equipment level (0 to 2) of every stand's upgrades during --balance (default 0)",
         [](Options& o, const std::string& v) {
             long long n;
             if (!parse_int(v, 0, 2, n)) return fmt::format("--upgrades needs 0, 1 or 2, got '{}'", v);
             o.balance_upgrades = static_cast<int>(n);
             return std::string();
         }},
        {"--hand", "PACE", "the bot's pace during --balance, --campaign and --autoplay: practised (default) or casual",
         [](Options& o, const std::string& v) {
             if (v != "practised" && v != "casual") return fmt::format("--hand needs practised or casual, got '{}'", v);
             // Assigning the comparison, rather than only setting true, lets a later "--hand
             // practised" undo an earlier "--hand casual".
             o.balance_casual = v == "casual";
             return std::string();
         }},
        {"--fridge", nullptr, "during --balance the Italy coke fridge is bought",
         [](Options& o, const std::string&) {
             o.balance_fridge = true;
             return std::string();
         }},
        {"--help", nullptr, "show this help",
         [](Options& o, const std::string&) {
             o.help = true;
             return std::string();
         }},
        {"--version", nullptr, "show the version",
         [](Options& o, const std::string&) {
             o.version = true;
             return std::string();
         }},
    };
    return table;
}

// Breaks a help text into lines of at most `width` columns, the later ones indented.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width) {
    std::string out;
    // `column` counts the indent from the start because the caller has already filled that much of
    // the first line. Being equal to `indent` therefore means that the line has no word yet.
    std::size_t column = indent;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // The 1 is the space before the word. At width 100 and column 90, a word of 9 fits exactly
        // (90 + 1 + 9 = 100) and one of 10 moves to the next line. The first test keeps a word
        // longer than a whole line from causing an empty line; it simply runs over.
        if (column > indent && column + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out;
}

}  // namespace

// Accepts "--name value" and "--name=value". A repeated option is applied again, so the later
// value wins. When `error` is set, the options may be only partly filled in.
ParseResult parse_options(const std::vector<std::string>& args) {
    ParseResult r;
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inline_value = false;
        // Cuts at the first '=', so the value may contain more of them: "--store=a=b.db" gives
        // "a=b.db". The value has to be copied out before `name` is shortened.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inline_value = true;
        }
        const Spec* spec = nullptr;
        for (const auto& s : specs())
            if (name == s.name) spec = &s;
        if (!spec) {
            r.error = fmt::format("unknown option '{}' (see --help)", args[i]);
            return r;
        }
        if (spec->arg && !inline_value) {
            if (i + 1 >= args.size()) {
                r.error = fmt::format("{} needs a value ({})", name, spec->arg);
                return r;
            }
            // Takes the next argument as it stands, even if it begins with a dash, and moves `i`
            // past it so that it is not read as an option. "--seconds -1" thus reaches the range
            // check and is refused there.
            value = args[++i];
        } else if (!spec->arg && inline_value) {
            r.error = fmt::format("{} takes no value", name);
            return r;
        }
        // Flags get here with an empty value, which their functions ignore.
        if (std::string e = spec->apply(r.options, value); !e.empty()) {
            r.error = e;
            return r;
        }
        // Uses the table's spelling, not `name`: the views outlive this pass of the loop, and
        // `name` does not.
        given.emplace_back(spec->name);
    }
    const Options& o = r.options;
    // These tests run even with --help or --version, and app_main looks at the error first, so a
    // bad combination is reported instead of the help.
    if (o.level && !o.scene.empty())
        r.error = "--level and --scene both choose where the run starts: give one of them";
    else if (o.campaign && !o.balance.empty())
        r.error = "--campaign and --balance are two tools: give one of them";
    else if (o.autoplay && (!o.script.empty() || !o.replay.empty()))
        r.error = "--autoplay plays by itself: it cannot share the pointer with --script or --replay";
    else
        r.error = many_day_option_problem(o, given);
    return r;
}

std::string help_text() {
    std::string out = "Usage: stallkeeper [options]\n\nRun the four street-food stands. Options:\n";
    for (const auto& s : specs()) {
        std::string left = s.name;
        if (s.arg) left += fmt::format(" {}", s.arg);
        // The indent of 25 is the width of the left column: 2 spaces, 22 for the name and 1 space.
        // Changing the 22 means changing the 25 too, or wrapped lines no longer line up with the
        // first.
        out += fmt::format("  {:<22} {}\n", left, wrapped(s.help, 25, 100));
    }
    // These codes are returned by app_main, so a change there has to be repeated in this text.
    out += "\nExit codes: 0 success, 1 runtime failure, 2 bad arguments or script.\n";
    return out;
}

}  // namespace sk
