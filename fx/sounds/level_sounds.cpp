// The special items (bell, whistle) and the sounds of the day ending.
#include <utility>

#include "fx/sounds/recipes.h"
#include "fx/sounds/shapes.h"

namespace sk::sounds {

using synth::FilterMode;
using synth::hz;
using synth::Wave;

void draw_bell(synth::SoundCanvas& c) {
    // A counter service bell: a bright ding with bell partials, and a slight shimmer from
    // two fundamentals a few hertz apart.
    strike(c, 0.0, 1318.0, {{1.0, 1.0, 0.45}, {2.76, 0.45, 0.22}, {5.40, 0.22, 0.1}, {8.93, 0.1, 0.05}}, 0.5);
    strike(c, 0.0, 1322.0, {{1.0, 0.5, 0.4}}, 0.5);
    burst(c, 0.0, 0.006, {.mode = FilterMode::highpass, .cutoff = 4000.0}, 0.35, 0.002);
}

void draw_whistle(synth::SoundCanvas& c) {
    // A referee's pea whistle: short blast, long blast. The pea makes the fast warble.
    for (const auto& [at, length] : {std::pair{0.0, 0.18}, std::pair{0.27, 0.58}}) {
        c.add({.at = at,
               .length = length,
               .wave = Wave::sine,
               .pitch = 2950.0,
               .pitch_end = 2850.0,
               .gain = 0.5,
               .env = {.attack = 0.012, .decay = 0.1, .sustain = 1.0, .release = 0.035},
               .vibrato_rate = 27.0,
               .vibrato_depth = 0.035,
               .tremolo_rate = 27.0,
               .tremolo_depth = 0.45});
        c.add({.at = at,
               .length = length,
               .wave = Wave::noise,
               .gain = 0.18,
               .env = {.attack = 0.01, .decay = 0.1, .sustain = 0.8, .release = 0.035},
               .filter = {.mode = FilterMode::bandpass, .cutoff = 2900.0, .resonance = 3.0}});
    }
}

void draw_successful_level(synth::SoundCanvas& c) {
    // A bright run up the major chord, landing on a ringing chord with a sparkle.
    const char* run[] = {"C5", "E5", "G5", "C6", "E6"};
    for (int i = 0; i < 5; ++i) {
        const double at = 0.09 * i;
        pluck(c, at, Wave::soft_square, hz(run[i]), 0.2, 0.08, 0.32);
        pluck(c, at, Wave::triangle, hz(run[i]) * 2.0, 0.14, 0.05, 0.1);
    }
    for (const char* note : {"C6", "E6", "G6"}) {
        pluck(c, 0.5, Wave::triangle, hz(note), 1.05, 0.35, 0.3);
        pluck(c, 0.5, Wave::soft_square, hz(note) * 0.5, 0.8, 0.25, 0.08);
    }
    for (const auto& [at, note] : {std::pair{0.56, "G7"}, std::pair{0.66, "E7"}, std::pair{0.78, "C8"}})
        pluck(c, at, Wave::sine, hz(note), 0.3, 0.07, 0.1);
}

void draw_unsuccessful_level(synth::SoundCanvas& c) {
    // A gentle falling phrase; the last note is held and wavers a little.
    const char* fall[] = {"G4", "F#4", "F4"};
    for (int i = 0; i < 3; ++i) {
        c.add({.at = 0.32 * i, .length = 0.3, .wave = Wave::triangle, .pitch = hz(fall[i]), .gain = 0.45,
               .env = {.attack = 0.02, .decay = 0.25, .sustain = 0.5, .release = 0.06}});
    }
    c.add({.at = 0.96,
           .length = 0.8,
           .wave = Wave::triangle,
           .pitch = hz("E4"),
           .pitch_end = hz("E4") * 0.985,
           .gain = 0.45,
           .env = {.attack = 0.02, .decay = 0.4, .sustain = 0.4, .release = 0.3},
           .vibrato_rate = 5.0,
           .vibrato_depth = 0.012});
    c.add({.at = 0.96, .length = 0.8, .wave = Wave::sine, .pitch = hz("C3"), .gain = 0.35,
           .env = {.attack = 0.03, .decay = 0.5, .sustain = 0.3, .release = 0.3}});
}

void draw_game_over_panel(synth::SoundCanvas& c) {
    // The panel sweeps in with a rising whoosh and lands with a soft two-note sting.
    c.add({.at = 0.0,
           .length = 0.32,
           .wave = Wave::noise,
           .gain = 0.5,
           .env = {.attack = 0.22, .decay = 0.05, .release = 0.03},
           .filter = {.mode = FilterMode::bandpass, .cutoff = 400.0, .cutoff_end = 3200.0, .resonance = 1.4}});
    thump(c, 0.3, 160.0, 70.0, 0.22, 0.55);
    pluck(c, 0.32, Wave::triangle, hz("G4"), 0.35, 0.14, 0.35);
    pluck(c, 0.32, Wave::triangle, hz("C5"), 0.35, 0.14, 0.35);
}

}  // namespace sk::sounds
