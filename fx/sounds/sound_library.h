#pragma once
// Every sound the game plays, by name, synthesised on demand from its recipe.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sk {

// The rate the game synthesises at: plenty for these sounds, and quick to make.
inline constexpr int kSoundSampleRate = 22050;

// All sound names: the level's named sources first, then the interface extras.
std::span<const std::string_view> sound_names();

// Whether the sound is made to repeat (cooking sizzles, the radio). False for unknown names.
bool sound_loops(std::string_view name);

// Mono 16-bit samples at `sample_rate`; empty for an unknown name or a rate below 8000 Hz.
std::vector<std::int16_t> synthesize(std::string_view name, int sample_rate);
// How many samples `synthesize` gives, without making the sound.
std::size_t sound_length(std::string_view name, int sample_rate);

}  // namespace sk
