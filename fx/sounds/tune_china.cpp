// The noodle stand's tune: a plucked zither on the five notes of the D pentatonic scale
// (D E F# A B), rippled chords built from the same five notes, and wood blocks. No note of the
// tune leaves the scale.
#include <array>

#include "fx/sounds/tunes.h"

namespace sk::sounds {

namespace {

// clang-format off
constexpr std::array kMelody = {
    Step{"A5", 2}, Step{"B5", 1}, Step{"A5", 1}, Step{"F#5", 2}, Step{"E5", 1}, Step{"D5", 1},
    Step{"B4", 2}, Step{"D5", 2}, Step{"E5", 1}, Step{"F#5", 1}, Step{"D5", 2},
    Step{"E5", 3}, Step{"F#5", 1}, Step{"A5", 2}, Step{"B5", 2},
    Step{"A5", 4}, Step{"E5", 2}, Step{"F#5", 2},
    Step{"D6", 2}, Step{"B5", 1}, Step{"A5", 1}, Step{"B5", 2}, Step{"A5", 1}, Step{"F#5", 1},
    Step{"E5", 2}, Step{"F#5", 1}, Step{"E5", 1}, Step{"D5", 2}, Step{"B4", 2},
    Step{"A4", 2}, Step{"B4", 1}, Step{"D5", 1}, Step{"E5", 2}, Step{"F#5", 1}, Step{"E5", 1},
    Step{"D5", 4}, Step{nullptr, 2}, Step{"A4", 2},
};

constexpr std::array kBars = {
    Bar{"D3", "A3", {"D4", "F#4", "A4"}},
    Bar{"B2", "F#3", {"B3", "D4", "F#4"}},
    Bar{"E3", "B3", {"E4", "A4", "B4"}},
    Bar{"A2", "E3", {"A3", "D4", "E4"}},
    Bar{"D3", "A3", {"D4", "F#4", "A4"}},
    Bar{"B2", "F#3", {"B3", "D4", "F#4"}},
    Bar{"A2", "E3", {"A3", "D4", "E4"}},
    Bar{"D3", "A3", {"D4", "F#4", "A4"}},
};
// clang-format on

constexpr Score kScore{.bpm = 96.0, .melody = kMelody, .bars = kBars, .lead = Lead::pluck,
                       .bass = BassLine::root_fifth, .backing = Backing::arpeggio, .kit = Kit::woodblock};

}  // namespace

const Score& china_score() { return kScore; }

}  // namespace sk::sounds
