#pragma once
// The player's settings file: a small text of "key=value" lines, kept apart from the progress
// store. Blank lines and lines starting with '#' are allowed; anything else that is not
// key=value makes the file damaged. This layer knows no key; the game checks the values.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sk {

using SettingsEntries = std::vector<std::pair<std::string, std::string>>;

// A settings file larger than this is not one the game wrote.
inline constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

// The entries of `text` in file order, or nothing with the reason in `problem` when a line is
// not key=value, a key is empty or repeats, or the text holds a control character (a binary file).
std::optional<SettingsEntries> parse_settings_text(std::string_view text, std::string& problem);
// The text `parse_settings_text` reads back as `entries`, after a heading comment.
std::string format_settings_text(const SettingsEntries& entries);

struct SettingsFileRead {
    enum class State {
        Missing,     // no file yet: the defaults, and the file is written on the first change
        Read,        // `text` holds the file
        Damaged,     // a regular file that cannot be settings (too large); `problem` says why
        Unreadable,  // a folder, a FIFO, no permission: left as it is; `problem` says why
    };
    State state = State::Missing;
    std::string text;
    std::string problem;
};
SettingsFileRead read_settings_file(const std::string& path);

// Writes the whole file at once: a temporary beside it, flushed, then renamed over it, so a
// crash leaves the old settings or the new ones, never half of them. Creates missing folders.
// False with the reason in `error`.
bool write_settings_file(const std::string& path, std::string_view text, std::string& error);

// Moves a damaged settings file aside beside itself, named as damaged progress files are
// ("<name>.damaged-YYYYmmdd-HHMMSS"); the new path, or nothing with the reason in `error`.
std::optional<std::string> set_aside_settings_file(const std::string& path, std::string& error);

}  // namespace sk
