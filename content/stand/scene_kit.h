#pragma once
// The pieces every stand's day scene is assembled from besides its own kitchen: the level state with
// the day targets, the button click, the street (backdrop and counter ledge in the country's
// pictures), the thief warning, and the curtain over the first frame.
#include <string_view>

#include "core/BalanceData.h"

namespace sk {

class Engine;
class GameObject;
struct StandHud;

// A stand scene opened with a level of another country (the program started at 31 in the US
// scene, say) would have its customers ask for food it cannot make: such a day starts at the
// country's first level instead. The scene's country becomes `envNo` either way, so that the day's
// progress is stored under it.
void keep_country_level(std::string_view country, int firstLevel);

void add_level_state(Engine& e, const BalanceData& balance);
void add_button_click(Engine& e);
void add_street(Engine& e, std::string_view backdropPicture, std::string_view counterPicture);
// The handcuff explanation the thief shows; the stand keeps it as its `TheifPanel`.
GameObject& add_thief_warning(Engine& e, GameObject& canvas);
void add_first_frame_curtain(Engine& e);
// The guide's world bubble keeps clear of the welcome sign, the waiting customers and the coin
// piles on the counter (called once the stand and its customers are built).
void keep_guide_clear(Engine& e, const StandHud& hud);

}  // namespace sk
