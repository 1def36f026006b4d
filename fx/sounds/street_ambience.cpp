// The street around a stand: traffic rumbling far off, a murmur of people with a voice now and
// then, a car going by, a bicycle bell and a few birds. Everything is distant and soft, so it
// fills the quiet between the stand's own sounds without drawing the ear.
#include "fx/sounds/shapes.h"
#include "fx/sounds/tunes.h"

namespace sk::sounds {

using synth::Dice;
using synth::FilterMode;
using synth::Wave;

namespace {

void passing_car(synth::SoundCanvas& c, double at, double length) {
    // Swells and fades as it passes; its pitch drops a little as it goes.
    c.add({.at = at, .length = length, .wave = Wave::noise, .gain = 0.35,
           .env = {.attack = length * 0.45, .decay = length * 0.2, .release = length * 0.3},
           .filter = {.mode = FilterMode::lowpass, .cutoff = 700.0, .cutoff_end = 300.0, .resonance = 0.9}});
    c.add({.at = at, .length = length, .wave = Wave::buzz, .pitch = 62.0, .pitch_end = 52.0, .gain = 0.05,
           .env = {.attack = length * 0.45, .decay = length * 0.2, .release = length * 0.3},
           .filter = {.mode = FilterMode::lowpass, .cutoff = 240.0}});
}

void bicycle_bell(synth::SoundCanvas& c, double at) {
    for (const double ring : {0.0, 0.16})
        strike(c, at + ring, 2350.0, {{1.0, 1.0, 0.25}, {2.3, 0.4, 0.1}}, 0.05);
}

void chirp(synth::SoundCanvas& c, double at, double from_hz) {
    for (int i = 0; i < 2; ++i)
        c.add({.at = at + 0.09 * i, .length = 0.06, .wave = Wave::sine, .pitch = from_hz,
               .pitch_end = from_hz * 1.35, .gain = 0.025,
               .env = {.attack = 0.008, .decay = 0.03, .release = 0.015}});
}

}  // namespace

void draw_street_ambience(synth::SoundCanvas& c) {
    c.add_bed({.wave = Wave::noise, .gain = 0.5, .filter = {.mode = FilterMode::lowpass, .cutoff = 220.0}});
    c.add_bed({.wave = Wave::noise, .gain = 0.1, .tremolo_rate = 1.0 / c.seconds() * 5.0, .tremolo_depth = 0.4,
               .filter = {.mode = FilterMode::bandpass, .cutoff = 650.0, .resonance = 0.8}});
    Dice dice(41);
    for (int i = 0; i < 9; ++i) {
        const double at = dice.uniform(0.0, c.seconds());
        const double pitch = dice.uniform(140.0, 260.0);
        voice(c, at, dice.uniform(0.25, 0.6), pitch, pitch * dice.uniform(0.85, 1.15),
              {.mode = FilterMode::bandpass, .cutoff = dice.uniform(650.0, 1100.0), .resonance = 1.2},
              dice.uniform(0.015, 0.03));
    }
    passing_car(c, 2.5, 3.5);
    bicycle_bell(c, 8.2);
    chirp(c, 1.1, 3100.0);
    chirp(c, 6.4, 3400.0);
    chirp(c, 10.3, 2900.0);
}

}  // namespace sk::sounds
