#pragma once
// A looping background tune written as a score: a melody in eighths over one chord a bar, and
// the players that perform it (a lead, a bass line, a backing and a light kit). Each stand's tune
// is a score plus its choice of players, so a new tune is a page of notes, not a new synthesiser.
#include <array>
#include <span>

#include "fx/sounds/synth.h"

namespace sk::sounds {

inline constexpr int kEighthsPerBar = 8;

struct Step {
    const char* note;  // nullptr: a rest
    int eighths;
};

struct Bar {
    const char* root;   // the bass's note
    const char* fifth;  // the bass's second note
    std::array<const char*, 3> chord;
};

enum class Lead {
    square,    // a warm square lead doubled by a triangle
    pluck,     // a plucked zither: long notes roll in a fast tremolo
    mandolin,  // two strings a hair apart; long notes are picked in sixteenths
    whistle,   // a tin whistle: a breathy sine with vibrato
};
enum class BassLine {
    root_fifth,  // root and fifth on the beats
    walking,     // root, fifth, octave, and a step into the next bar's root
    oompah,      // root on one, fifth on three
    drone,       // a reed drone on the root that breathes on every beat
};
enum class Backing {
    offbeat,   // short chord strums on the off-beats
    arpeggio,  // the chord's notes rippled in eighths
    bellows,   // an accordion chord on two and four
};
enum class Kit {
    soft,        // a soft kick on one and a shaker
    brushes,     // brushed snare on the beats, kick on one and three
    woodblock,   // wood blocks, and a small gong at the top of the tune
    tambourine,  // tambourine on two and four, jingles between
    clapsticks,  // dry clapsticks on the beats, a double on four
};

struct Score {
    double bpm;
    std::span<const Step> melody;
    std::span<const Bar> bars;
    Lead lead;
    BassLine bass;
    Backing backing;
    Kit kit;
    double swing = 0.0;  // how late the off-beat eighths fall, as a fraction of an eighth
};

// Eighths the melody takes; a well-formed score fills its bars exactly.
int melody_eighths(const Score& score);
// Length of one pass through the bars.
double score_seconds(const Score& score);
// Plays the score onto a looping canvas of score_seconds(): tails ring on into the start.
void play_score(synth::SoundCanvas& c, const Score& score);

}  // namespace sk::sounds
