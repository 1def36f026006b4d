/*
 * Charges the day's coin total for discarded food and runs the penalty text beside it. The total
 * lives in the HUD, so without one there is nothing to charge.
 */
#include "kitchen/DayCoins.h"

#include <string>

#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace sk {

std::int32_t TakeDayCoins(std::int32_t amount) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud) return 0;
    hud->totalCoins -= amount;
    // A charge of 50 against 30 coins gives -20, which is raised to 0 before the label is written.
    if (hud->totalCoins < 0) hud->totalCoins = 0;
    if (hud->coinsText) hud->coinsText->set_text(std::to_string(hud->totalCoins));
    return hud->totalCoins;
}

void ChargeForDustbin(Component& item, std::int32_t amount) {
    UIManager* hud = UIManager::_instance.get();
    // Read before TakeDayCoins lowers the total. With 50 coins, a charge of 20 shows "-20", but a
    // charge of 50 leaves 0 and shows no text.
    const std::int32_t before = hud ? hud->totalCoins : 0;
    LevelSoundManager::play(&LevelSoundManager::dustbin);
    // The penalty text only shows while some coins are left after it.
    if (hud && before - amount > 0 && hud->dustbin_textparent) {
        hud->dustbin_textparent->set_active(true);
        if (hud->dustbin_text) hud->dustbin_text->set_text("-" + std::to_string(amount));
        item.invoke("Deactivedustbin", 1.0);
    }
    TakeDayCoins(amount);
}

void HideDustbinPenalty() {
    UIManager* hud = UIManager::_instance.get();
    if (!hud || !hud->dustbin_textparent) return;
    hud->dustbin_textparent->set_active(false);
    hud->dustbin_textparent->set_position(hud->dustbintextintialposition);
}

}  // namespace sk
