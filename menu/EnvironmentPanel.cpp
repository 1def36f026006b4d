/*
 * Lets the player pick a country, or open a locked one with a video or gold bars. A video's reward
 * handler ends in Choose, which stores the open key and moves on to the levels; a purchase goes
 * from MenuPopup through the popup's yes to PurchaseLevel, which opens the country but stays on
 * this panel. The panel works both in the menu and inside a level, and the presence of
 * MenuManager::_instance decides which fade, popup and way out it uses.
 */
#include "menu/EnvironmentPanel.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/UIManager.h"
#include "host/AdMander.h"
#include "menu/CountryScenes.h"
#include "menu/MenuManager.h"
#include "menu/PopupPanel.h"
#include "menu/ReportClick.h"
#include "menu/SceneChange.h"
#include "platform/engine.h"
#include "platform/text_language.h"
#include "platform/ui.h"
#include "specials/TutorialPanel.h"

namespace sk {

// One lockable country: what its choice reports and stores, and which of the panel's fields
// belong to it.
struct EnvironmentPanel::Country {
    std::string_view clickName;
    // Has to be a code that country_scene lists, since MenuPopup looks up the shown name with it.
    std::string_view envNo;
    std::string_view openKey;
    // Pointers to members, so one constant row serves whichever panel instance applies it with
    // this->*.
    bool EnvironmentPanel::*videoFlag;
    Ref<GameObject> EnvironmentPanel::*lock;
    // Spelled as in register_rewards; the two have to change together.
    std::string_view unlockHandler;  // the operation a watched video calls
};

namespace {

using EP = EnvironmentPanel;

const EP::Country kChina{"ChinaLevel", "China", "ChinaOpen", &EP::AD_China, &EP::China_lock, "ChinaLevelLock"};
const EP::Country kItaly{"ItalyLevel", "Italy", "ItalyOpen", &EP::AD_Italy, &EP::Italy_lock, "ItalyLevelLock"};
const EP::Country kAustralia{"AustraliaLevel",  "Aus",         "AusOpen",
                             &EP::AD_Australia, &EP::Aus_lock, "AustraliaLevelLock"};
// ShowLocks and country_of_key walk this list, so a new lockable country needs its row here as
// well. The US is absent because it has no open key or lock.
const EP::Country* const kLockable[] = {&kChina, &kItaly, &kAustralia};

// Null for any text but the three open keys, which lets the purchase steps refuse a wrong key
// before gold is touched.
const EP::Country* country_of_key(std::string_view openKey) {
    for (const EP::Country* c : kLockable)
        if (c->openKey == openKey) return c;
    return nullptr;
}

void set_label(const Ref<Label>& l, std::int32_t value) {
    if (l) l->set_text(std::to_string(value));
}

// The fade of whichever scene holds the panel.
void request_fade() {
    if (MenuManager* menu = MenuManager::_instance.get())
        menu->EnableFadePanel();
    else if (UIManager* hud = UIManager::_instance.get())
        hud->EnableFadePanel();
}

}  // namespace

// Each handler is the country's LevelLock method, so a watched video ends in Choose just as a
// direct call does.
void EnvironmentPanel::register_rewards() {
    AdMander::register_reward_handler("EnvironmentPanel", "ChinaLevelLock", &EnvironmentPanel::ChinaLevelLock);
    AdMander::register_reward_handler("EnvironmentPanel", "ItalyLevelLock", &EnvironmentPanel::ItalyLevelLock);
    AdMander::register_reward_handler("EnvironmentPanel", "AustraliaLevelLock", &EnvironmentPanel::AustraliaLevelLock);
}

void EnvironmentPanel::awake() { register_rewards(); }

void EnvironmentPanel::start() {
    PrefStore& store = engine().store();
    // The marker makes this a one-time step: the first start writes all three countries as closed,
    // and later starts leave the keys alone, so opened countries stay open.
    if (store.get_int("levelaaa", 0) == 0) {
        store.set_int("levelaaa", 1);
        store.set_int("ItalyOpen", 0);
        store.set_int("ChinaOpen", 0);
        store.set_int("AusOpen", 0);
    }
}

// The covering flag is saved on the first enable only. If it was false then, a second enable would
// find the true set below and save that, losing the value on_destroy has to give back.
void EnvironmentPanel::on_enable() {
    ShowLocks();
    ShowBalances();
    if (!raisedCovering_) {
        wasCovering_ = TutorialPanel::popupPanelActive;
        raisedCovering_ = true;
    }
    TutorialPanel::popupPanelActive = true;
}

void EnvironmentPanel::on_destroy() {
    // Opened over a level's pause panel: the day's own popups decide the flag again afterwards.
    if (raisedCovering_ && !MenuManager::_instance) TutorialPanel::popupPanelActive = wasCovering_;
}

// Only takes locks away, and only for a stored value of exactly 1; it never puts one back.
void EnvironmentPanel::ShowLocks() {
    const PrefStore& store = engine().store();
    for (const Country* c : kLockable)
        if (const Ref<GameObject>& lock = this->*(c->lock); lock && store.get_int(c->openKey, 0) == 1)
            lock->set_active(false);
}

void EnvironmentPanel::ShowBalances() {
    const PrefStore& store = engine().store();
    set_label(totalGoldText, MenuManager::golds(store));
    set_label(totalCoinsText, MenuManager::totalscore(store));
}

void EnvironmentPanel::USLevel() {
    report_click("UsLevel");
    MenuManager::envNo = "US";
    request_fade();
    GoToLevelPanel("US");
}

void EnvironmentPanel::ChinaLevelLock() { Choose(kChina); }
void EnvironmentPanel::ItalyLevelLock() { Choose(kItaly); }
void EnvironmentPanel::AustraliaLevelLock() { Choose(kAustralia); }

// The click is reported only while the video flag is still set; RequestVideo clears it, so a
// choice that follows a video request goes unreported. The key is stored before GoToLevelPanel,
// which destroys this panel.
void EnvironmentPanel::Choose(const Country& c) {
    if (this->*(c.videoFlag)) report_click(c.clickName);
    MenuManager::envNo = std::string(c.envNo);
    engine().store().set_int(c.openKey, 1);
    if (const Ref<GameObject>& lock = this->*(c.lock)) lock->set_active(false);
    request_fade();
    GoToLevelPanel(c.envNo);
}

void EnvironmentPanel::GoToLevelPanel(std::string_view country) {
    Engine& e = engine();
    // From here on the method uses no member of this panel, only the engine, the menu and the
    // country text.
    e.destroy(game_object());
    if (MenuManager* menu = MenuManager::_instance.get()) {
        if (menu->levelPanel) menu->levelPanel->set_active(true);
        return;
    }
    // Inside a level there is no level panel: the menu opens it when the player arrives.
    MenuManager::open_country_on_arrival(country);
    // The panel can lie over a paused level, so time is set running again before the menu scene
    // loads.
    e.set_time_scale(1);
    go_to_scene(e, "MenuScene");
}

void EnvironmentPanel::ChinaLevel() { RequestVideo(kChina); }
void EnvironmentPanel::ItalyLevel() { RequestVideo(kItaly); }
void EnvironmentPanel::AustraliaLevel() { RequestVideo(kAustralia); }

// Asking opens nothing by itself: the country's key is written when the reward handler runs.
// Without a bridge the video flag keeps its value.
void EnvironmentPanel::RequestVideo(const Country& c) {
    AdMander* bridge = AdMander::Instance.get();
    if (!bridge) {
        spdlog::warn("no host bridge: no video can open {}", c.envNo);
        return;
    }
    bridge->ShowReward(c.unlockHandler, "EnvironmentPanel", &game_object());
    this->*(c.videoFlag) = false;
}

void EnvironmentPanel::MenuPopup() {
    const Country* c = country_of_key(purchaseKey);
    if (!c) {
        spdlog::warn("country purchase asked for '{}', which is no country's open key", purchaseKey);
        return;
    }
    PopupPanel* popup = Popup();
    if (!popup) {
        spdlog::warn("no purchase popup to offer {}", c->envNo);
        return;
    }
    // The country is named inside the sentence, so both are put in the player's language here.
    const std::string name = translated(country_scene(c->envNo)->shownName);
    popup->game_object().set_active(true);
    popup->game_object().set_as_last_sibling();
    const std::int32_t held = MenuManager::golds(engine().store());
    // Holding exactly the price is enough. The popup is reused, so the short branch clears onYes;
    // an answer left from an earlier offer would still buy that offer's country.
    if (held < kCountryPrice) {
        // Offered only to a player who can pay: the others learn how far they are from it.
        popup->onYes = nullptr;
        popup->EnablePopup(format_text("金条不足！\n解锁{}还差{}个金条", name, kCountryPrice - held), false);
        return;
    }
    // The answer comes later, when this panel may be gone, so the callback tests its reference
    // first and carries its own copy of the key.
    Ref<EnvironmentPanel> self = this;
    const std::string key(c->openKey);
    popup->onYes = [self, key] {
        if (self) self->PurchaseLevel(key);
    };
    popup->EnablePopup(format_text("花费{}个金条\n解锁{}？", kCountryPrice, name), true);
}

// Checks the key and the balance again instead of relying on MenuPopup, because the balance is
// read afresh at the moment of paying. A player holding exactly the price ends with 0.
void EnvironmentPanel::PurchaseLevel(std::string_view toSetStoredKey) {
    if (!country_of_key(toSetStoredKey)) {
        spdlog::warn("'{}' is no country's open key: nothing bought", toSetStoredKey);
        return;
    }
    Engine& e = engine();
    PrefStore& store = e.store();
    const std::int32_t held = MenuManager::golds(store);
    if (held < kCountryPrice) {
        spdlog::warn("{} gold bars cannot buy a country costing {}", held, kCountryPrice);
        return;
    }
    {
        // The price and the country in one write: a run killed between them must not take
        // the gold bars for nothing.
        PrefBatch purchase(store);
        MenuManager::set_golds(store, held - kCountryPrice, e.random());
        store.set_int(toSetStoredKey, 1);
    }
    set_label(totalGoldText, MenuManager::golds(store));
    ShowLocks();
    request_fade();
    MenuManager* menu = MenuManager::_instance.get();
    // Looks up the popup directly, because Popup() would create one just to hide it.
    if (PopupPanel* popup = menu ? menu->popupPanel.get() : levelPopup_.get()) popup->game_object().set_active(false);
}

// The menu supplies its own popup. In a level one is made beside this panel on first use and kept
// for later offers; null means it could not be made, which MenuPopup logs.
PopupPanel* EnvironmentPanel::Popup() {
    if (MenuManager* menu = MenuManager::_instance.get()) return menu->EnsurePopupPanel();
    if (!levelPopup_)
        if (GameObject* made = engine().instantiate("PopupPanel", game_object().parent()))
            levelPopup_ = made->get<PopupPanel>();
    return levelPopup_.get();
}

void EnvironmentPanel::OnUpgradePanel() {
    report_click("UpgradePanel");
    // Created before the destroy, while this panel can still supply the parent.
    engine().instantiate("UpgradePanel", game_object().parent());
    engine().destroy(game_object());
    request_fade();
}

// Leaves without choosing: envNo and the open keys stay as they are, and on_destroy handles the
// covering flag.
void EnvironmentPanel::Cross() {
    request_fade();
    engine().destroy(game_object());
}

}  // namespace sk
