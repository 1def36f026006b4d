// Coins paid, counted and collected, and the thief being caught.
#include "fx/sounds/recipes.h"
#include "fx/sounds/shapes.h"

namespace sk::sounds {

using synth::FilterMode;
using synth::hz;
using synth::Wave;

namespace {

// A small coin: bright, slightly inharmonic, quick to die away.
void clink(synth::SoundCanvas& c, double at, double base, double gain) {
    strike(c, at, base, {{1.0, 1.0, 0.09}, {1.47, 0.6, 0.07}, {2.09, 0.4, 0.05}, {2.56, 0.25, 0.035}}, gain);
    burst(c, at, 0.004, {.mode = FilterMode::highpass, .cutoff = 6000.0}, gain * 0.5, 0.0015);
}

// A bright square blip with soft edges, the sound of a coin counted into a purse.
void blip(synth::SoundCanvas& c, double at, double pitch, double length, double gain) {
    c.add({.at = at,
           .length = length,
           .wave = Wave::soft_square,
           .pitch = pitch,
           .gain = gain,
           .env = {.attack = 0.003, .decay = length / 2.5, .sustain = 0.15, .release = 0.02},
           .filter = {.mode = FilterMode::lowpass, .cutoff = 5000.0}});
}

}  // namespace

void draw_customer_pay_coin(synth::SoundCanvas& c) {
    // A few coins dropped on the counter, bouncing to rest.
    clink(c, 0.0, 2200.0, 0.55);
    clink(c, 0.07, 2480.0, 0.4);
    clink(c, 0.125, 2330.0, 0.3);
    clink(c, 0.165, 2480.0, 0.15);
}

void draw_coin_add(synth::SoundCanvas& c) {
    blip(c, 0.0, hz("B5"), 0.06, 0.45);
    blip(c, 0.06, hz("E6"), 0.26, 0.45);
}

void draw_coin_click(synth::SoundCanvas& c) {
    clink(c, 0.0, 3100.0, 0.55);
    // A sparkle on top: the pile is picked up.
    pluck(c, 0.035, Wave::sine, hz("E7"), 0.18, 0.05, 0.18);
}

void draw_caught(synth::SoundCanvas& c) {
    // The cuffs snap shut, then a short triumphant "ta-da".
    strike(c, 0.0, 1650.0, {{1.0, 1.0, 0.03}, {2.3, 0.6, 0.02}, {3.7, 0.3, 0.015}}, 0.45);
    burst(c, 0.0, 0.01, {.mode = FilterMode::highpass, .cutoff = 3000.0}, 0.5, 0.003);
    strike(c, 0.035, 1700.0, {{1.0, 1.0, 0.025}, {2.3, 0.5, 0.02}}, 0.3);
    blip(c, 0.1, hz("G5"), 0.1, 0.4);
    blip(c, 0.2, hz("C6"), 0.36, 0.45);
    pluck(c, 0.2, Wave::triangle, hz("E5"), 0.36, 0.15, 0.25);
}

}  // namespace sk::sounds
