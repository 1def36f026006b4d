/*
 * Subtracts the cost of binned food from the coin total held by the live UIManager and passes the
 * amount to the words over the dustbin. The HUD is looked up on each call, so no pointer is kept
 * here, and without one nothing is charged or shown. A DustbinCharge component animates the words
 * when the scene has one; otherwise the throw writes the HUD's plain text itself.
 */
#include "kitchen/DayCoins.h"

#include <string>

#include "core/UIManager.h"
#include "fx/LevelSoundManager.h"
#include "kitchen/DustbinCharge.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace sk {

std::int32_t TakeDayCoins(std::int32_t amount) {
    UIManager* hud = UIManager::_instance.get();
    if (!hud) return 0;
    hud->totalCoins -= amount;
    if (hud->totalCoins < 0) hud->totalCoins = 0;
    if (hud->coinsText) hud->coinsText->set_text(std::to_string(hud->totalCoins));
    return hud->totalCoins;
}

namespace {

DustbinCharge* dustbin_words() {
    UIManager* hud = UIManager::_instance.get();
    return hud && hud->dustbin_textparent ? hud->dustbin_textparent->get<DustbinCharge>() : nullptr;
}

}  // namespace

std::int32_t ChargeForDustbin(Component& /*item*/, std::int32_t amount) {
    UIManager* hud = UIManager::_instance.get();
    const std::int32_t before = hud ? hud->totalCoins : 0;
    LevelSoundManager::play(&LevelSoundManager::dustbin);
    // The stop at 0 can make the loss smaller than the price: with 6 coins and a charge of 10 the
    // total becomes 0 and 6 is reported.
    const std::int32_t taken = before - TakeDayCoins(amount);
    if (DustbinCharge* words = dustbin_words()) {
        words->ShowTaken(taken);
    } else if (hud && hud->dustbin_textparent) {
        hud->dustbin_textparent->set_active(true);
        if (hud->dustbin_text) hud->dustbin_text->set_text("-" + std::to_string(taken));
    }
    return taken;
}

void PreviewDustbinCharge(std::int32_t price) {
    const UIManager* hud = UIManager::_instance.get();
    if (DustbinCharge* words = dustbin_words()) words->Preview(price, hud ? hud->totalCoins : 0);
}

void EndDustbinPreview() {
    if (DustbinCharge* words = dustbin_words()) words->EndPreview();
}

void HideDustbinPenalty() {
    UIManager* hud = UIManager::_instance.get();
    if (!hud || !hud->dustbin_textparent) return;
    hud->dustbin_textparent->set_active(false);
    hud->dustbin_textparent->set_position(hud->dustbintextintialposition);
}

}  // namespace sk
