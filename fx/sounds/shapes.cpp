/*
 * Turns a few numbers from a recipe into notes on the caller's canvas, with every time in seconds.
 * Nothing is kept between calls and the notes add up in the mix. Noise notes leave their seed at 0
 * and take the canvas's next one, so reordering bursts changes the samples.
 */
#include "fx/sounds/shapes.h"

#include <algorithm>

namespace sk::sounds {

using synth::Envelope;
using synth::Filter;
using synth::FilterMode;
using synth::Note;
using synth::Wave;

// Each partial gets six time constants, by which it has fallen to about 0.25% (e^-6): a decay of
// 0.25 s gives 1.51 s. The cap at 3 s cuts decays of roughly 0.5 s and up, and the release hides
// the cut.
void strike(synth::SoundCanvas& c, double at, double base_hz, std::initializer_list<Partial> partials, double gain) {
    for (const Partial& p : partials) {
        c.add({.at = at,
               .length = std::min(6.0 * p.decay + 0.01, 3.0),
               .wave = Wave::sine,
               .pitch = base_hz * p.ratio,
               .gain = gain * p.level,
               .env = {.attack = 0.0015, .decay = p.decay, .sustain = 0.0, .release = 0.005}});
    }
}

// The release is held to a third of the length, so a 6 ms tick fades over 2 ms; a release longer
// than the note would weaken its very start.
void burst(synth::SoundCanvas& c, double at, double length, Filter filter, double gain, double decay) {
    c.add({.at = at,
           .length = length,
           .wave = Wave::noise,
           .gain = gain,
           .env = {.attack = 0.001, .decay = decay, .sustain = 0.0, .release = std::min(0.004, length / 3)},
           .filter = filter});
}

void bubble(synth::SoundCanvas& c, double at, double from_hz, double length, double gain) {
    c.add({.at = at,
           .length = length,
           .wave = Wave::sine,
           .pitch = from_hz,
           .pitch_end = from_hz * 1.9,
           .gain = gain,
           .env = {.attack = 0.004, .decay = length / 3, .sustain = 0.0, .release = 0.004}});
}

// Unlike the other shapes, this one holds at 35% after the decay, so the release has to bring it
// to silence.
void voice(synth::SoundCanvas& c, double at, double length, double from_hz, double to_hz, Filter mouth, double gain) {
    c.add({.at = at,
           .length = length,
           .wave = Wave::buzz,
           .pitch = from_hz,
           .pitch_end = to_hz,
           .gain = gain,
           .env = {.attack = 0.015, .decay = length / 2, .sustain = 0.35, .release = std::min(0.05, length / 3)},
           .vibrato_rate = 7.0,
           .vibrato_depth = 0.012,
           .filter = mouth});
}

void pluck(synth::SoundCanvas& c, double at, Wave wave, double pitch, double length, double decay, double gain) {
    c.add({.at = at,
           .length = length,
           .wave = wave,
           .pitch = pitch,
           .gain = gain,
           .env = {.attack = 0.004, .decay = decay, .sustain = 0.0, .release = std::min(0.03, length / 4)},
           .filter = {.mode = FilterMode::lowpass, .cutoff = 4500.0}});
}

// The glide is exponential, so 160 to 40 Hz passes 80 Hz halfway. A to_hz of 0 means no glide.
void thump(synth::SoundCanvas& c, double at, double from_hz, double to_hz, double length, double gain) {
    c.add({.at = at,
           .length = length,
           .wave = Wave::sine,
           .pitch = from_hz,
           .pitch_end = to_hz,
           .gain = gain,
           .env = {.attack = 0.002, .decay = length / 4, .sustain = 0.0, .release = 0.01}});
}

}  // namespace sk::sounds
