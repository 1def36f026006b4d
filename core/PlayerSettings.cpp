/*
 * Turns the settings file into checked PlayerSettings and back. Loading runs from the file's text
 * to key and value entries and then to typed values, and a failure at any step leaves the defaults
 * in place. A file that was read but makes no sense is moved aside, while an unreadable one stays
 * where it is. The two outcomes are told apart by `set_aside_path`, which GameSettings::install
 * uses to decide whether saving is allowed.
 */
#include "core/PlayerSettings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/data_folder.h"

namespace sk {

namespace {

bool read_volume(const std::string& text, float& out) {
    float v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number, so "0.5x" fails. Writing the test as !(v >= 0) also turns
    // away NaN, which a plain v < 0 would let through.
    if (ec != std::errc() || p != text.data() + text.size() || !(v >= 0) || v > 1) return false;
    out = v;
    return true;
}

bool read_switch(const std::string& text, bool& out) {
    if (text != "on" && text != "off") return false;
    out = text == "on";
    return true;
}

// `out` may already be changed when trailing text makes this return false, so callers should pass
// a scratch value.
bool read_int(std::string_view text, int& out) {
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// "x,y,width,height" with a size the screen can hold.
bool read_window(const std::string& text, WindowPlace& out) {
    int values[4];
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = rest.find(',');
        // The first three numbers need a comma after them and the fourth must have none.
        // "10,20,800" fails at the third number, and "10,20,800,600,5" at the fourth.
        if ((i < 3) == (comma == std::string_view::npos)) return false;
        if (!read_int(rest.substr(0, comma), values[i])) return false;
        rest = i < 3 ? rest.substr(comma + 1) : std::string_view{};
    }
    constexpr int kFar = 100000;
    if (values[2] < 1 || values[3] < 1 || values[2] > kFar || values[3] > kFar) return false;
    // Unlike the size, the position may be negative, down to -100000.
    if (std::abs(values[0]) > kFar || std::abs(values[1]) > kFar) return false;
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

// Rounds to two decimals, so 0.256 is stored as "0.26" and loads back as that.
std::string volume_text(float v) { return fmt::format("{:.2f}", std::round(v * 100) / 100); }

}  // namespace

// One bad value rejects the whole set. Missing keys keep their defaults, unknown keys are ignored,
// and a repeated key takes its last value.
std::optional<PlayerSettings> settings_from_entries(const SettingsEntries& entries, std::string& problem) {
    PlayerSettings s;
    for (const auto& [key, value] : entries) {
        bool ok = true;
        if (key == "music_volume") {
            ok = read_volume(value, s.musicVolume);
        } else if (key == "effects_volume") {
            ok = read_volume(value, s.effectsVolume);
        } else if (key == "relaxed_pace") {
            ok = read_switch(value, s.relaxedPace);
        } else if (key == "fullscreen") {
            ok = read_switch(value, s.fullscreen);
        } else if (key == "language") {
            ok = value == "zh" || value == "en";
            if (ok) s.language = value == "en" ? Language::English : Language::Chinese;
        } else if (key == "window") {
            WindowPlace place;
            ok = read_window(value, place);
            if (ok) s.window = place;
        }
        if (!ok) {
            problem = fmt::format("'{}' cannot be {}", key, value);
            return std::nullopt;
        }
    }
    return s;
}

// These keys and spellings must match what settings_from_entries accepts, or the next load rejects
// or ignores them.
SettingsEntries settings_entries(const PlayerSettings& s) {
    SettingsEntries out = {
        {"music_volume", volume_text(s.musicVolume)},
        {"effects_volume", volume_text(s.effectsVolume)},
        {"relaxed_pace", s.relaxedPace ? "on" : "off"},
        {"fullscreen", s.fullscreen ? "on" : "off"},
        {"language", s.language == Language::English ? "en" : "zh"},
    };
    // Without a known place the key is left out, which loads back as no place.
    if (s.window)
        out.emplace_back("window",
                         fmt::format("{},{},{},{}", s.window->x, s.window->y, s.window->width, s.window->height));
    return out;
}

SettingsLoad load_player_settings(const std::string& path) {
    SettingsLoad load;
    SettingsFileRead file = read_settings_file(path);
    using State = SettingsFileRead::State;
    if (file.state == State::Missing) return load;
    if (file.state == State::Unreadable) {
        load.problem = file.problem;
        spdlog::warn("settings {}: {}; the defaults are used and it is left as it is", path, file.problem);
        return load;
    }
    // The reader's reason stands unless parsing runs and replaces it with its own.
    std::string problem = file.problem;
    if (file.state == State::Read)
        if (const auto entries = parse_settings_text(file.text, problem))
            if (const auto settings = settings_from_entries(*entries, problem)) {
                load.settings = *settings;
                return load;
            }
    load.problem = problem;
    std::string error;
    // If the move fails, `set_aside_path` stays empty beside a problem, and install then blocks
    // writing over the file.
    if (const auto aside = set_aside_settings_file(path, error)) {
        load.set_aside_path = *aside;
        spdlog::warn("settings {}: not settings ({}); it was moved to {} and the defaults are used", path, problem,
                     *aside);
    } else {
        spdlog::warn("settings {}: not settings ({}) and it cannot be moved aside ({}); the defaults are used", path,
                     problem, error);
    }
    return load;
}

bool save_player_settings(const std::string& path, const PlayerSettings& settings, std::string& error) {
    return write_settings_file(path, format_settings_text(settings_entries(settings)), error);
}

std::string settings_path(const std::string& named) {
    if (!named.empty()) return named;
    const std::string folder = user_config_folder();
    // No separator is added, so the folder must already end with one. An empty result means
    // nothing gets saved.
    return folder.empty() ? std::string() : folder + "settings.ini";
}

}  // namespace sk
