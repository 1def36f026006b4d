// Buttons and small interface touches.
#include "fx/sounds/recipes.h"
#include "fx/sounds/shapes.h"

namespace sk::sounds {

using synth::FilterMode;
using synth::hz;
using synth::Wave;

void draw_bttn_click(synth::SoundCanvas& c) {
    // A crisp tick: something clicks into place.
    c.add({.at = 0.0, .length = 0.035, .wave = Wave::triangle, .pitch = 2200.0, .pitch_end = 1400.0, .gain = 0.6,
           .env = {.attack = 0.001, .decay = 0.008, .release = 0.004}});
    burst(c, 0.0, 0.003, {.mode = FilterMode::highpass, .cutoff = 3000.0}, 0.4, 0.001);
}

void draw_button(synth::SoundCanvas& c) {
    // Softer and rounder than the kitchen tick: a menu press.
    c.add({.at = 0.0, .length = 0.05, .wave = Wave::sine, .pitch = 1000.0, .pitch_end = 650.0, .gain = 0.6,
           .env = {.attack = 0.001, .decay = 0.012, .release = 0.006}});
    c.add({.at = 0.0, .length = 0.02, .wave = Wave::triangle, .pitch = 2000.0, .gain = 0.15,
           .env = {.attack = 0.001, .decay = 0.005, .release = 0.003}});
}

void draw_pop(synth::SoundCanvas& c) {
    c.add({.at = 0.0, .length = 0.08, .wave = Wave::sine, .pitch = 350.0, .pitch_end = 1100.0, .gain = 0.6,
           .env = {.attack = 0.002, .decay = 0.03, .release = 0.01}});
    burst(c, 0.0, 0.004, {.mode = FilterMode::bandpass, .cutoff = 2000.0}, 0.3, 0.0015);
}

void draw_notes(synth::SoundCanvas& c) {
    // A twinkle of rising notes, shown with floating music notes.
    const char* run[] = {"C6", "E6", "G6", "B6", "D7"};
    for (int i = 0; i < 5; ++i) {
        pluck(c, 0.06 * i, Wave::sine, hz(run[i]), 0.28, 0.07, 0.35);
        pluck(c, 0.06 * i, Wave::triangle, hz(run[i]) * 0.5, 0.2, 0.05, 0.1);
    }
}

}  // namespace sk::sounds
