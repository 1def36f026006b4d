/*
 * Turns a name into one loop of 16-bit samples, and a scene name into its choice of music, by
 * scanning small constexpr tables. synthesize_music takes the length from music_seconds first, and
 * a length of zero is also how an unknown name is turned away. A looping canvas of that length is
 * then filled from the tune's score or by the street ambience, and finished at a peak level of its
 * own kind.
 */
#include "fx/sounds/music_library.h"

#include <algorithm>
#include <array>

#include "fx/sounds/tunes.h"

namespace sk {

namespace {

constexpr int kMinSampleRate = 8000;
constexpr double kTunePeak = 0.5;
constexpr double kAmbiencePeak = 0.4;
constexpr double kAmbienceSeconds = 12.0;

struct Tune {
    std::string_view name;
    // A function, not a score, so a score is asked for only when its tune is measured or played.
    const sounds::Score& (*score)();
};

constexpr std::array kTunes = {
    Tune{"tune_menu", sounds::menu_score},           Tune{"tune_us", sounds::us_score},
    Tune{"tune_china", sounds::china_score},         Tune{"tune_italy", sounds::italy_score},
    Tune{"tune_australia", sounds::australia_score},
};

// A stand gets its tune here, by the name its scene is registered under.
struct SceneEntry {
    std::string_view scene;
    SceneMusicChoice music;
};
constexpr std::array kScenes = {
    SceneEntry{"MenuScene", {"tune_menu", false}},
    SceneEntry{"US_Scene", {"tune_us", true}},
    SceneEntry{"ChinaScene", {"tune_china", true}},
    SceneEntry{"Italy_Scene", {"tune_italy", true}},
    SceneEntry{"AustraliaScene", {"tune_australia", true}},
};

// One slot more than the tunes: with five of them, indices 0 to 4 take their names and index 5 the
// ambience, so a new row in kTunes is listed without a change here.
constexpr std::array<std::string_view, kTunes.size() + 1> kNames = [] {
    std::array<std::string_view, kTunes.size() + 1> names{};
    for (std::size_t i = 0; i < kTunes.size(); ++i) names[i] = kTunes[i].name;
    names[kTunes.size()] = kStreetAmbience;
    return names;
}();

const Tune* find_tune(std::string_view name) {
    const auto it = std::find_if(kTunes.begin(), kTunes.end(), [name](const Tune& t) { return t.name == name; });
    return it == kTunes.end() ? nullptr : &*it;
}

}  // namespace

std::span<const std::string_view> music_names() { return kNames; }

SceneMusicChoice scene_music(std::string_view scene_name) {
    for (const SceneEntry& e : kScenes)
        if (e.scene == scene_name) return e.music;
    return {};
}

double music_seconds(std::string_view name) {
    if (name == kStreetAmbience) return kAmbienceSeconds;
    const Tune* t = find_tune(name);
    return t == nullptr ? 0.0 : sounds::score_seconds(t->score());
}

std::vector<std::int16_t> synthesize_music(std::string_view name, int sample_rate) {
    const double seconds = music_seconds(name);
    if (seconds <= 0.0 || sample_rate < kMinSampleRate) return {};
    synth::SoundCanvas canvas(sample_rate, seconds, true);
    if (const Tune* t = find_tune(name)) {
        sounds::play_score(canvas, t->score());
        return canvas.finish(kTunePeak);
    }
    sounds::draw_street_ambience(canvas);
    return canvas.finish(kAmbiencePeak);
}

}  // namespace sk
