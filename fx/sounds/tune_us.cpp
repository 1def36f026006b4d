// The hot-dog stand's tune: a swinging diner number in G with a walking bass and brushes.
#include <array>

#include "fx/sounds/tunes.h"

namespace sk::sounds {

namespace {

// clang-format off
constexpr std::array kMelody = {
    Step{"D5", 1}, Step{"G5", 1}, Step{"B5", 2}, Step{"A5", 1}, Step{"G5", 1}, Step{"E5", 1}, Step{"D5", 1},
    Step{"G5", 2}, Step{nullptr, 1}, Step{"D5", 1}, Step{"G5", 1}, Step{"A5", 1}, Step{"B5", 2},
    Step{"C6", 2}, Step{"B5", 1}, Step{"A5", 1}, Step{"G5", 2}, Step{"E5", 2},
    Step{"D5", 1}, Step{"G5", 1}, Step{"B5", 1}, Step{"D6", 1}, Step{"B5", 2}, Step{"G5", 2},
    Step{"A5", 2}, Step{"F#5", 1}, Step{"A5", 1}, Step{"D6", 2}, Step{"C6", 1}, Step{"A5", 1},
    Step{"G5", 1}, Step{"A5", 1}, Step{"C6", 2}, Step{"E6", 2}, Step{"C6", 2},
    Step{"B5", 1}, Step{"A5", 1}, Step{"G5", 2}, Step{"D5", 2}, Step{"B4", 1}, Step{"D5", 1},
    Step{"F#5", 2}, Step{"A5", 1}, Step{"F#5", 1}, Step{"E5", 2}, Step{"D5", 2},
};

// Each kMelody row again fills one bar with 8 units, and the nullptr step in the second row counts
// as one of them: 2 + 1 + 1 + 1 + 1 + 2. The chords stay between D4 and C5, so the harmony moves
// by small steps. The last bar has C5 where the other D bar has A4, a seventh that pulls back to
// the opening G.
constexpr std::array kBars = {
    Bar{"G2", "D3", {"D4", "G4", "B4"}},
    Bar{"G2", "D3", {"D4", "G4", "B4"}},
    Bar{"C3", "G3", {"E4", "G4", "C5"}},
    Bar{"G2", "D3", {"D4", "G4", "B4"}},
    Bar{"D3", "A3", {"D4", "F#4", "A4"}},
    Bar{"C3", "G3", {"E4", "G4", "C5"}},
    Bar{"G2", "D3", {"D4", "G4", "B4"}},
    Bar{"D3", "A3", {"D4", "F#4", "C5"}},
};
// clang-format on

constexpr Score kScore{.bpm = 126.0, .melody = kMelody, .bars = kBars, .lead = Lead::square,
                       .bass = BassLine::walking, .backing = Backing::offbeat, .kit = Kit::brushes,
                       .swing = 0.3};

}  // namespace

// Callers share this one constant object; nothing is built or copied by the call.
const Score& us_score() { return kScore; }

}  // namespace sk::sounds
