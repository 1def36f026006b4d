#include "kitchen/DayCoins.h"

#include <string>

#include "core/UIManager.h"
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

}  // namespace sk
