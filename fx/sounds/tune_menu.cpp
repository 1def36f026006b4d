// The menu's tune: an easy stroll in C at a walking pace, rippled chords and a shaker.
#include <array>

#include "fx/sounds/tunes.h"

namespace sk::sounds {

namespace {

// clang-format off
constexpr std::array kMelody = {
    Step{"E5", 2}, Step{"G5", 2}, Step{"C6", 3}, Step{"B5", 1},
    Step{"A5", 2}, Step{"E5", 2}, Step{"C5", 2}, Step{"E5", 2},
    Step{"F5", 2}, Step{"A5", 2}, Step{"C6", 2}, Step{"A5", 1}, Step{"G5", 1},
    Step{"G5", 3}, Step{"F5", 1}, Step{"E5", 2}, Step{"D5", 2},
    Step{"E5", 1}, Step{"F5", 1}, Step{"G5", 2}, Step{"C6", 2}, Step{"E6", 2},
    Step{"D6", 2}, Step{"C6", 2}, Step{"A5", 2}, Step{"C6", 2},
    Step{"D6", 3}, Step{"C6", 1}, Step{"A5", 2}, Step{"F5", 2},
    Step{"G5", 2}, Step{"B5", 2}, Step{"D6", 2}, Step{"B5", 1}, Step{"D5", 1},
};

// The rows of kMelody pair with these bars: each row's lengths add up to 8, as in 2 + 2 + 3 + 1
// for the first, so eight rows make 64 units over eight bars. A changed length must be made up
// within its row, or later notes slip against the chords. In each bar the second note is a fifth
// above the first.
constexpr std::array kBars = {
    Bar{"C3", "G3", {"E4", "G4", "C5"}},
    Bar{"A2", "E3", {"E4", "A4", "C5"}},
    Bar{"F2", "C3", {"F4", "A4", "C5"}},
    Bar{"G2", "D3", {"D4", "G4", "B4"}},
    Bar{"C3", "G3", {"E4", "G4", "C5"}},
    Bar{"A2", "E3", {"E4", "A4", "C5"}},
    Bar{"D3", "A3", {"D4", "F4", "A4"}},
    Bar{"G2", "D3", {"D4", "G4", "B4"}},
};
// clang-format on

constexpr Score kScore{.bpm = 108.0, .melody = kMelody, .bars = kBars, .lead = Lead::square,
                       .bass = BassLine::root_fifth, .backing = Backing::arpeggio, .kit = Kit::soft};

}  // namespace

// The score is a constant with static storage, so the returned reference stays valid for the whole
// run.
const Score& menu_score() { return kScore; }

}  // namespace sk::sounds
