/*
 * Works the menus as a finger would: it finds an object by its path, checks that a touch can reach
 * it, sends pointer events and steps the engine itself. Waiting therefore means running the game,
 * and a call returns only after those frames have passed. Gifts, achievements, shops and
 * start_level() begin at buttons of the front page, so the hand has to be there first;
 * leave_day_for_menu() brings it back after a day. Success is judged by what shows or by the money
 * spent.
 */
#include "bot/menu_hand.h"

#include <string>

#include "bot/view.h"
#include "core/LevelManager.h"
#include "core/progress/Currency.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/MenuManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

constexpr std::string_view kFront = "Menu/FrontPage";
constexpr std::string_view kHub = "Menu/UpgradePanel";

// The card name and the gold button of a country on the country panel.
std::string_view card_of(std::string_view country) {
    // A country without a card of its own falls to "US". The name is also part of the paths to the
    // lock and the gold button.
    if (country == "China") return "China";
    if (country == "Italy") return "Italy";
    if (country == "Aus") return "Aus";
    return "US";
}

std::string cat(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}

// The first shown object named `name` below `o`, depth first.
const GameObject* shown_named(const GameObject& o, std::string_view name) {
    for (const GameObject* c : o.children()) {
        // A hidden object is skipped with everything below it, so a button in a closed part is not
        // found.
        if (!c->active_self()) continue;
        if (c->name == name) return c;
        if (const GameObject* below = shown_named(*c, name)) return below;
    }
    return nullptr;
}

}  // namespace

// At 60 frames a second, 30 frames run half a second of game time. The rate must not be zero.
void MenuHand::wait_frames(int frames) {
    const float dt = 1.0f / static_cast<float>(fps_);
    for (int i = 0; i < frames; ++i) engine_.step(dt);
}

// The condition is tested before each frame and once after the last, so zero seconds still gives
// one test and a result on the final frame counts.
bool MenuHand::wait_until(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds * fps_);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        wait_frames(1);
    }
    return done();
}

// Use the pointer before the next wait, as stepping the engine can change or replace the scene.
GameObject* MenuHand::find(std::string_view path) const {
    return const_cast<GameObject*>(BotView(engine_).find(path));
}

bool MenuHand::shown(std::string_view path) const { return BotView::shown(BotView(engine_).find(path)); }

// True means that the press was made, not that the menu answered it; callers who need the answer
// look for it themselves. False means that nothing was pressed.
bool MenuHand::tap(std::string_view path) {
    const BotView view(engine_);
    const GameObject* o = view.find(path);
    if (!BotView::shown(o)) return false;
    const Vec2 at = view.screen_point(*o);
    if (!view.touch_reaches(*o, at)) return false;
    // An object without a Button may still be tapped; only a Button that is switched off is
    // refused.
    if (const Button* b = o->get<Button>(); b && !b->interactable) return false;
    ++taps_;
    engine_.push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
    // Frames run between press and release, so the game gets to handle them as separate moments.
    wait_frames(2);
    engine_.push_event({PlatformEvent::Kind::PointerUp, at.x, at.y});
    wait_frames(2);
    return true;
}

bool MenuHand::tap_and_wait(std::string_view path, std::string_view then, double seconds) {
    if (!tap(path)) return false;
    return wait_until([&] { return shown(then); }, seconds);
}

bool MenuHand::at_front_page() const {
    // The scene's name is not enough: while another scene is being loaded the menu is about to go.
    return engine_.scene_name() == "MenuScene" && !engine_.scene_load_pending() && shown(cat(kFront, "/PlayButton"));
}

bool MenuHand::wait_for_front_page(double seconds) {
    if (!wait_until([&] { return at_front_page(); }, seconds)) return false;
    wait_frames(10);  // the panels that open on their own have opened
    return true;
}

bool MenuHand::take_daily_gift() {
    if (!shown(cat(kFront, "/GiftsButton/GiftHint"))) return false;
    if (!tap_and_wait(cat(kFront, "/GiftsButton"), "Menu/DailyGifts/Panel")) return false;
    wait_seconds(0.5);  // the panel has popped in
    bool taken = false;
    // Days whose button is switched off are passed over, and the first press that goes through
    // ends the search.
    for (int day = 1; day <= 7 && !taken; ++day) {
        const std::string gift = "Menu/DailyGifts/Panel/Body/Gifts/Gift" + std::to_string(day);
        const GameObject* g = find(gift);
        const Button* b = g ? g->get<Button>() : nullptr;
        if (b && b->interactable && tap(gift)) taken = true;
    }
    wait_seconds(0.5);
    tap("Menu/DailyGifts/Panel/Body/CloseButton");
    wait_seconds(0.5);
    return taken;
}

