/*
 * Rewrites both labels from the stored totals on enabling and again on every update, passing over
 * a label that is unset.
 */
#include "menu/MenuBalances.h"

#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void MenuBalances::Refresh() {
    const PrefStore& store = engine().store();
    if (goldText) goldText->set_text(std::to_string(MenuManager::golds(store)));
    if (coinsText) coinsText->set_text(std::to_string(MenuManager::totalscore(store)));
}

}  // namespace sk
