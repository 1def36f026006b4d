/*
 * Grants a fixed reward for a video and shows the new balance. The shared base asks the host for
 * the video and runs the grant, while each subclass supplies its stored total, its wording and the
 * handler names. The host's answer comes back through the callback registered in awake and ends in
 * Grant.
 */
#include "specials/EarnOffer.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "host/AdMander.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "specials/SpecialPurchase.h"

namespace sk {

namespace {

// A damaged total that reads negative counts as none; the sum stays a counter.
std::int32_t held_plus(std::int32_t held, std::int32_t amount) {
    // The sum is made in 64 bits because it could overflow 32: 2147483600 held plus 100 stops at
    // 2147483647.
    const std::int64_t sum = std::int64_t{std::max(held, 0)} + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

}  // namespace

void EarnOffer::on_enable() {
    OfferPanel::on_enable();
    if (balanceText) balanceText->set_text(balance_line(balance()));
}

void EarnOffer::WatchVideo() {
    if (!AdMander::Instance) {
        spdlog::warn("no host bridge: the {} video cannot be asked for", handler_class());
        return;
    }
    AdMander::Instance->ShowReward(handler_method(), handler_class(), &game_object());
}

void EarnOffer::Cross() { Close(); }

void EarnOffer::Grant() {
    // Tested before the stored total is touched, so an offer already destroyed grants nothing.
    if (game_object().destroyed()) return;
    add_to_balance(reward);
    show_golds_in_hud(engine());
    if (balanceText) balanceText->set_text(balance_line(balance()));
    Close();
}

void EarnGold::awake() {
    // These two names must match handler_class and handler_method, which WatchVideo sends to the
    // host; change them together.
    AdMander::register_reward_handler("EarnGold", "EarnGoldCallBack", &EarnGold::EarnGoldCallBack);
}

std::int32_t EarnGold::balance() const { return MenuManager::golds(engine().store()); }

void EarnGold::add_to_balance(std::int32_t amount) {
    MenuManager::set_golds(engine().store(), held_plus(balance(), amount), engine().random());
}

std::string EarnGold::balance_line(std::int32_t held) const { return fmt::format("你现在有 {} 金条", held); }

void EarnCoin::awake() {
    AdMander::register_reward_handler("EarnCoin", "EarnCoinCallBack", &EarnCoin::EarnCoinCallBack);
}

std::int32_t EarnCoin::balance() const { return MenuManager::totalscore(engine().store()); }

void EarnCoin::add_to_balance(std::int32_t amount) {
    MenuManager::set_totalscore(engine().store(), held_plus(balance(), amount), engine().random());
}

std::string EarnCoin::balance_line(std::int32_t held) const { return fmt::format("你现在有 {} 金币", held); }

}  // namespace sk