int MenuHand::claim_achievements() {
    if (!shown(cat(kFront, "/AchievementsButton/AchievementHint"))) return 0;
    if (!tap_and_wait(cat(kFront, "/AchievementsButton"), "Menu/AchievementsPanel/Panel", 4)) return 0;
    wait_seconds(0.5);
    int claimed = 0;
    // Each claim hides its own button; the next shown one is looked for again.
    for (int guard = 0; guard < 64; ++guard) {
        const GameObject* panel = find("Menu/AchievementsPanel/Panel");
        // The buttons are found by name rather than by a path, so the press is sent here and not
        // through tap().
        const GameObject* claim = panel ? shown_named(*panel, "ClaimButton") : nullptr;
        if (!claim) break;
        const BotView view(engine_);
        const Vec2 at = view.screen_point(*claim);
        if (!view.touch_reaches(*claim, at)) break;
        ++taps_;
        engine_.push_event({PlatformEvent::Kind::PointerDown, at.x, at.y});
        wait_frames(2);
        engine_.push_event({PlatformEvent::Kind::PointerUp, at.x, at.y});
        wait_seconds(0.2);
        ++claimed;
    }
    tap("Menu/AchievementsPanel/Panel/CloseButton");
    wait_seconds(0.5);
    return claimed;
}

// A failure returns at once and leaves open whatever panel was reached, so the caller cannot count
// on the front page after false.
bool MenuHand::start_level(int level) {
    const std::string_view country = LevelManager::country_of(level);
    const std::string card = cat("Menu/EnvPanel/Panel/", cat(card_of(country), "Card"));
    if (!tap_and_wait(cat(kFront, "/PlayButton"), card)) return false;
    wait_seconds(0.3);
    const std::string lock = card + "/" + std::string(card_of(country)) + "_lock";
    if (shown(lock)) {
        // Open with gold, as a player who holds the bars does.
        if (MenuManager::golds(engine_.store()) < 20) return false;
        // The gold button only brings up the question; Yes pays. A lock still showing afterwards
        // means that the country did not open.
        if (!tap_and_wait(lock + "/" + std::string(card_of(country)) + "Gold", "Menu/PopupPanel/Panel/YesNo/Yes"))
            return false;
        tap("Menu/PopupPanel/Panel/YesNo/Yes");
        wait_seconds(0.3);
        if (shown(lock)) return false;
    }
    if (!tap_and_wait(card, "Menu/LevelPanel/Panel/Levels")) return false;
    wait_seconds(0.5);  // the buttons have waved in
    // The button carries the level's number within its country, while scene_of() takes the overall
    // number.
    const std::string button = "Menu/LevelPanel/Panel/Levels/Level" + std::to_string(LevelManager::level_in_country(level));
    if (!tap(button)) return false;
    const int scene = LevelManager::scene_of(level);
    return wait_until([&] { return engine_.scene_index() == scene && !engine_.scene_load_pending(); }, 6);
}

bool MenuHand::leave_day_for_menu() {
    // A person reads the panel first; an offer raised over it meanwhile (the whistle after a
    // walk-off, the radio after failed days) is closed, as declined. An offer can come up late,
    // when the last customer has walked off, even under a press of the menu button, and it
    // ignores taps for its first moment: the hand looks again until the menu has come back.
    wait_seconds(3);
    for (int look = 0; look < 20; ++look) {
        // Zero seconds makes this a single look, skipped the first time round because nothing has
        // been pressed yet.
        if (look > 0 && wait_for_front_page(0)) return true;  // a slow menu scene has come after all
        for (const char* offer : {"Radio", "Handcuff", "Whistle", "EarnGold", "EarnCoin", "BellPopupPanel", "BellPopupPanel2"}) {
            const std::string close = cat("HUD/", cat(offer, "/Panel/Close"));
            if (shown(close)) {
                tap(close);
                wait_frames(10);
            }
        }
        // A press alone does not end the loop: if the menu has not come within 2 seconds, offers
        // are looked for again.
        if (tap("HUD/GameOverPanel/Panel/MenuButton") && wait_for_front_page(2)) return true;
        wait_seconds(0.5);
    }
    return false;
}

