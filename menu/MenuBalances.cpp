#include "menu/MenuBalances.h"

#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void MenuBalances::update() {
    if (engine().store().revision() != shown_revision_) Refresh();
}

void MenuBalances::Refresh() {
    const PrefStore& store = engine().store();
    shown_revision_ = store.revision();
    if (goldText) goldText->set_text(std::to_string(MenuManager::golds(store)));
    if (coinsText) coinsText->set_text(std::to_string(MenuManager::totalscore(store)));
}

}  // namespace sk
