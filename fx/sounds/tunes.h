#pragma once
// The scores of the game's background tunes, one a file, and the street ambience under the stands.
#include "fx/sounds/score.h"
#include "fx/sounds/synth.h"

namespace sk::sounds {

const Score& menu_score();       // tune_menu.cpp: an easy stroll in C
const Score& us_score();         // tune_us.cpp: a swinging diner tune in G
const Score& china_score();      // tune_china.cpp: zither and wood blocks on the D pentatonic scale
const Score& italy_score();      // tune_italy.cpp: mandolin and accordion, a tarantella in A minor
const Score& australia_score();  // tune_australia.cpp: tin whistle over a drone and clapsticks

// street_ambience.cpp: a quiet street (traffic far off, people talking, a bicycle bell, birds)
// that loops without a seam.
void draw_street_ambience(synth::SoundCanvas& c);

}  // namespace sk::sounds
