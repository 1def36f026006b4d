// The players of a score. Every part is quiet and soft-edged: the tunes sit under the sounds of
// the stand, so nothing here may click, buzz or stab.
#include "fx/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fx/sounds/shapes.h"

namespace sk::sounds {

using synth::FilterMode;
using synth::hz;
using synth::Wave;

namespace {

// Beat, eighth and bar are in seconds, but swing is a fraction of an eighth. Only odd eighths are
// delayed, so the beats stay on a straight grid: at 120 beats a minute with a swing of 0.3, at(1)
// is 0.25 + 0.075 = 0.325 s and at(2) is still 0.5 s.
struct Timing {
    double beat;
    double eighth;
    double bar;
    double swing;

    // Seconds from the start of the tune to the eighth `n` (counted from zero).
    double at(int n) const { return n * eighth + (n % 2 == 1 ? swing * eighth : 0.0); }
};

// The tempo is a divisor, so it must be above zero. Four beats to the bar is fixed here, in step
// with kEighthsPerBar.
Timing timing_of(const Score& s) {
    const double beat = 60.0 / s.bpm;
    return {beat, beat / 2, 4 * beat, s.swing};
}

// Equal temperament: 12 steps double the pitch, and -1 step multiplies it by about 0.944.
double semitones(double pitch, double steps) { return pitch * std::pow(2.0, steps / 12.0); }

// --- the lead --------------------------------------------------------------------------------

void lead_note(synth::SoundCanvas& c, Lead lead, double at, double length, double eighth, double pitch) {
    // The length arrives with swing already in it, so a written eighth may last more or less than
    // the plain `eighth` passed alongside, which serves only as the yardstick for long notes.
    switch (lead) {
        case Lead::square: {
            const synth::Envelope env{.attack = 0.012, .decay = 0.18, .sustain = 0.5, .release = 0.05};
            c.add({.at = at, .length = length, .wave = Wave::soft_square, .pitch = pitch, .gain = 0.18, .env = env,
                   .vibrato_rate = 5.5, .vibrato_depth = 0.004,
                   .filter = {.mode = FilterMode::lowpass, .cutoff = 2600.0}});
            c.add({.at = at, .length = length, .wave = Wave::triangle, .pitch = pitch, .gain = 0.14, .env = env});
            break;
        }
        // A note rolls from two eighths up. The 1e-9 absorbs rounding in the subtraction that
        // produced the length; without it a plain quarter could fall just short and lose its
        // tremolo.
        case Lead::pluck: {
            // A zither string: a bright pluck and its octave; held notes roll.
            const bool rolls = length >= 2 * eighth - 1e-9;
            c.add({.at = at, .length = length, .wave = Wave::triangle, .pitch = pitch, .gain = 0.3,
                   .env = {.attack = 0.003, .decay = rolls ? 0.5 : 0.22, .sustain = rolls ? 0.25 : 0.0,
                           .release = 0.04},
                   .tremolo_rate = rolls ? 11.0 : 0.0, .tremolo_depth = rolls ? 0.55 : 0.0,
                   .filter = {.mode = FilterMode::lowpass, .cutoff = 3800.0}});
            pluck(c, at, Wave::sine, pitch * 2.0, std::min(length, 0.3), 0.08, 0.08);
            break;
        }
        case Lead::mandolin: {
            // Paired strings slightly apart; notes of a quarter or more are picked in sixteenths.
            const double pick = eighth / 2;
            // Rounding is needed because swing can leave a length that is no whole number of
            // sixteenths. With an eighth of 0.25 s, a quarter of 0.5 s gives 4 picks, while three
            // eighths stretched to 0.825 s give 6.6, rounded to 7.
            const int picks = length >= 2 * eighth - 1e-9 ? static_cast<int>(std::lround(length / pick)) : 1;
            // Dividing the real length by the rounded count spaces the picks evenly over the whole
            // note, so the last one neither stops early nor starts late.
            const double each = length / picks;
            for (int i = 0; i < picks; ++i) {
                const double gain = i == 0 ? 0.2 : 0.14;
                // The extra 0.05 s lets each pick overlap the next one, and the first is louder to
                // mark where the note begins.
                pluck(c, at + i * each, Wave::soft_square, pitch, each + 0.05, 0.09, gain);
                pluck(c, at + i * each, Wave::triangle, pitch * 1.003, each + 0.05, 0.12, gain * 0.8);
            }
            break;
        }
        case Lead::whistle: {
            c.add({.at = at, .length = length, .wave = Wave::sine, .pitch = pitch, .gain = 0.26,
                   .env = {.attack = 0.03, .decay = 0.25, .sustain = 0.7, .release = 0.05},
                   .vibrato_rate = 5.0, .vibrato_depth = 0.006});
            c.add({.at = at, .length = length, .wave = Wave::sine, .pitch = pitch * 2.0, .gain = 0.03,
                   .env = {.attack = 0.03, .decay = 0.2, .sustain = 0.5, .release = 0.05}});
            // The breath is noise centred on the octave above the note and held to 0.12 s at most,
            // so it colours the start of a long note and not its whole length.
            c.add({.at = at, .length = std::min(length, 0.12), .wave = Wave::noise, .gain = 0.05,
                   .env = {.attack = 0.01, .decay = 0.05, .release = 0.03},
                   .filter = {.mode = FilterMode::bandpass, .cutoff = pitch * 2.0, .resonance = 1.5}});
            break;
        }
    }
}

// Lengths are taken between two swung positions, so each note ends exactly where the next begins.
// A rest moves the position on but is never passed to hz, since its note is null.
void play_melody(synth::SoundCanvas& c, const Score& s, const Timing& t) {
    int eighth = 0;
    for (const Step& step : s.melody) {
        const double at = t.at(eighth);
        const double end = t.at(eighth + step.eighths);
        if (step.note != nullptr) lead_note(c, s.lead, at, end - at, t.eighth, hz(step.note));
        eighth += step.eighths;
    }
}

// --- the bass ----------------------------------------------------------------------------------

void bass_note(synth::SoundCanvas& c, double at, double length, double pitch, double gain) {
    c.add({.at = at, .length = length, .wave = Wave::triangle, .pitch = pitch, .gain = gain,
           .env = {.attack = 0.006, .decay = 0.22, .sustain = 0.35, .release = 0.05},
           .filter = {.mode = FilterMode::lowpass, .cutoff = 800.0}});
}

// The tone runs 0.05 s past its beat, the same as its release time, so it overlaps the start of
// the next one.
void drone_beat(synth::SoundCanvas& c, double at, double length, double pitch) {
    // A reed drone: a buzzing tone whose mouth opens and closes once a beat.
    c.add({.at = at, .length = length + 0.05, .wave = Wave::buzz, .pitch = pitch, .gain = 0.2,
           .env = {.attack = 0.04, .decay = 0.3, .sustain = 0.7, .release = 0.05},
           .filter = {.mode = FilterMode::lowpass, .cutoff = 260.0, .cutoff_end = 900.0, .resonance = 2.2}});
}

void play_bass(synth::SoundCanvas& c, const Score& s, const Timing& t) {
    for (std::size_t b = 0; b < s.bars.size(); ++b) {
        const Bar& bar = s.bars[b];
        // The last bar looks ahead to the first, which keeps the walking bass leading correctly
        // across the loop. In a score of one bar, the next bar is itself.
        const Bar& next = s.bars[(b + 1) % s.bars.size()];
        const double start = static_cast<double>(b) * t.bar;
        const double root = hz(bar.root);
        const double fifth = hz(bar.fifth);
        switch (s.bass) {
            case BassLine::root_fifth:
                for (int beat = 0; beat < 4; ++beat)
                    bass_note(c, start + beat * t.beat, 0.8 * t.beat, beat % 2 == 0 ? root : fifth, 0.4);
                break;
            case BassLine::walking: {
                // The fourth note lies a semitone below the next bar's root: from a C3 bar into an
                // A2 bar the line is C3, G3, C4, then the G sharp just under A2.
                const double walk[] = {root, fifth, root * 2.0, semitones(hz(next.root), -1.0)};
                for (int beat = 0; beat < 4; ++beat)
                    bass_note(c, start + beat * t.beat, 0.85 * t.beat, walk[beat], 0.4);
                break;
            }
            case BassLine::oompah:
                // Beats two and four are left empty, which is where the bellows backing places its
                // chords.
                bass_note(c, start, 0.7 * t.beat, root, 0.45);
                bass_note(c, start + 2 * t.beat, 0.7 * t.beat, fifth, 0.45);
                break;
            case BassLine::drone:
                for (int beat = 0; beat < 4; ++beat) drone_beat(c, start + beat * t.beat, t.beat, root);
                break;
        }
    }
}

// --- the backing -------------------------------------------------------------------------------

void play_backing(synth::SoundCanvas& c, const Score& s, const Timing& t) {
    for (std::size_t b = 0; b < s.bars.size(); ++b) {
        const Bar& bar = s.bars[b];
        // Positions are counted in eighths from the start of the tune, so the third bar begins at
        // 16. An even offset lands on a beat and an odd one on a swung off-beat.
        const int first = static_cast<int>(b) * kEighthsPerBar;
        switch (s.backing) {
            case Backing::offbeat:
                for (int beat = 0; beat < 4; ++beat)
                    for (const char* note : bar.chord)
                        c.add({.at = t.at(first + 2 * beat + 1), .length = 0.13, .wave = Wave::soft_square,
                               .pitch = hz(note), .gain = 0.06,
                               .env = {.attack = 0.005, .decay = 0.06, .release = 0.02},
                               .filter = {.mode = FilterMode::lowpass, .cutoff = 2000.0}});
                break;
            case Backing::arpeggio: {
                // Indices into the three chord notes, up and back down. The pattern is four
                // eighths long and so plays twice a bar.
                constexpr std::size_t kRipple[] = {0, 1, 2, 1};
                for (int e = 0; e < kEighthsPerBar; ++e)
                    pluck(c, t.at(first + e), Wave::triangle, hz(bar.chord[kRipple[e % 4]]), 0.35, 0.12, 0.1);
                break;
            }
            case Backing::bellows:
                // Counted from zero, so these are beats two and four.
                for (const int beat : {1, 3}) {
                    for (const char* note : bar.chord) {
                        c.add({.at = t.at(first + 2 * beat), .length = 0.8 * t.beat, .wave = Wave::soft_square,
                               .pitch = hz(note), .gain = 0.05,
                               .env = {.attack = 0.02, .decay = 0.2, .sustain = 0.6, .release = 0.05},
                               .tremolo_rate = 6.0, .tremolo_depth = 0.2,
                               .filter = {.mode = FilterMode::lowpass, .cutoff = 1800.0}});
                        // A second, quieter reed tuned 0.4 percent sharp beats slowly against the
                        // first and has no tremolo of its own.
                        c.add({.at = t.at(first + 2 * beat), .length = 0.8 * t.beat, .wave = Wave::soft_square,
                               .pitch = hz(note) * 1.004, .gain = 0.035,
                               .env = {.attack = 0.02, .decay = 0.2, .sustain = 0.6, .release = 0.05},
                               .filter = {.mode = FilterMode::lowpass, .cutoff = 1800.0}});
                    }
                }
                break;
        }
    }
}

// --- the kit -----------------------------------------------------------------------------------

void shaker(synth::SoundCanvas& c, double at, double gain) {
    burst(c, at, 0.04, {.mode = FilterMode::highpass, .cutoff = 6500.0}, gain, 0.015);
}

// The knock is noise around the octave above the pitch, with a short sine at the pitch itself for
// body: a block at 820 has its noise centred on 1640.
void wood(synth::SoundCanvas& c, double at, double pitch, double gain) {
    burst(c, at, 0.03, {.mode = FilterMode::bandpass, .cutoff = pitch * 2.0, .resonance = 5.0}, gain, 0.01);
    pluck(c, at, Wave::sine, pitch, 0.06, 0.015, gain * 0.6);
}

void play_kit(synth::SoundCanvas& c, const Score& s, const Timing& t) {
    for (std::size_t b = 0; b < s.bars.size(); ++b) {
        const int first = static_cast<int>(b) * kEighthsPerBar;
        for (int beat = 0; beat < 4; ++beat) {
            // On-beats are even eighths and never move, while off-beats take the score's swing, so
            // the kit stays with the melody and backing.
            const double on = t.at(first + 2 * beat);
            const double off = t.at(first + 2 * beat + 1);
            switch (s.kit) {
                case Kit::soft:
                    if (beat == 0) thump(c, on, 110.0, 50.0, 0.16, 0.3);
                    shaker(c, on, 0.05);
                    shaker(c, off, 0.035);
                    break;
                case Kit::brushes:
                    if (beat % 2 == 0) thump(c, on, 130.0, 48.0, 0.15, 0.35);
                    burst(c, on, 0.14, {.mode = FilterMode::bandpass, .cutoff = 3000.0, .resonance = 0.6},
                          beat % 2 == 1 ? 0.09 : 0.05, 0.06);
                    shaker(c, off, 0.04);
                    break;
                case Kit::woodblock:
                    // Low and high blocks alternate, with only the first beat accented. The extra
                    // tap after beat four leads into the next bar.
                    wood(c, on, beat % 2 == 0 ? 820.0 : 1100.0, beat == 0 ? 0.2 : 0.13);
                    if (beat == 3) wood(c, off, 1100.0, 0.09);
                    break;
                case Kit::tambourine:
                    if (beat % 2 == 0) thump(c, on, 120.0, 55.0, 0.12, 0.25);
                    c.add({.at = on, .length = beat % 2 == 1 ? 0.16 : 0.05, .wave = Wave::noise,
                           .gain = beat % 2 == 1 ? 0.1 : 0.045,
                           .env = {.attack = 0.002, .decay = 0.05, .release = 0.02},
                           .tremolo_rate = 28.0, .tremolo_depth = 0.6,
                           .filter = {.mode = FilterMode::highpass, .cutoff = 7000.0}});
                    shaker(c, off, 0.03);
                    break;
                case Kit::clapsticks:
                    wood(c, on, 1500.0, 0.13);
                    if (beat == 3) wood(c, off, 1500.0, 0.1);
                    break;
            }
        }
        // The test on the bar number makes the gong sound once a pass, not once a bar.
        if (s.kit == Kit::woodblock && b == 0) {
            // A small gong opens the tune and rings into the bar.
            strike(c, 0.0, 180.0, {{1.0, 1.0, 1.2}, {1.48, 0.5, 0.8}, {2.1, 0.3, 0.5}}, 0.08);
        }
    }
}

}  // namespace

// Rests count too. To match its chords a melody needs eight times as many eighths as there are
// bars, so four bars need 32.
int melody_eighths(const Score& score) {
    int total = 0;
    for (const Step& step : score.melody) total += step.eighths;
    return total;
}

// Four beats a bar at 60 / bpm seconds each: 8 bars at 96 beats a minute last 20 s. Swing plays no
// part, because every bar begins on an even eighth.
double score_seconds(const Score& score) {
    return static_cast<double>(score.bars.size()) * 4.0 * 60.0 / score.bpm;
}

// All four players share one Timing, so a change of tempo or swing reaches them together. The
// canvas must be made from this same score's length, or the loop point will not fall on the bar
// line.
void play_score(synth::SoundCanvas& c, const Score& score) {
    const Timing t = timing_of(score);
    play_melody(c, score, t);
    play_bass(c, score, t);
    play_backing(c, score, t);
    play_kit(c, score, t);
}

}  // namespace sk::sounds
