// The radio's tune: four bars at 120 beats a minute over C, A minor, F and G, with bass,
// off-beat chords and a light drum kit. Drawn on a looping canvas, so the last bar's tails
// ring on into the first and the tune repeats without a seam.
#include <array>

#include "fx/sounds/recipes.h"
#include "fx/sounds/shapes.h"

namespace sk::sounds {

using synth::FilterMode;
using synth::hz;
using synth::Wave;

namespace {

// 60 / 120 makes a beat half a second, so an eighth is 0.25 s, a bar 2 s and the four bars 8 s.
// The looping canvas has to be that long for the end to meet the start.
constexpr double kBeat = 0.5;
constexpr double kEighth = kBeat / 2;
constexpr double kBar = 4 * kBeat;

struct Step {
    const char* note;
    int eighths;
};

// Each bar adds up to eight eighths; the last note leads back into the first.
constexpr std::array kMelody = {
    Step{"E5", 1}, Step{"G5", 1}, Step{"C6", 2}, Step{"B5", 1}, Step{"C6", 1}, Step{"G5", 2},
    Step{"A5", 1}, Step{"C6", 1}, Step{"E6", 2}, Step{"D6", 1}, Step{"C6", 1}, Step{"A5", 2},
    Step{"F5", 1}, Step{"A5", 1}, Step{"C6", 1}, Step{"A5", 1}, Step{"G5", 1}, Step{"A5", 1}, Step{"F5", 2},
    Step{"G5", 1}, Step{"B5", 1}, Step{"D6", 2}, Step{"C6", 1}, Step{"B5", 1}, Step{"G5", 1}, Step{"D5", 1},
};

struct Harmony {
    const char* root;
    const char* fifth;
    std::array<const char*, 3> chord;
};

constexpr std::array kBars = {
    Harmony{"C3", "G3", {"E4", "G4", "C5"}},
    Harmony{"A2", "E3", {"E4", "A4", "C5"}},
    Harmony{"F2", "C3", {"F4", "A4", "C5"}},
    Harmony{"G2", "D3", {"D4", "G4", "B4"}},
};

// Both layers share one envelope, so they swell and fade as a single note; the vibrato and the
// lowpass act on the square layer alone.
void melody_note(synth::SoundCanvas& c, double at, double length, double pitch) {
    const synth::Envelope env{.attack = 0.01, .decay = 0.15, .sustain = 0.55, .release = 0.04};
    c.add({.at = at, .length = length, .wave = Wave::soft_square, .pitch = pitch, .gain = 0.22, .env = env,
           .vibrato_rate = 5.5, .vibrato_depth = 0.005,
           .filter = {.mode = FilterMode::lowpass, .cutoff = 3000.0}});
    c.add({.at = at, .length = length, .wave = Wave::triangle, .pitch = pitch, .gain = 0.15, .env = env});
}

// The length is a fixed 0.42 s, a little under the 0.5 s beat, and does not follow kBeat if the
// tempo changes.
void bass_note(synth::SoundCanvas& c, double at, double pitch) {
    c.add({.at = at, .length = 0.42, .wave = Wave::triangle, .pitch = pitch, .gain = 0.45,
           .env = {.attack = 0.005, .decay = 0.2, .sustain = 0.4, .release = 0.04},
           .filter = {.mode = FilterMode::lowpass, .cutoff = 900.0}});
}

void drums(synth::SoundCanvas& c, double bar_start) {
    for (int beat = 0; beat < 4; ++beat) {
        const double at = bar_start + beat * kBeat;
        // Beats count from zero here, so the even ones are one and three, which get the kick, and
        // the odd ones are the backbeat.
        if (beat % 2 == 0) {
            thump(c, at, 140.0, 48.0, 0.16, 0.5);
        } else {
            burst(c, at, 0.12, {.mode = FilterMode::bandpass, .cutoff = 1800.0, .resonance = 0.8}, 0.25, 0.04);
            thump(c, at, 220.0, 160.0, 0.06, 0.15);
        }
        burst(c, at + kEighth, 0.03, {.mode = FilterMode::highpass, .cutoff = 7000.0}, 0.12, 0.01);
    }
}

}  // namespace

// The melody keeps its own running time while the harmony is placed by bar number, and nothing
// ties the two together but the note lengths. A bar of melody one eighth short would bring every
// later note in 0.25 s ahead of its chord.
void draw_radio(synth::SoundCanvas& c) {
    double at = 0.0;
    for (const Step& step : kMelody) {
        const double length = step.eighths * kEighth;
        melody_note(c, at, length, hz(step.note));
        at += length;
    }
    for (std::size_t bar = 0; bar < kBars.size(); ++bar) {
        const double start = static_cast<double>(bar) * kBar;
        const Harmony& h = kBars[bar];
        const double root = hz(h.root);
        // The third beat is the root an octave up, so the C bar walks C3, G3, C4, G3.
        const std::array<double, 4> bass = {root, hz(h.fifth), root * 2.0, hz(h.fifth)};
        for (int beat = 0; beat < 4; ++beat) {
            bass_note(c, start + beat * kBeat, bass[static_cast<std::size_t>(beat)]);
            for (const char* note : h.chord) {
                // The added eighth puts the chord halfway between bass notes: in the second bar
                // the first strum falls at 2.0 + 0.25 = 2.25 s.
                c.add({.at = start + beat * kBeat + kEighth, .length = 0.14, .wave = Wave::soft_square,
                       .pitch = hz(note), .gain = 0.08,
                       .env = {.attack = 0.004, .decay = 0.06, .release = 0.02},
                       .filter = {.mode = FilterMode::lowpass, .cutoff = 2200.0}});
            }
        }
        drums(c, start);
    }
}

}  // namespace sk::sounds
