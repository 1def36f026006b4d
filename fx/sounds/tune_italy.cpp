// The pizza stand's tune: a quick tarantella in A minor, a picked mandolin over an accordion's
// oom-pah, with a tambourine.
#include <array>

#include "fx/sounds/tunes.h"

namespace sk::sounds {

namespace {

// clang-format off
constexpr std::array kMelody = {
    Step{"E5", 1}, Step{"A5", 1}, Step{"C6", 1}, Step{"A5", 1}, Step{"E5", 1}, Step{"A5", 1}, Step{"C6", 2},
    Step{"D6", 1}, Step{"C6", 1}, Step{"A5", 1}, Step{"F5", 1}, Step{"D5", 2}, Step{"F5", 2},
    Step{"E5", 1}, Step{"A5", 1}, Step{"B5", 1}, Step{"C6", 1}, Step{"B5", 1}, Step{"A5", 1}, Step{"E5", 2},
    Step{"G#5", 2}, Step{"B5", 2}, Step{"E6", 2}, Step{"D6", 1}, Step{"B5", 1},
    Step{"C6", 1}, Step{"B5", 1}, Step{"A5", 2}, Step{"E6", 2}, Step{"C6", 2},
    Step{"F5", 1}, Step{"A5", 1}, Step{"D6", 2}, Step{"C6", 1}, Step{"A5", 1}, Step{"F5", 2},
    Step{"E5", 1}, Step{"G#5", 1}, Step{"B5", 1}, Step{"D6", 1}, Step{"C6", 1}, Step{"B5", 1}, Step{"G#5", 2},
    Step{"A5", 3}, Step{"E5", 1}, Step{"C5", 1}, Step{"B4", 1}, Step{"D5", 2},
};

// Eight bars, one for each row of the melody, whose step numbers add up to 8 per row; a changed
// step must be balanced within its row or the tune slides against the chords. The harmony runs A
// minor, D minor, A minor, E, A minor, D minor, E, A minor, and the G# in the E chords leads back
// to A.
constexpr std::array kBars = {
    Bar{"A2", "E3", {"E4", "A4", "C5"}},
    Bar{"D3", "A3", {"F4", "A4", "D5"}},
    Bar{"A2", "E3", {"E4", "A4", "C5"}},
    Bar{"E2", "B2", {"E4", "G#4", "B4"}},
    Bar{"A2", "E3", {"E4", "A4", "C5"}},
    Bar{"D3", "A3", {"F4", "A4", "D5"}},
    Bar{"E2", "B2", {"E4", "G#4", "B4"}},
    Bar{"A2", "E3", {"E4", "A4", "C5"}},
};
// clang-format on

constexpr Score kScore{.bpm = 132.0, .melody = kMelody, .bars = kBars, .lead = Lead::mandolin,
                       .bass = BassLine::oompah, .backing = Backing::bellows, .kit = Kit::tambourine};

}  // namespace

// The score is a compile-time constant with static storage, so the reference stays valid for the
// whole run.
const Score& italy_score() { return kScore; }

}  // namespace sk::sounds
