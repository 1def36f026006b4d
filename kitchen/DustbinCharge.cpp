/*
 * Switches one label between a preview, shown while an item is held over the bin, and a taken
 * amount that rises for takenSeconds. The taken amount has priority: while takenLeft_ runs,
 * Preview is ignored and EndPreview leaves the words up, and update hides them when the time is
 * out.
 */
#include "kitchen/DustbinCharge.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void DustbinCharge::Say(std::int32_t amount) {
    if (amount == said_ || !label) return;
    said_ = amount;
    label->set_text("-" + std::to_string(amount));
}

void DustbinCharge::Hide() {
    game_object().set_active(false);
    game_object().set_position(home);
}

void DustbinCharge::Preview(std::int32_t price, std::int32_t dayCoins) {
    // A throw's result is being read: the next preview waits for it.
    if (takenLeft_ > 0) return;
    previewing_ = true;
    // The lower of price and coins is shown: price 10 with 4 coins says -4, and a negative total
    // counts as 0.
    Say(std::clamp(dayCoins, 0, std::max(0, price)));
    if (!game_object().active_self()) {
        game_object().set_position(home);
        game_object().set_active(true);
    }
}

void DustbinCharge::EndPreview() {
    if (!previewing_) return;
    previewing_ = false;
    if (takenLeft_ <= 0) Hide();
}

void DustbinCharge::ShowTaken(std::int32_t taken) {
    previewing_ = false;
    takenLeft_ = takenSeconds;
    Say(std::max(0, taken));
    game_object().set_position(home);
    game_object().set_active(true);
}

void DustbinCharge::update() {
    if (takenLeft_ <= 0) return;
    const float dt = engine().time().delta;
    game_object().set_position(game_object().position() + Vec3{0, riseSpeed * dt, 0});
    takenLeft_ -= dt;
    if (takenLeft_ <= 0) Hide();
}

}  // namespace sk
