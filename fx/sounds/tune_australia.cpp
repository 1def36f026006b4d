// The burger stand's tune: a bright tin whistle in D over a reed drone that breathes on every
// beat, strummed chords and clapsticks.
#include <array>

#include "fx/sounds/tunes.h"

namespace sk::sounds {

namespace {

// clang-format off
constexpr std::array kMelody = {
    Step{"F#5", 1}, Step{"A5", 1}, Step{"D6", 2}, Step{"A5", 1}, Step{"F#5", 1}, Step{"A5", 2},
    Step{"B5", 2}, Step{"G5", 1}, Step{"B5", 1}, Step{"D6", 2}, Step{"B5", 2},
    Step{"A5", 1}, Step{"F#5", 1}, Step{"D5", 2}, Step{"E5", 1}, Step{"F#5", 1}, Step{"A5", 2},
    Step{"E5", 2}, Step{"A5", 2}, Step{"C#6", 2}, Step{"A5", 2},
    Step{"D6", 1}, Step{"C#6", 1}, Step{"B5", 1}, Step{"A5", 1}, Step{"F#5", 2}, Step{"A5", 2},
    Step{"G5", 2}, Step{"B5", 1}, Step{"D6", 1}, Step{"E6", 2}, Step{"D6", 2},
    Step{"C#6", 2}, Step{"B5", 1}, Step{"A5", 1}, Step{"E5", 2}, Step{"G5", 2},
    Step{"F#5", 4}, Step{"D5", 2}, Step{nullptr, 2},
};

// The drone stays on D, as a drone does; only the strummed chords move.
constexpr std::array kBars = {
    Bar{"D2", "A2", {"D4", "F#4", "A4"}},
    Bar{"D2", "A2", {"D4", "G4", "B4"}},
    Bar{"D2", "A2", {"D4", "F#4", "A4"}},
    Bar{"D2", "A2", {"C#4", "E4", "A4"}},
    Bar{"D2", "A2", {"D4", "F#4", "A4"}},
    Bar{"D2", "A2", {"D4", "G4", "B4"}},
    Bar{"D2", "A2", {"C#4", "E4", "A4"}},
    Bar{"D2", "A2", {"D4", "F#4", "A4"}},
};
// clang-format on

constexpr Score kScore{.bpm = 116.0, .melody = kMelody, .bars = kBars, .lead = Lead::whistle,
                       .bass = BassLine::drone, .backing = Backing::offbeat, .kit = Kit::clapsticks};

}  // namespace

const Score& australia_score() { return kScore; }

}  // namespace sk::sounds
