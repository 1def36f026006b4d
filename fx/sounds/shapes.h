#pragma once
// Building blocks that several sounds share: struck bodies, bursts, bubbles, voices, plucks.
#include <initializer_list>

#include "fx/sounds/synth.h"

namespace sk::sounds {

// One mode of a struck body: its frequency as a multiple of the base, level and ring time.
struct Partial {
    double ratio;
    double level;
    double decay;  // seconds (time constant)
};

// A struck piece of metal, glass or china: inharmonic partials that ring and fade.
void strike(synth::SoundCanvas& c, double at, double base_hz, std::initializer_list<Partial> partials, double gain);

// A short filtered noise burst: taps, ticks, bites, thumps and crackles.
void burst(synth::SoundCanvas& c, double at, double length, synth::Filter filter, double gain, double decay);

// A bubble: a sine that glides upward as it bursts.
void bubble(synth::SoundCanvas& c, double at, double from_hz, double length, double gain);

// A voiced sound ("mm", "hmph", "aah"): a harmonic stack through a mouth-like filter.
void voice(synth::SoundCanvas& c, double at, double length, double from_hz, double to_hz, synth::Filter mouth,
           double gain);

// A plucked or struck musical note with a natural fall.
void pluck(synth::SoundCanvas& c, double at, synth::Wave wave, double pitch, double length, double decay,
           double gain);

// A low thump: a sine whose pitch drops fast, for kicks, bin hits and panels landing.
void thump(synth::SoundCanvas& c, double at, double from_hz, double to_hz, double length, double gain);

}  // namespace sk::sounds
