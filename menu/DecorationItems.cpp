/*
 * Shows one decoration slot and sells or applies its four designs. Lasting state lives in the
 * preference store: a design is owned when its name exists as a key, and chosen when the slot's
 * key holds that name. A press goes through Look, which sets clickedItem, then ShowChoice or
 * ShowPrice; PurchaseItem and SelectItem later act on clickedItem.
 */
#include "menu/DecorationItems.h"

#include <fmt/format.h>
#include <algorithm>

#include "menu/DecorationPanel.h"
#include "menu/MenuManager.h"
#include "menu/ReportClick.h"
#include "menu/ShopPanel.h"
#include "platform/engine.h"
#include "platform/store/pref_store.h"
#include "platform/ui.h"

namespace sk {

namespace {

void show(const Ref<GameObject>& o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}

bool valid(std::int32_t design) { return design >= 0 && design < 4; }

}  // namespace

bool DecorationItems::owned(std::int32_t design) const {
    // The range test comes first, so -1 or 4 answers false before the cast can index the array.
    // Only the key's presence counts, not its value.
    return valid(design) && engine().store().has_key(elementsName[static_cast<std::size_t>(design)]);
}

bool DecorationItems::chosen(std::int32_t design) const {
    return valid(design) && engine().store().get_string(myName) == elementsName[static_cast<std::size_t>(design)];
}

void DecorationItems::on_enable() {
    std::int32_t first_missing = -1;
    // Stops at the first gap: with designs 0 and 2 owned, the slot opens on 1 with its price. With
    // all four owned it opens on 0, chosen or not.
    for (std::int32_t d = 0; d < 4 && first_missing < 0; ++d)
        if (!owned(d)) first_missing = d;
    for (std::size_t d = 0; d < 4; ++d) show(ownedTicks[d], owned(static_cast<std::int32_t>(d)));
    if (first_missing < 0) {
        Look(0);
        ShowChoice(0);
    } else {
        Look(first_missing);
        ShowPrice(first_missing);
    }
}

// Indexes the arrays unchecked, so callers pass 0 to 3 only.
void DecorationItems::Look(std::int32_t design) {
    clickedItem = design;
    const auto d = static_cast<std::size_t>(design);
    if (myImage) myImage->set_picture(elementsToShow[d]);
    if (thumbnailMark && thumbnails[d]) {
        thumbnailMark->set_local_position(thumbnails[d]->local_position());
        show(thumbnailMark, true);
    }
    if (rankText) {
        const std::string& name = elementsName[d];
        // The rank is the name's last character, so a name ending in 3 shows rank 3. An empty name
        // has no last character to read.
        rankText->set_text(name.empty() ? "" : fmt::format("等级 {}", name.back()));
    }
}

void DecorationItems::ShowChoice(std::int32_t design) {
    show(selectButton, true);
    if (selectedButtonText) selectedButtonText->set_text(chosen(design) ? kChosen : kChoose);
    show(priceButton, false);
}

void DecorationItems::ShowPrice(std::int32_t design) {
    const auto d = static_cast<std::size_t>(design);
    show(selectButton, false);
    show(priceButton, true);
    if (priceCoinText) priceCoinText->set_text(std::to_string(elementsCoinPrice[d]));
    if (priceGoldText) priceGoldText->set_text(std::to_string(elementsGoldPrice[d]));
    show(priceGold, elementsGoldPrice[d] > 0);
}

void DecorationItems::SelectImage(std::int32_t imageNo) {
    if (!valid(imageNo)) return;
    Look(imageNo);
    if (owned(imageNo))
        ShowChoice(imageNo);
    else
        ShowPrice(imageNo);
}

void DecorationItems::PurchaseItem() {
    const std::int32_t c = clickedItem;
    // An owned design is never paid twice, however often the button is pressed.
    if (!valid(c) || owned(c)) return;
    Engine& e = engine();
    PrefStore& store = e.store();
    const auto d = static_cast<std::size_t>(c);
    // A negative price counts as zero; otherwise the subtraction below would add to the balance.
    const std::int32_t coins = std::max(0, elementsCoinPrice[d]);
    const std::int32_t gold = std::max(0, elementsGoldPrice[d]);
    const std::int32_t haveCoins = MenuManager::totalscore(store);
    const std::int32_t haveGold = MenuManager::golds(store);
    // Short of both, the player is sent for coins first. Nothing has been written yet.
    if (haveCoins < coins || haveGold < gold) return ShopPanel::RunShort(haveCoins < coins, myParent.get(), "DecorationPanel");

    {
        PrefBatch purchase(store);  // paid and delivered together, or not at all
        MenuManager::set_golds(store, haveGold - gold, e.random());
        MenuManager::set_totalscore(store, haveCoins - coins, e.random());
        store.set_string(myName, elementsName[d]);  // bought is chosen
        store.set_int(elementsName[d], 1);
    }
    show(ownedTicks[d], true);
    ShowChoice(c);
    if (DecorationPanel* panel = DecorationPanel::_instance.get()) panel->CallDecrementCoin();
    report_click("BuyDecoration");
}

void DecorationItems::SelectItem() {
    const std::int32_t c = clickedItem;
    // The ownership test also rejects an index out of range, which keeps the cast below valid.
    if (!owned(c) || chosen(c)) return;
    engine().store().set_string(myName, elementsName[static_cast<std::size_t>(c)]);
    if (selectedButtonText) selectedButtonText->set_text(kChosen);
}

}  // namespace sk
