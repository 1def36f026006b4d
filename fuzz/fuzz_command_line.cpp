// The command line. Promises: no crash; options taken are within their ranges (--clock a real
// date); a run whose outputs would overwrite the progress file or the replay it reads is refused.
//
// Input: the arguments, separated by zero bytes.
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_files.h"
#include "fuzz_support.h"
#include "platform/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sk;
    constexpr std::string_view target = "command_line";
    fuzz::quiet();
    std::vector<std::string> args(1);
    for (const char c : fuzz::text_of(data, size)) {
        if (c == '\0') {
            if (args.size() == 32) break;
            args.emplace_back();
        } else {
            args.back() += c;
        }
    }
    const ParseResult parsed = parse_options(args);
    if (!parsed.error.empty()) return 0;
    const Options& o = parsed.options;
    fuzz::expect(o.fps >= 1 && o.fps <= kMaxFps, target, "--fps in range");
    fuzz::expect(o.seconds == -1 || (o.seconds >= 0 && o.seconds <= kMaxRunSeconds), target, "--seconds in range");
    fuzz::expect(o.level >= 0 && o.level <= 40, target, "--level in range");
    fuzz::expect(o.balance_seeds >= 1 && o.balance_seeds <= 10000, target, "--seeds in range");
    fuzz::expect(o.balance_upgrades >= 0 && o.balance_upgrades <= 2, target, "--upgrades in range");
    fuzz::expect(!(o.level && !o.scene.empty()), target, "one start place");
    if (o.clock) fuzz::expect(parse_date_time(format_date_time(*o.clock)) == o.clock, target, "--clock is a real date");

    // The files are checked in a folder of the fuzzer's own, where nothing exists yet.
    const std::string store = o.store.empty() ? fuzz::scratch_folder() + "/progress.db" : o.store;
    const std::string conflict = run_file_conflict(o, store, nullptr);
    const auto is_store = [&](const std::string& path) { return path == store || path == store + "-wal"; };
    if (store != ":memory:" && (is_store(o.record) || is_store(o.dump) || is_store(o.screenshot)))
        fuzz::expect(!conflict.empty(), target, "an output over the progress file is refused");
    if (!o.record.empty() && o.record == o.replay)
        fuzz::expect(!conflict.empty(), target, "a recording over its replay is refused");
    return 0;
}
