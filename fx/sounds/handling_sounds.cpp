// Glass, china and the bin: things set down, refilled or thrown away.
#include "fx/sounds/recipes.h"
#include "fx/sounds/shapes.h"

namespace sk::sounds {

using synth::FilterMode;
using synth::Wave;

void draw_bottle_click(synth::SoundCanvas& c) {
    // Glass partials sit far apart, which is what makes it sound like glass.
    strike(c, 0.0, 2637.0, {{1.0, 1.0, 0.11}, {2.32, 0.5, 0.07}, {4.25, 0.25, 0.035}}, 0.5);
    burst(c, 0.0, 0.006, {.mode = FilterMode::highpass, .cutoff = 5000.0}, 0.3, 0.002);
    // The bottle settles against its neighbour.
    strike(c, 0.055, 2900.0, {{1.0, 1.0, 0.07}, {2.41, 0.4, 0.04}}, 0.22);
}

void draw_plate_click(synth::SoundCanvas& c) {
    strike(c, 0.0, 1850.0, {{1.0, 1.0, 0.06}, {2.6, 0.6, 0.045}, {4.4, 0.35, 0.03}}, 0.5);
    burst(c, 0.0, 0.012, {.mode = FilterMode::bandpass, .cutoff = 3000.0, .resonance = 1.2}, 0.5, 0.004);
    // A softer second contact as the plate rocks flat.
    strike(c, 0.045, 1900.0, {{1.0, 1.0, 0.04}, {2.6, 0.5, 0.03}}, 0.18);
}

void draw_bowl_click(synth::SoundCanvas& c) {
    // Lower and rounder than a plate, and it rings longer.
    strike(c, 0.0, 1100.0, {{1.0, 1.0, 0.16}, {2.73, 0.55, 0.09}, {5.1, 0.25, 0.045}}, 0.5);
    burst(c, 0.0, 0.01, {.mode = FilterMode::bandpass, .cutoff = 2200.0, .resonance = 1.0}, 0.4, 0.004);
}

void draw_dustbin(synth::SoundCanvas& c) {
    thump(c, 0.0, 120.0, 52.0, 0.28, 0.8);
    burst(c, 0.0, 0.12, {.mode = FilterMode::lowpass, .cutoff = 650.0}, 0.7, 0.035);
    // The tin lid clanks, then rattles once.
    strike(c, 0.008, 410.0, {{1.0, 1.0, 0.12}, {1.58, 0.6, 0.09}, {2.37, 0.45, 0.06}, {3.9, 0.2, 0.03}}, 0.3);
    strike(c, 0.1, 520.0, {{1.0, 1.0, 0.05}, {1.7, 0.5, 0.04}}, 0.14);
    c.add({.at = 0.0,
           .length = 0.04,
           .wave = Wave::noise,
           .gain = 0.25,
           .env = {.attack = 0.001, .decay = 0.01},
           .filter = {.mode = FilterMode::bandpass, .cutoff = 1800.0, .resonance = 1.5}});
}

}  // namespace sk::sounds
