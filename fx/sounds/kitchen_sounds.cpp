// Sizzles for the four cooking surfaces, and the hiss-and-warning of food burning.
#include "fx/sounds/recipes.h"
#include "fx/sounds/shapes.h"

namespace sk::sounds {

using synth::Dice;
using synth::hz;
using synth::FilterMode;
using synth::Wave;

namespace {

// Fat spitting in a hot pan: many tiny bright clicks scattered over the canvas.
void crackles(synth::SoundCanvas& c, Dice& dice, int count, double cutoff, double gain) {
    for (int i = 0; i < count; ++i) {
        // Starts are spread over the whole canvas, so the same count sounds sparser on a longer
        // one.
        const double at = dice.uniform(0.0, c.seconds());
        const double length = dice.uniform(0.002, 0.007);
        // Each click varies on its own: a cutoff of 5000 lands between 4000 and 6500, and the
        // level between 0.3 and 1 times gain. The last argument stays a third of the length for
        // short and long clicks alike.
        burst(c, at, length, {.mode = FilterMode::highpass, .cutoff = cutoff * dice.uniform(0.8, 1.3)},
              gain * dice.uniform(0.3, 1.0), length / 3);
    }
}

// A two-beep alarm tone that sits above the sizzle.
void warning_beep(synth::SoundCanvas& c, double at, double pitch, double pitch_end, double length, double gain) {
    // One call adds one tone, so callers make the pair. The pitch slides to pitch_end over the
    // beep; equal values hold it level.
    c.add({.at = at,
           .length = length,
           .wave = Wave::soft_square,
           .pitch = pitch,
           .pitch_end = pitch_end,
           .gain = gain,
           .env = {.attack = 0.006, .decay = 0.2, .sustain = 0.6, .release = 0.025},
           .filter = {.mode = FilterMode::lowpass, .cutoff = 3200.0}});
}

// Steam and smoke rising off something left too long.
void scorch_hiss(synth::SoundCanvas& c, double length, double cutoff, double cutoff_end, double gain) {
    // The decay follows the length and the sustain is zero, so the hiss dies down instead of
    // holding: a length of 0.9 gives a decay of 0.3. Callers pass a cutoff_end below cutoff, which
    // darkens the hiss as it fades.
    c.add({.at = 0.0,
           .length = length,
           .wave = Wave::noise,
           .gain = gain,
           .env = {.attack = 0.06, .decay = length / 3, .sustain = 0.0, .release = 0.1},
           .filter = {.mode = FilterMode::bandpass, .cutoff = cutoff, .cutoff_end = cutoff_end, .resonance = 0.9}});
}

}  // namespace

void draw_cooking_tikki(synth::SoundCanvas& c) {
    Dice dice(11);
    // This bed is the steady sizzle; the next one, at less than a quarter of its gain, adds a
    // little body around 900 Hz.
    c.add_bed({.wave = Wave::noise, .gain = 0.35, .filter = {.mode = FilterMode::highpass, .cutoff = 3500.0}});
    c.add_bed({.wave = Wave::noise, .gain = 0.08, .filter = {.mode = FilterMode::bandpass, .cutoff = 900.0}});
    crackles(c, dice, 70, 5000.0, 0.9);
}

void draw_cooking_burger(synth::SoundCanvas& c) {
    Dice dice(23);
    // The louder bed sits around 1600 Hz, well below the tikki's 3500 Hz highpass, for a fuller
    // sizzle.
    c.add_bed({.wave = Wave::noise, .gain = 0.3, .filter = {.mode = FilterMode::bandpass, .cutoff = 1600.0, .resonance = 0.6}});
    c.add_bed({.wave = Wave::noise, .gain = 0.12, .filter = {.mode = FilterMode::highpass, .cutoff = 4500.0}});
    // Draws from the same dice as the pops below, so changing the count here also changes where
    // they fall and how they are pitched.
    crackles(c, dice, 40, 3500.0, 0.9);
    // Fat pops: a short low knock under the crackle.
    for (int i = 0; i < 8; ++i) {
        const double at = dice.uniform(0.0, c.seconds());
        thump(c, at, dice.uniform(260.0, 340.0), 120.0, 0.03, 0.35);
    }
}

void draw_cooking_noodles(synth::SoundCanvas& c) {
    Dice dice(37);
    // Tossing in the wok: the sizzle swells twice a second.
    c.add_bed({.wave = Wave::noise,
               .gain = 0.4,
               .tremolo_rate = 2.0,
               .tremolo_depth = 0.65,
               .filter = {.mode = FilterMode::bandpass, .cutoff = 2600.0, .resonance = 0.8}});
    // This bed has no tremolo, so a low rumble stays even while the sizzle above it swells.
    c.add_bed({.wave = Wave::noise, .gain = 0.25, .filter = {.mode = FilterMode::lowpass, .cutoff = 260.0}});
    crackles(c, dice, 30, 4000.0, 0.7);
}

void draw_cooking_soup(synth::SoundCanvas& c) {
    Dice dice(41);
    c.add_bed({.wave = Wave::noise, .gain = 0.18, .filter = {.mode = FilterMode::lowpass, .cutoff = 550.0}});
    // Soup has bubbles in place of crackles; place, pitch, length and loudness all vary so that
    // the 18 do not form a pattern.
    for (int i = 0; i < 18; ++i) {
        bubble(c, dice.uniform(0.0, c.seconds()), dice.uniform(240.0, 520.0), dice.uniform(0.025, 0.05),
               dice.uniform(0.3, 0.6));
    }
}

void draw_tikki_burn(synth::SoundCanvas& c) {
    scorch_hiss(c, 0.9, 4500.0, 1800.0, 0.5);
    // By its length this beep ends at 0.16 and the next starts at 0.22, which leaves a gap of 0.06
    // seconds between them.
    warning_beep(c, 0.05, 988.0, 988.0, 0.11, 0.35);
    warning_beep(c, 0.22, 988.0, 988.0, 0.11, 0.35);
}

void draw_noodles_burn(synth::SoundCanvas& c) {
    Dice dice(53);
    scorch_hiss(c, 0.95, 2200.0, 1200.0, 0.55);
    crackles(c, dice, 10, 3000.0, 0.5);
    // "Uh-oh": a falling pair of tones.
    warning_beep(c, 0.05, hz("G5"), hz("G5") * 0.98, 0.13, 0.3);
    // Starts after the first tone has run from 0.05 to 0.18, and slides down by 6 percent against
    // that one's 2, so the droop is heard at the end.
    warning_beep(c, 0.2, hz("D5"), hz("D5") * 0.94, 0.24, 0.3);
}

void draw_sausage_burn(synth::SoundCanvas& c) {
    Dice dice(67);
    // Quieter than the hiss of the other two burns, 0.35 against 0.5 and 0.55; the crackles and
    // the falling tone carry this one, without a beep.
    scorch_hiss(c, 0.9, 3200.0, 2400.0, 0.35);
    crackles(c, dice, 16, 2500.0, 1.0);
    // The knocks start within the first 0.6 seconds, while the 0.9 second hiss is still running.
    for (int i = 0; i < 5; ++i) thump(c, dice.uniform(0.0, 0.6), 180.0, 80.0, 0.04, 0.4);
    // A deflating "bwomp" as the skin splits.
    c.add({.at = 0.1,
           .length = 0.38,
           .wave = Wave::triangle,
           .pitch = 220.0,
           .pitch_end = 105.0,
           .gain = 0.45,
           .env = {.attack = 0.01, .decay = 0.15, .sustain = 0.2, .release = 0.06}});
}

}  // namespace sk::sounds