// False may leave the upgrade panel open, since only close_shop() closes it.
bool MenuHand::open_shop(std::string_view tab, std::string_view shop) {
    if (!tap_and_wait(cat(kFront, "/UpgradesButton"), cat(kHub, "/Panel"))) return false;
    wait_seconds(0.3);
    // The introduction lies over the tabs when it shows, so it is dismissed before a tab is
    // tapped.
    if (shown(cat(kHub, "/Introduction"))) {
        tap(cat(kHub, "/Introduction/Panel/OK"));
        wait_seconds(0.3);
    }
    if (!tap_and_wait(cat(kHub, cat("/Panel/", tab)), cat("Menu/", cat(shop, "/Panel")))) return false;
    wait_seconds(0.3);
    return true;
}

// The shop is closed before the hub behind it. Neither tap is checked; the final look at the front
// page tells whether both worked.
bool MenuHand::close_shop(std::string_view shop) {
    tap(cat("Menu/", cat(shop, "/Panel/CloseButton")));
    wait_seconds(0.3);
    tap(cat(kHub, "/Panel/CloseButton"));
    wait_seconds(0.3);
    return at_front_page();
}

bool MenuHand::buy_equipment(std::string_view item) {
    if (!open_shop("EquipmentTab", "EquipmentUpdrade")) return false;
    PrefStore& store = engine_.store();
    // Balances from before the purchase: a drop in either one afterwards proves it, so 500 coins
    // becoming 300 counts as bought, while a press that costs nothing does not.
    const std::int32_t coins = MenuManager::totalscore(store), gold = MenuManager::golds(store);
    bool bought = false;
    // The tile chooses the item, and the one buy button in the details then acts on that choice.
    if (tap(cat("Menu/EquipmentUpdrade/Panel/Items/", cat(item, "Tile")))) {
        wait_seconds(0.2);
        if (tap("Menu/EquipmentUpdrade/Panel/Details/BuyButton")) {
            wait_seconds(0.3);
            bought = MenuManager::totalscore(store) < coins || MenuManager::golds(store) < gold;
        }
    }
    // An insufficient-funds popup, should one have come, is answered no.
    for (const char* no : {"Menu/InsufficinetCoin/Panel/No", "Menu/InsufficinetGold/Panel/No"})
        if (shown(no)) tap(no);
    close_shop("EquipmentUpdrade");
    return bought;
}

bool MenuHand::buy_decoration(std::string_view slot, int design) {
    if (!open_shop("DecorationTab", "DecorationPanel")) return false;
    // The US and China slots are on the first page, Italy and Australia on the second.
    const bool second = slot.starts_with("Italy") || slot.starts_with("Aus");
    // Slots on the second page have to be turned to first, since tap() refuses what is not shown.
    if (second) {
        tap("Menu/DecorationPanel/Panel/RightArrow");
        wait_seconds(0.3);
    }
    const std::string tile = cat(second ? "Menu/DecorationPanel/Panel/Page2/" : "Menu/DecorationPanel/Panel/Page1/", slot);
    PrefStore& store = engine_.store();
    bool bought = false;
    // The design is chosen before the slot's buy button is pressed, and the balances are read in
    // between, so only the purchase itself can count.
    if (tap(tile + "/Design" + std::to_string(design))) {
        wait_seconds(0.2);
        const std::int32_t coins = MenuManager::totalscore(store), gold = MenuManager::golds(store);
        if (tap(tile + "/BuyButton")) {
            wait_seconds(0.3);
            bought = MenuManager::totalscore(store) < coins || MenuManager::golds(store) < gold;
        }
    }
    for (const char* no : {"Menu/InsufficinetCoin/Panel/No", "Menu/InsufficinetGold/Panel/No"})
        if (shown(no)) tap(no);
    // Closed whether or not anything was bought, so that the next errand starts from the front
    // page.
    close_shop("DecorationPanel");
    return bought;
}

}  // namespace sk
