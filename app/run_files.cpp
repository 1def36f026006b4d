/*
 * Compares the paths a run was given and returns a message for the user or an empty string,
 * without opening or creating a file. run_file_conflict looks for outputs that land on the store
 * or on the replay, through is_part_of_store and same_file; run_output_problem looks for outputs
 * with nowhere to go. Both stop at the first problem they meet.
 */
#include "app/run_files.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

namespace sk {
namespace fs = std::filesystem;

bool same_file(const std::string& a, const std::string& b) {
    // An unset option is an empty path and must match nothing, not even another empty one.
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        // Asking the file system also catches hard links, where two unrelated paths share one
        // file. An error here falls through to the path comparison.
        const bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    const fs::path left = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) return a == b;
    const fs::path right = fs::weakly_canonical(fs::absolute(b, ec), ec);
    if (ec) return a == b;
    return left == right;
}

bool is_part_of_store(const std::string& path, const std::string& store) {
    if (store == ":memory:") return false;
    // The empty suffix tests the store itself. With store 'save.db', the path 'save.db-wal'
    // matches even before that file exists, since same_file then compares resolved paths.
    for (const char* suffix : {"", "-wal", "-shm", "-journal", "-lock"})
        if (same_file(path, store + suffix)) return true;
    return false;
}

std::string run_file_conflict(const Options& o, const std::string& store, const Script* script) {
    const auto store_option = [&] {
        return o.store.empty() ? fmt::format("the progress file of --store (by default '{}')", store)
                               : fmt::format("the progress file of --store ('{}')", store);
    };
    struct Output {
        const char* option;
        const std::string& path;
    };
    for (const Output& out : {Output{"--record", o.record}, Output{"--dump", o.dump},
                              Output{"--screenshot", o.screenshot}}) {
        if (!out.path.empty() && is_part_of_store(out.path, store))
            return fmt::format("{} '{}' would overwrite {}", out.option, out.path, store_option());
    }
    if (!o.record.empty() && !o.replay.empty() && same_file(o.record, o.replay))
        return fmt::format("--record '{}' would overwrite the file --replay reads ('{}')", o.record, o.replay);
    if (script) {
        for (const ScriptCommand& c : script->commands) {
            if (c.verb != ScriptVerb::Screenshot && c.verb != ScriptVerb::Dump) continue;
            if (!c.words.empty() && is_part_of_store(c.words.front(), store))
                return fmt::format("--script {}:{}: {} '{}' would overwrite {}", script->name, c.line,
                                   c.verb == ScriptVerb::Dump ? "dump" : "screenshot", c.words.front(),
                                   store_option());
        }
    }
    return {};
}

std::string run_output_problem(const Options& o) {
    for (const auto& [option, path] : {std::pair{"--record", &o.record}, std::pair{"--dump", &o.dump},
                                       std::pair{"--screenshot", &o.screenshot}}) {
        if (path->empty()) continue;
        const fs::path file(*path);
        std::error_code ec;
        if (fs::is_directory(file, ec))
            return fmt::format("{}: cannot write '{}': it is a folder", option, *path);
        // A bare name such as 'out.json' has an empty parent and goes in the current folder;
        // 'shots/a.png' needs 'shots' to exist.
        const fs::path folder = file.parent_path();
        if (!folder.empty() && !fs::is_directory(folder, ec))
            return fmt::format("{}: cannot write '{}': there is no folder '{}'", option, *path, folder.string());
    }
    return {};
}

}  // namespace sk
