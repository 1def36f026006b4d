/*
 * Refreshes the balances and country heading whenever the level panel is enabled, and raises the
 * shared popup flag.
 */
#include "menu/LevelPanel.h"

#include "menu/CountryScenes.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

void LevelPanel::on_enable() {
    const PrefStore& store = engine().store();
    if (totalGoldText) totalGoldText->set_text(std::to_string(MenuManager::golds(store)));
    if (totalCoinsText) totalCoinsText->set_text(std::to_string(MenuManager::totalscore(store)));
    // A country with no scene entry leaves the heading's text unchanged.
    if (countryText)
        if (const auto c = country_scene(MenuManager::envNo)) countryText->set_text(c->shownName);
    TutorialPanel::popupPanelActive = true;
}

}  // namespace sk
