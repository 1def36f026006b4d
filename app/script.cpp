/*
 * Turns script text into a list of checked commands plus a list of error messages. load_script
 * reads the file and hands its text to parse_script, which takes it line by line: split_words cuts
 * a line into words, then parse_command matches the first word against kVerbs and checks the rest.
 * A bad line is reported and skipped rather than ending the parse, so commands can be filled while
 * errors is not empty; callers must look at errors first.
 */
#include "app/script.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace sk {

namespace {

struct VerbInfo {
    std::string_view word;
    ScriptVerb verb;
    std::size_t arguments;
    std::string_view usage;
};

// Each row needs at least one argument: parse_command reads the first one as soon as the count
// matches, with no check for an empty list.
constexpr VerbInfo kVerbs[] = {
    {"wait", ScriptVerb::Wait, 1, "wait SECONDS"},
    {"frames", ScriptVerb::Frames, 1, "frames N"},
    {"tap", ScriptVerb::Tap, 1, "tap TARGET"},
    {"drag", ScriptVerb::Drag, 2, "drag TARGET TARGET"},
    {"press", ScriptVerb::Press, 1, "press TARGET"},
    {"key", ScriptVerb::KeyBack, 1, "key back"},
    {"screenshot", ScriptVerb::Screenshot, 1, "screenshot FILE"},
    {"dump", ScriptVerb::Dump, 1, "dump FILE"},
    {"give", ScriptVerb::Give, 2, "give coins|gold N"},
};

// Splits a line into words. Double quotes keep spaces inside a word; a `#` that starts a
// word outside quotes begins a comment. Returns an error text, or "".
std::string split_words(std::string_view line, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Files are read in binary, so a line ending in CR LF still carries its '\r' here;
        // treating it as a space keeps it out of the last word.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // A quote counts only at the start of a word, and there is no escape for one inside.
            // In `tap "My Button"` the quotes sit at 4 and 14, so 9 characters from 5 are taken.
            // An empty pair gives an empty word.
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return "a quote is not closed";
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return {};
}

// `words` must hold at least the verb. On an error `out` may be half filled, and parse_script
// drops it.
std::string parse_command(const std::vector<std::string>& words, ScriptCommand& out) {
    const VerbInfo* info = nullptr;
    for (const auto& v : kVerbs)
        if (words[0] == v.word) info = &v;
    if (!info) return fmt::format("unknown command '{}'", words[0]);
    const std::size_t given = words.size() - 1;
    if (given != info->arguments)
        return fmt::format("{} takes {} argument{} ({}), got {}", info->word, info->arguments,
                           info->arguments == 1 ? "" : "s", info->usage, given);
    out.verb = info->verb;
    out.words.assign(words.begin() + 1, words.end());
    const std::string& arg = out.words[0];
    const char* first = arg.data();
    const char* last = arg.data() + arg.size();
    switch (info->verb) {
        case ScriptVerb::Wait: {
            // from_chars stops at the first character it can't use, so `p != last` is what refuses
            // '1.5s'. It also accepts 'inf' and 'nan', and a NaN would pass both range comparisons
            // below, hence isfinite.
            const auto [p, ec] = std::from_chars(first, last, out.seconds);
            if (ec != std::errc() || p != last || !std::isfinite(out.seconds))
                return fmt::format("wait: '{}' is not a number of seconds", arg);
            if (out.seconds < 0 || out.seconds > 1e7)
                return fmt::format("wait: {} seconds is out of range (0 to 1e7)", arg);
            break;
        }
        case ScriptVerb::Frames: {
            const auto [p, ec] = std::from_chars(first, last, out.frames);
            // A value too big for long long sets `ec`, so it gets this message and not the range
            // one.
            if (ec != std::errc() || p != last) return fmt::format("frames: '{}' is not a whole number of frames", arg);
            if (out.frames < 0 || out.frames > 1'000'000'000)
                return fmt::format("frames: {} is out of range (0 to 1e9)", arg);
            break;
        }
        case ScriptVerb::Give: {
            if (arg != "coins" && arg != "gold") return fmt::format("give: 'coins' or 'gold', got '{}'", arg);
            const std::string& n = out.words[1];
            const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), out.amount);
            if (ec != std::errc() || p != n.data() + n.size() || out.amount < 0 || out.amount > 2'000'000'000)
                return fmt::format("give: '{}' is not a whole number from 0 to 2e9", n);
            break;
        }
        case ScriptVerb::KeyBack:
            if (arg != "back") return fmt::format("key: the only key is 'back', got '{}'", arg);
            // The verb already says which key, so the command carries no words; code reading
            // `words` must allow for an empty list.
            out.words.clear();
            break;
        default:
            // A quoted empty word passes the argument count, so an empty target or file name has
            // to be caught here.
            for (const auto& w : out.words)
                if (w.empty()) return fmt::format("{}: an empty argument", info->word);
            break;
    }
    return {};
}

}  // namespace

ScriptParse parse_script(const std::string& text, const std::string& name) {
    ScriptParse r;
    r.script.name = name;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of a line.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    std::istringstream in(text.rfind(byte_order_mark, 0) == 0 ? text.substr(byte_order_mark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message matches the one an editor
        // shows.
        ++number;
        std::vector<std::string> words;
        std::string error = split_words(line, words);
        // An unclosed quote at the first word leaves `words` empty as well, so the error must be
        // tested before the line is taken for blank.
        if (error.empty() && words.empty()) continue;
        ScriptCommand command;
        command.line = number;
        if (error.empty()) error = parse_command(words, command);
        if (!error.empty())
            r.errors.push_back(fmt::format("{}:{}: {}", name, number, error));
        else
            r.script.commands.push_back(std::move(command));
    }
    return r;
}

ScriptParse load_script(const std::string& path) {
    std::error_code ec;
    // Some systems let a folder be opened as a stream and fail only on reading, so the stream's
    // state alone would not reveal it.
    const bool folder = std::filesystem::is_directory(path, ec);
    std::ifstream file(path, std::ios::binary);
    if (folder || !file) {
        ScriptParse r;
        r.script.name = path;
        r.errors.push_back(fmt::format("{}: cannot read the script ({})", path,
                                       folder ? "it is a folder" : "no such file or no access"));
        return r;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit on `text`, but str() still gives "",
    // which parses to no commands and no errors.
    text << file.rdbuf();
    return parse_script(text.str(), path);
}

}  // namespace sk
