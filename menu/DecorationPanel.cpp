/*
 * Turns the shop's pages and keeps the page objects, arrows and label in step with selectedPanel,
 * which the two Move methods hold between 1 and noOfPanels. Enabling rereads the store to lift the
 * locks of opened countries and refresh the balances.
 */
#include "menu/DecorationPanel.h"

#include <string>

#include "platform/engine.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

void show(const Ref<GameObject>& o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}

}  // namespace

void DecorationPanel::awake() {
    ShopPanel::awake();
    _instance = this;  // the tiles count down through it from their first press
}

void DecorationPanel::start() {
    _instance = this;
    ShowBalances();
    if (selectedPanel == noOfPanels) {
        show(leftArrow, false);
        show(rightArrow, false);
    }
}

void DecorationPanel::on_enable() {
    const PrefStore& store = engine().store();
    const std::pair<const char*, Ref<GameObject>*> locks[] = {
        {"ChinaOpen", &China_tabletop_lock}, {"ChinaOpen", &China_tablecover_lock},
        {"ItalyOpen", &Italy_tabletop_lock}, {"ItalyOpen", &Italy_tablecover_lock},
        {"AusOpen", &Aus_tabletop_lock},     {"AusOpen", &Aus_tablecover_lock}};
    // One country key lifts two locks, table top and table cover. Locks are hidden here but not
    // put back.
    for (const auto& [key, lock] : locks)
        if (store.get_int(key, 0) == 1) show(*lock, false);
    ShowBalances();
    if (pageText) pageText->set_text(std::to_string(selectedPanel) + "/" + std::to_string(noOfPanels));
    TutorialPanel::popupPanelActive = true;
}

void DecorationPanel::MoveRight() {
    if (selectedPanel >= noOfPanels) return;
    Turn(+1);
}

void DecorationPanel::MoveLeft() {
    if (selectedPanel <= 1) return;
    Turn(-1);
}

void DecorationPanel::Turn(std::int32_t step) {
    RequestFade();
    auto page = [this](std::int32_t n) -> Ref<GameObject>* {
        // A page number outside the vector gives nullptr, so Turn skips a missing page instead of
        // indexing past the end.
        return n >= 0 && static_cast<std::size_t>(n) < panels.size() ? &panels[static_cast<std::size_t>(n)] : nullptr;
    };
    // From page 1 of 2, a step of +1 hides entry 1, shows entry 2, removes the right arrow, brings
    // in the left one and writes 2/2.
    if (Ref<GameObject>* p = page(selectedPanel)) show(*p, false);
    selectedPanel += step;
    if (Ref<GameObject>* p = page(selectedPanel)) show(*p, true);
    show(rightArrow, selectedPanel < noOfPanels);
    show(leftArrow, selectedPanel > 1);
    if (pageText) pageText->set_text(std::to_string(selectedPanel) + "/" + std::to_string(noOfPanels));
}

void DecorationPanel::Close() { SwitchTo("UpgradePanel"); }

}  // namespace sk
