/*
 * Turns a sound's name into samples through one constant table that pairs each name with a drawing
 * function, a length, a loop flag and a loudness. Synthesis looks up the row, draws on a canvas of
 * that length and has the canvas scale the mix to 16-bit samples. The length query reads the same
 * row and uses the canvas's own rounding, so a caller can size a buffer without drawing.
 */
#include "fx/sounds/sound_library.h"

#include <algorithm>
#include <array>

#include "fx/sounds/recipes.h"

namespace sk {

namespace {

using sounds::Draw;

struct Recipe {
    std::string_view name;
    double seconds;  // canvas length; for a loop, exactly one repeat
    bool loops;
    // The canvas scales the loudest point of the mix to this, so gains inside a recipe set only
    // the balance between its parts. Values up to 0.8 stay below the canvas's limiter knee; higher
    // ones would have their peaks bent, and anything over 0.95 is clamped.
    double peak;  // loudness of the finished sound, as a fraction of full scale
    Draw draw;
};

constexpr int kMinSampleRate = 8000;

// clang-format off
constexpr std::array kRecipes = {
    Recipe{"tikkiburn",          1.0,  false, 0.60, sounds::draw_tikki_burn},
    Recipe{"bell",               1.4,  false, 0.70, sounds::draw_bell},
    Recipe{"whistle",            0.9,  false, 0.45, sounds::draw_whistle},
    Recipe{"radio",              8.0,  true,  0.60, sounds::draw_radio},
    Recipe{"noodlesBurn",        1.0,  false, 0.60, sounds::draw_noodles_burn},
    Recipe{"customerPay_Coin",   0.5,  false, 0.55, sounds::draw_customer_pay_coin},
    Recipe{"cooking_Noodles",    2.0,  true,  0.45, sounds::draw_cooking_noodles},
    Recipe{"cooking_Tikki",      2.0,  true,  0.45, sounds::draw_cooking_tikki},
    Recipe{"cooking_Burger",     2.0,  true,  0.45, sounds::draw_cooking_burger},
    Recipe{"cooking_soup",       2.0,  true,  0.45, sounds::draw_cooking_soup},
    Recipe{"sausage_burn",       1.0,  false, 0.60, sounds::draw_sausage_burn},
    Recipe{"bttn_click",         0.06, false, 0.50, sounds::draw_bttn_click},
    Recipe{"bottle_click",       0.4,  false, 0.55, sounds::draw_bottle_click},
    Recipe{"customerEat",        0.5,  false, 0.60, sounds::draw_customer_eat},
    Recipe{"plate_click",        0.3,  false, 0.50, sounds::draw_plate_click},
    Recipe{"bowl_click",         0.5,  false, 0.50, sounds::draw_bowl_click},
    Recipe{"successful_level",   1.6,  false, 0.70, sounds::draw_successful_level},
    Recipe{"unsuccessful_level", 1.8,  false, 0.60, sounds::draw_unsuccessful_level},
    Recipe{"eat_random",         0.45, false, 0.55, sounds::draw_eat_random},
    Recipe{"drink",              0.8,  false, 0.55, sounds::draw_drink},
    Recipe{"grunt",              0.35, false, 0.60, sounds::draw_grunt},
    Recipe{"coinAdd",            0.35, false, 0.50, sounds::draw_coin_add},
    Recipe{"come_random",        0.7,  false, 0.50, sounds::draw_come_random},
    Recipe{"drink2",             0.85, false, 0.55, sounds::draw_drink2},
    Recipe{"dustbin",            0.5,  false, 0.70, sounds::draw_dustbin},
    Recipe{"Gameoverpanel",      0.7,  false, 0.60, sounds::draw_game_over_panel},
    Recipe{"coin_click",         0.3,  false, 0.50, sounds::draw_coin_click},
    Recipe{"caught",             0.6,  false, 0.60, sounds::draw_caught},
    Recipe{"button",             0.06, false, 0.45, sounds::draw_button},
    Recipe{"pop",                0.1,  false, 0.50, sounds::draw_pop},
    Recipe{"angry",              0.45, false, 0.60, sounds::draw_angry},
    Recipe{"happy",              0.35, false, 0.50, sounds::draw_happy},
    Recipe{"notes",              0.55, false, 0.45, sounds::draw_notes},
};
// clang-format on

constexpr std::array<std::string_view, kRecipes.size()> kNames = [] {
    // Copies the names in table order at compile time, so sound_names() can hand out a span of
    // static storage that stays valid and needs no second list kept in step.
    std::array<std::string_view, kRecipes.size()> names{};
    for (std::size_t i = 0; i < kRecipes.size(); ++i) names[i] = kRecipes[i].name;
    return names;
}();

// Scans the table for an exact, case-sensitive match, so "drink" and "drink2" stay distinct. The
// pointer refers to the static table and is null for an unknown name.
const Recipe* find(std::string_view name) {
    const auto it = std::find_if(kRecipes.begin(), kRecipes.end(), [name](const Recipe& r) { return r.name == name; });
    return it == kRecipes.end() ? nullptr : &*it;
}

}  // namespace

std::span<const std::string_view> sound_names() { return kNames; }

bool sound_loops(std::string_view name) {
    const Recipe* r = find(name);
    return r != nullptr && r->loops;
}

std::vector<std::int16_t> synthesize(std::string_view name, int sample_rate) {
    const Recipe* r = find(name);
    if (r == nullptr || sample_rate < kMinSampleRate) return {};
    // The loop flag makes notes that run past the end wrap round to the start; without it they are
    // cut off there and the last few milliseconds fade to silence.
    synth::SoundCanvas canvas(sample_rate, r->seconds, r->loops);
    r->draw(canvas);
    return canvas.finish(r->peak);
}

std::size_t sound_length(std::string_view name, int sample_rate) {
    const Recipe* r = find(name);
    // This must refuse the same names and rates as synthesize(), because samples_for() alone never
    // gives less than one sample. For "bttn_click" at 22050 Hz, 0.06 seconds gives 1323 samples.
    if (r == nullptr || sample_rate < kMinSampleRate) return 0;
    return synth::SoundCanvas::samples_for(sample_rate, r->seconds);
}

}  // namespace sk
