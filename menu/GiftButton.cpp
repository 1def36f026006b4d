/*
 * Keeps a daily gift's button in step with two flags: unlocked, handed in by the caller, and
 * claimed, read from the store under the key for dailyIndex. GetAndSetComponents comes first, as
 * it sets the index and wires the press. A press checks the flags again, stores the mark and
 * leaves the payment to parentController.
 */
#include "menu/GiftButton.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "menu/DailyPanel.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void GiftButton::GetAndSetComponents(GameObject& trans, std::int32_t index, bool unlock) {
    dailyIndex = index;
    unlocked = unlock;
    hintImage = trans.find("HintImage");
    if (!hintImage)
        spdlog::error("Cant Find GiftButton's object <color=red><b>HintImage</b></color> below {}!\n{}", trans.name,
                      fmt::format("GiftButton's index: <color=red>{}</color>", index));
    buttonGetGift = trans.get<Button>();
    // Without a button, setup ends before CheckClaimable, so the cover and glow stay as they were.
    if (!buttonGetGift) {
        spdlog::error("Cant Find <b>Button</b> Component at <color=red><b>{}</b></color>{}", trans.name,
                      fmt::format("GiftButton's index: <collor=red>{}</color>", index));
        return;
    }
    Ref<GiftButton> self = this;
    buttonGetGift->add_click([self] {
        if (self) self->ClickClaimGift();
    });
    CheckClaimable();
}

void GiftButton::CheckClaimable() {
    claimed = engine().store().get_int(DailyPanel::claim_key(dailyIndex), 0) == 1;
    // A gift marked as claimed but still locked shows only its cover, with neither hint nor glow.
    if (hintImage) hintImage->set_active(claimed && unlocked);
    if (buttonGetGift) buttonGetGift->interactable = unlocked && !claimed;
    if (lockedCover) lockedCover->set_active(!unlocked);
    if (claimableGlow) claimableGlow->set_active(unlocked && !claimed);
}

void GiftButton::RefreshData(bool unlock) {
    unlocked = unlock;
    CheckClaimable();
}

// Clears the flag and the stored mark but redraws nothing; the look follows at the next
// CheckClaimable or RefreshData.
void GiftButton::ResetGift() {
    claimed = false;
    engine().store().set_int(DailyPanel::claim_key(dailyIndex), 0);
}

void GiftButton::ClickClaimGift() {
    // Paid once a cycle: a gift whose day has not come, or whose mark is stored already, pays
    // nothing, however the press arrives.
    CheckClaimable();
    // With no controller to pay the gift, the mark is not written either, so the gift stays
    // claimable.
    if (!unlocked || claimed || !parentController) return;
    PrefStore& store = engine().store();
    PrefBatch batch(store);  // the mark and the payment reach the file together
    claimed = true;
    store.set_int(DailyPanel::claim_key(dailyIndex), 1);
    if (buttonGetGift) buttonGetGift->interactable = false;
    if (hintImage) hintImage->set_active(true);
    if (claimableGlow) claimableGlow->set_active(false);
    parentController->ClaimGift(*this);
}

}  // namespace sk
