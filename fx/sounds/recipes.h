#pragma once
// The drawing function of every sound the game synthesises, grouped by where it is heard.
#include "fx/sounds/synth.h"

namespace sk::sounds {

using Draw = void (*)(synth::SoundCanvas&);

// Cooking and burning (kitchen_sounds.cpp). The cooking sizzles loop.
void draw_cooking_tikki(synth::SoundCanvas& c);
void draw_cooking_burger(synth::SoundCanvas& c);
void draw_cooking_noodles(synth::SoundCanvas& c);
void draw_cooking_soup(synth::SoundCanvas& c);
void draw_tikki_burn(synth::SoundCanvas& c);
void draw_noodles_burn(synth::SoundCanvas& c);
void draw_sausage_burn(synth::SoundCanvas& c);

// Things put down, refilled or thrown away (handling_sounds.cpp).
void draw_bottle_click(synth::SoundCanvas& c);
void draw_plate_click(synth::SoundCanvas& c);
void draw_bowl_click(synth::SoundCanvas& c);
void draw_dustbin(synth::SoundCanvas& c);

// Customers (customer_sounds.cpp).
void draw_customer_eat(synth::SoundCanvas& c);
void draw_eat_random(synth::SoundCanvas& c);
void draw_drink(synth::SoundCanvas& c);
void draw_drink2(synth::SoundCanvas& c);
void draw_grunt(synth::SoundCanvas& c);
void draw_come_random(synth::SoundCanvas& c);
void draw_angry(synth::SoundCanvas& c);
void draw_happy(synth::SoundCanvas& c);

// Coins and the thief (coin_sounds.cpp).
void draw_customer_pay_coin(synth::SoundCanvas& c);
void draw_coin_add(synth::SoundCanvas& c);
void draw_coin_click(synth::SoundCanvas& c);
void draw_caught(synth::SoundCanvas& c);

// Special items and the day's end (level_sounds.cpp).
void draw_bell(synth::SoundCanvas& c);
void draw_whistle(synth::SoundCanvas& c);
void draw_successful_level(synth::SoundCanvas& c);
void draw_unsuccessful_level(synth::SoundCanvas& c);
void draw_game_over_panel(synth::SoundCanvas& c);

// Buttons and small interface touches (ui_sounds.cpp).
void draw_bttn_click(synth::SoundCanvas& c);
void draw_button(synth::SoundCanvas& c);
void draw_pop(synth::SoundCanvas& c);
void draw_notes(synth::SoundCanvas& c);

// The radio's tune (radio_tune.cpp): eight seconds that loop without a seam.
void draw_radio(synth::SoundCanvas& c);

}  // namespace sk::sounds
