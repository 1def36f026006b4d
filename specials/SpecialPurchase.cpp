#include "specials/SpecialPurchase.h"

#include <limits>
#include <string>

#include <spdlog/spdlog.h>

#include "core/UIManager.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

// `held` can read negative from a damaged store; such a total buys nothing.
bool affordable(std::int32_t held, std::int32_t price, std::string_view what) {
    if (price < 0) {
        spdlog::error("a special item priced at {} {} is not sold", price, what);
        return false;
    }
    return held >= price;
}

}  // namespace

bool can_pay_golds(Engine& e, std::int32_t price) {
    return price >= 0 && MenuManager::golds(e.store()) >= price;
}

bool can_pay_coins(Engine& e, std::int32_t price) {
    return price >= 0 && MenuManager::totalscore(e.store()) >= price;
}

bool spend_golds(Engine& e, std::int32_t price) {
    const std::int32_t held = MenuManager::golds(e.store());
    if (!affordable(held, price, "gold bars")) return false;
    MenuManager::set_golds(e.store(), held - price, e.random());
    return true;
}

bool spend_coins(Engine& e, std::int32_t price) {
    const std::int32_t held = MenuManager::totalscore(e.store());
    if (!affordable(held, price, "coins")) return false;
    MenuManager::set_totalscore(e.store(), held - price, e.random());
    return true;
}

void show_golds_in_hud(Engine& e) {
    if (!UIManager::_instance || !UIManager::_instance->goldText) return;
    UIManager::_instance->goldText->set_text(std::to_string(MenuManager::golds(e.store())));
}

bool owns_item(Engine& e, std::string_view key) { return e.store().has_key(key); }

void store_owned(Engine& e, std::string_view key) { e.store().set_int(key, 1); }

std::int32_t add_handcuff(Engine& e) {
    // The stored count is the truth: a level started directly may not have read it into the
    // shared count, and writing that one plus one would lose the pairs already owned.
    std::int32_t n = get_counter(e.store(), kHandcuffKey);
    if (n < std::numeric_limits<std::int32_t>::max()) ++n;
    MenuManager::handcuffNo = n;
    set_counter(e.store(), kHandcuffKey, n, e.random());
    return n;
}

void refill_cupcakes(Engine& e, std::int32_t count) {
    MenuManager::cupcakeNo = count;
    set_counter(e.store(), kCupcakeKey, count, e.random());
}

}  // namespace sk
