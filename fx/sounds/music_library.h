#pragma once
// The background tunes and the street ambience, by name, and which scene plays which. They are
// long, so they are kept apart from the sound bank and made when a scene first needs them.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sk {

inline constexpr std::string_view kStreetAmbience = "street_ambience";

// Every tune and the ambience. All of them loop.
std::span<const std::string_view> music_names();

struct SceneMusicChoice {
    std::string_view tune;  // empty: the scene plays no tune
    bool street = false;    // the street ambience plays under it
};
// What the scene of this name plays: a stand's tune and the street, the menu's tune alone,
// nothing for a scene the table does not know.
SceneMusicChoice scene_music(std::string_view scene_name);

// Length of one loop of the tune or ambience; 0 for an unknown name.
double music_seconds(std::string_view name);

// Mono 16-bit samples at `sample_rate`, one seamless loop; empty for an unknown name or a rate
// below 8000 Hz.
std::vector<std::int16_t> synthesize_music(std::string_view name, int sample_rate);

}  // namespace sk
