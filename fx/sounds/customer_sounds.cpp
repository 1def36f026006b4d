// Customers arriving, eating, drinking and grumbling.
#include <utility>

#include "fx/sounds/recipes.h"
#include "fx/sounds/shapes.h"

namespace sk::sounds {

using synth::Dice;
using synth::FilterMode;
using synth::hz;
using synth::Wave;

namespace {

// One crunchy bite: a band of noise that closes as the jaw shuts, over a soft chomp.
void bite(synth::SoundCanvas& c, double at, double brightness, double gain) {
    c.add({.at = at,
           .length = 0.1,
           .wave = Wave::noise,
           .gain = gain,
           .env = {.attack = 0.004, .decay = 0.03, .release = 0.01},
           .filter = {.mode = FilterMode::bandpass, .cutoff = brightness, .cutoff_end = brightness * 0.55, .resonance = 1.1}});
    thump(c, at, 150.0, 85.0, 0.05, gain * 0.6);
}

// A swallow: a rounded tone that drops, like liquid going down.
void gulp(synth::SoundCanvas& c, double at, double pitch, double gain) {
    c.add({.at = at,
           .length = 0.09,
           .wave = Wave::sine,
           .pitch = pitch,
           .pitch_end = pitch * 0.62,
           .gain = gain,
           .env = {.attack = 0.01, .decay = 0.035, .release = 0.01}});
    burst(c, at + 0.02, 0.05, {.mode = FilterMode::lowpass, .cutoff = 900.0}, gain * 0.3, 0.02);
}

}  // namespace

void draw_customer_eat(synth::SoundCanvas& c) {
    bite(c, 0.0, 1300.0, 0.6);
    bite(c, 0.16, 1150.0, 0.5);
    bite(c, 0.32, 1250.0, 0.42);
}

void draw_eat_random(synth::SoundCanvas& c) {
    // "Nom nom": closed-mouth hums with a little crunch under each.
    const synth::Filter mouth{.mode = FilterMode::lowpass, .cutoff = 900.0, .resonance = 1.3};
    voice(c, 0.0, 0.15, 185.0, 160.0, mouth, 0.5);
    voice(c, 0.21, 0.17, 175.0, 145.0, mouth, 0.45);
    burst(c, 0.02, 0.05, {.mode = FilterMode::lowpass, .cutoff = 2200.0}, 0.25, 0.015);
    burst(c, 0.23, 0.05, {.mode = FilterMode::lowpass, .cutoff = 2000.0}, 0.2, 0.015);
}

void draw_drink(synth::SoundCanvas& c) {
    // The cap pops, the drink pours (its ringing rises as the glass fills), three swallows.
    burst(c, 0.0, 0.008, {.mode = FilterMode::bandpass, .cutoff = 1500.0, .resonance = 1.5}, 0.6, 0.003);
    thump(c, 0.0, 900.0, 300.0, 0.025, 0.4);
    c.add({.at = 0.03,
           .length = 0.15,
           .wave = Wave::noise,
           .gain = 0.45,
           .env = {.attack = 0.02, .decay = 0.1, .sustain = 0.6, .release = 0.04},
           .tremolo_rate = 18.0,
           .tremolo_depth = 0.6,
           .filter = {.mode = FilterMode::bandpass, .cutoff = 550.0, .cutoff_end = 1400.0, .resonance = 4.0}});
    gulp(c, 0.2, 430.0, 0.5);
    gulp(c, 0.42, 400.0, 0.45);
    gulp(c, 0.62, 380.0, 0.4);
}

void draw_drink2(synth::SoundCanvas& c) {
    Dice dice(71);
    // Fizz rising from the glass, one long swallow, and a contented "aah".
    c.add({.at = 0.0,
           .length = 0.35,
           .wave = Wave::noise,
           .gain = 0.25,
           .env = {.attack = 0.01, .decay = 0.12, .release = 0.05},
           .filter = {.mode = FilterMode::highpass, .cutoff = 4500.0}});
    for (int i = 0; i < 10; ++i) bubble(c, dice.uniform(0.0, 0.3), dice.uniform(1500.0, 2600.0), 0.012, 0.12);
    gulp(c, 0.14, 410.0, 0.5);
    voice(c, 0.36, 0.45, 235.0, 195.0, {.mode = FilterMode::bandpass, .cutoff = 850.0, .resonance = 1.8}, 0.6);
}

void draw_grunt(synth::SoundCanvas& c) {
    voice(c, 0.0, 0.3, 125.0, 92.0, {.mode = FilterMode::lowpass, .cutoff = 700.0, .resonance = 1.6}, 0.7);
    burst(c, 0.0, 0.08, {.mode = FilterMode::lowpass, .cutoff = 500.0}, 0.12, 0.04);
}

void draw_come_random(synth::SoundCanvas& c) {
    // A two-tone shop door chime: high, then a major third lower.
    for (const auto& [at, note] : {std::pair{0.0, "E6"}, std::pair{0.22, "C6"}}) {
        pluck(c, at, Wave::sine, hz(note), 0.45, 0.16, 0.5);
        pluck(c, at, Wave::sine, hz(note) * 3.0, 0.2, 0.05, 0.08);
    }
}

void draw_angry(synth::SoundCanvas& c) {
    // "Hmph!": a falling, growled voice.
    c.add({.at = 0.0,
           .length = 0.42,
           .wave = Wave::buzz,
           .pitch = 210.0,
           .pitch_end = 135.0,
           .gain = 0.6,
           .env = {.attack = 0.012, .decay = 0.18, .sustain = 0.35, .release = 0.06},
           .vibrato_rate = 32.0,
           .vibrato_depth = 0.045,
           .filter = {.mode = FilterMode::lowpass, .cutoff = 1300.0, .resonance = 2.0}});
    burst(c, 0.0, 0.05, {.mode = FilterMode::lowpass, .cutoff = 1200.0}, 0.2, 0.02);
}

void draw_happy(synth::SoundCanvas& c) {
    // A quick two-step chirp upward.
    c.add({.at = 0.0, .length = 0.12, .wave = Wave::triangle, .pitch = 700.0, .pitch_end = 1050.0, .gain = 0.5,
           .env = {.attack = 0.005, .decay = 0.08, .sustain = 0.5, .release = 0.02}});
    c.add({.at = 0.12, .length = 0.2, .wave = Wave::triangle, .pitch = 1050.0, .pitch_end = 1400.0, .gain = 0.5,
           .env = {.attack = 0.005, .decay = 0.07, .sustain = 0.2, .release = 0.04}});
}

}  // namespace sk::sounds
