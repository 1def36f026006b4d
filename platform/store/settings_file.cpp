/*
 * Reads, parses, formats and replaces a small key=value text file. Reading only classifies the
 * file and hands back its raw text; parsing is a separate step that accepts the whole text or
 * nothing. Writing goes through a temporary file that takes the real name only once its content is
 * flushed. Failures come back as text in an out-parameter or in the result, and nothing is logged
 * here.
 */
#include "platform/store/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "platform/store/damaged_file.h"

namespace sk {

namespace fs = std::filesystem;

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool has_control_character(std::string_view line) {
    for (const char c : line) {
        // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20; the
        // cast lets UTF-8 text through.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\r') return true;
        if (u == 0x7f) return true;
    }
    return false;
}

}  // namespace

std::optional<SettingsEntries> parse_settings_text(std::string_view text, std::string& problem) {
    SettingsEntries out;
    std::set<std::string, std::less<>> seen;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A last line without a newline is still parsed: `end` is npos, `raw` takes all that is
        // left, and the empty view ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (has_control_character(raw)) {
            problem = fmt::format("line {} holds a control character", number);
            return std::nullopt;
        }
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            problem = fmt::format("line {} is not key=value", number);
            return std::nullopt;
        }
        const std::string_view key = trimmed(line.substr(0, eq));
        if (key.empty()) {
            problem = fmt::format("line {} has no key", number);
            return std::nullopt;
        }
        // `emplace` reports false for a key already seen, so a repeated key refuses the whole text
        // instead of one value silently winning.
        if (!seen.emplace(key).second) {
            problem = fmt::format("line {} repeats the key '{}'", number, key);
            return std::nullopt;
        }
        // Only the first '=' splits the line: "a = b=c" gives key "a" and value "b=c", and "a="
        // gives an empty value.
        out.emplace_back(std::string(key), std::string(trimmed(line.substr(eq + 1))));
    }
    return out;
}

// Nothing is escaped, so entries read back unchanged only if keys hold no '=' and do not start
// with '#', and neither part holds a newline or outer blanks.
std::string format_settings_text(const SettingsEntries& entries) {
    std::string out = "# Stallkeeper settings (the game rewrites this file when they change)\n";
    for (const auto& [key, value] : entries) out += fmt::format("{}={}\n", key, value);
    return out;
}

SettingsFileRead read_settings_file(const std::string& path) {
    SettingsFileRead r;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return r;
    // Checked before opening, since opening a FIFO for reading would wait for a writer.
    if (!fs::is_regular_file(status)) {
        r.state = SettingsFileRead::State::Unreadable;
        r.problem = "it is not a regular file";
        return r;
    }
    const auto size = fs::file_size(path, ec);
    // Exactly 65536 bytes still passes. When the size cannot be had, the open below decides.
    if (!ec && size > kMaxSettingsFileBytes) {
        r.state = SettingsFileRead::State::Damaged;
        r.problem = fmt::format("it is {} bytes long, too long for settings", size);
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.state = SettingsFileRead::State::Unreadable;
        r.problem = fmt::format("it cannot be read: {}", std::strerror(errno));
        return r;
    }
    r.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    r.state = SettingsFileRead::State::Read;
    return r;
}

bool write_settings_file(const std::string& path, std::string_view text, std::string& error) {
    const fs::path file(path);
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = fmt::format("cannot create the folder {}: {}", file.parent_path().string(), ec.message());
        return false;
    }
    // In the same folder, so the rename stays within one filesystem and can replace the old file
    // in one step.
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("cannot write {}: {}", temporary, std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text, so the loop goes on from `written`; an
        // interrupted call is repeated.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The flush comes before the rename; otherwise a crash could leave the new name on content
    // that never reached the disk.
    const bool complete = written == text.size() && ::fsync(fd) == 0;
    // Kept because `close` may overwrite errno before the message is built.
    const int saved_errno = errno;
    ::close(fd);
    if (!complete) {
        error = fmt::format("cannot write {}: {}", temporary, std::strerror(saved_errno));
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        error = fmt::format("cannot replace {}: {}", path, ec.message());
        // This reuses `ec`, so the rename's message has to be formatted first.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<std::string> set_aside_settings_file(const std::string& path, std::string& error) {
    const auto aside = store_detail::set_aside_damaged(fs::path(path), std::chrono::system_clock::now(), error);
    if (!aside) return std::nullopt;
    return aside->string();
}

}  // namespace sk
