#pragma once
// Turns the game's mono 16-bit clips into the byte layout the open mixer plays.
#include <cstdint>
#include <span>
#include <vector>

#include <SDL.h>

namespace sk {

struct OutputFormat {
    int frequency = 44100;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
};

// Resamples and spreads `samples` (mono, `sample_rate` Hz) to `out`. The result holds whole
// frames only. Empty when SDL cannot convert between the two formats.
std::vector<std::uint8_t> convert_mono_s16(std::span<const std::int16_t> samples, int sample_rate,
                                           const OutputFormat& out);

}  // namespace sk
