/*
 * Runs the menu scene: start loads the shared item counts from the store and, when a level has
 * asked for a country, opens that country's level panel. The button handlers build panels from
 * named templates, or show and hide objects the scene already holds. Panels elsewhere find the
 * menu through _instance, which awake sets before start runs. The message popup is made on first
 * use and kept, so each message must reset what the last one left in it.
 */
#include "menu/MenuManager.h"

#include <spdlog/spdlog.h>

#include "core/AchievementChild.h"
#include "core/progress/FirstRunDefaults.h"
#include "core/progress/ScrambledCounter.h"
#include "fx/SoundManager.h"
#include "menu/CountryScenes.h"
#include "menu/PopupPanel.h"
#include "menu/ReportClick.h"
#include "platform/engine.h"

namespace sk {

namespace {

// Calls set_active only when the state really changes, so update can use this every frame; an
// unset reference is ignored.
void show(const Ref<GameObject>& o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}

}  // namespace

// An unknown name leaves an earlier request in place, because the check returns before
// countryOnArrival is written.
void MenuManager::open_country_on_arrival(std::string_view country) {
    if (!country_scene(country)) {
        spdlog::warn("no country '{}' to open in the menu", country);
        return;
    }
    countryOnArrival = std::string(country);
}

void MenuManager::awake() {
    _instance = this;  // panels built with the menu already see it
    // The menu's sound toggle follows every toggle made in a level (and the level's in the menu).
    if (menuSoundButton) SoundManager::menuSoundButton = menuSoundButton.get();
}

void MenuManager::start() {
    _instance = this;
    Engine& e = engine();
    e.set_target_fps(120);
    PrefStore& store = e.store();
    AchievementChild::check_claim = store.get_int("claimvalue", 0);
    // The defaults are written before the two counters are read, so a first run picks up whatever
    // they store. The presence of PlateUpgrade alone decides whether this is a first run.
    if (!store.has_key("PlateUpgrade")) write_first_run_defaults(store, e.random(), FirstRunVariant::Menu);
    cupcakeNo = get_counter(store, "Cupcake");
    handcuffNo = get_counter(store, "Handcuff");

    // Back from a level where a country was chosen on the pause panel: straight to its levels.
    if (!countryOnArrival.empty()) {
        // The exchange empties the request as it is used, so a later menu start opens on the front
        // page. envNo must be set before the panel is shown, because the level buttons read it as
        // they are enabled.
        envNo = std::exchange(countryOnArrival, {});
        show(levelPanel, true);
    }
}

// The hint follows the stored value rather than an event, so it disappears by itself once
// claimvalue is back at 0.
void MenuManager::update() { show(achievment_hint, engine().store().get_int("claimvalue", 0) > 0); }

void MenuManager::on_destroy() {
    // The shared toggle is cleared only while it is still this menu's own, so one registered by
    // another scene in the meantime is kept.
    if (SoundManager::menuSoundButton == menuSoundButton.get()) SoundManager::menuSoundButton.reset();
}

GameObject* MenuManager::OpenUnderMenu(std::string_view templateName) {
    return engine().instantiate(templateName, &game_object());
}

void MenuManager::USLevel() {
    report_click("UsLevel");
    OpenUnderMenu("EnvPanel");
}

void MenuManager::LevelPanelCross() {
    OpenUnderMenu("EnvPanel");
    show(levelPanel, false);
}

void MenuManager::Upgrades() {
    report_click("UpgradesPanel");
    OpenUnderMenu("UpgradePanel");
}

void MenuManager::loader2f() {
    if (!loader2) return;
    loader2->set_as_last_sibling();
    show(loader2, true);
}

void MenuManager::Achievments() {
    report_click("AchievmentPanel");
    OpenUnderMenu("AchievementsPanel");
    show(loader2, false);
}

void MenuManager::Exitpanel() {
    // One confirmation at a time: a second back press brings the open one forward.
    if (exitPanel_) {
        exitPanel_->set_as_last_sibling();
        return;
    }
    exitPanel_ = OpenUnderMenu("ExitPanel");
}

void MenuManager::GameExit() { report_click("GameExit"); }

// The gold panel is placed beside this object, not under it, because this object is destroyed
// right afterwards and would take a child with it.
void MenuManager::GoldPanel() {
    if (GameObject* parent = game_object().parent())
        engine().instantiate("GoldPanel", parent);
    else
        engine().instantiate("GoldPanel", nullptr);
    engine().destroy(game_object());
}

void MenuManager::GeneratePopupPanel() { engine().instantiate("EqPopupPanel", game_object().parent()); }

void MenuManager::EnableFadePanel() {}

void MenuManager::FadeInOff() { show(fadePanel, false); }

void MenuManager::Insufficinetcoin() { OpenUnderMenu("InsufficinetCoin"); }
void MenuManager::Insufficinetgold() { OpenUnderMenu("InsufficinetGold"); }
void MenuManager::Alreadypurchase() { OpenUnderMenu("Already"); }
void MenuManager::Radiopurchase() { OpenUnderMenu("AlreadyRadiol"); }
void MenuManager::Bellpurchase() { OpenUnderMenu("Alreadybell"); }
void MenuManager::Whistlepurchase() { OpenUnderMenu("AlreadyWhistle"); }

// Gives nullptr when the template cannot be built or carries no PopupPanel; popupPanel then stays
// empty and the next call tries again.
PopupPanel* MenuManager::EnsurePopupPanel() {
    if (!popupPanel) {
        GameObject* made = OpenUnderMenu("PopupPanel");
        if (!made) return nullptr;
        popupPanel = made->get_in_children<PopupPanel>();
    }
    return popupPanel.get();
}

PopupPanel* MenuManager::ShowMessage(std::string_view message) {
    PopupPanel* popup = EnsurePopupPanel();
    if (!popup) return nullptr;
    // The popup is reused, so an answer left from an earlier question is dropped here.
    popup->onYes = nullptr;
    popup->game_object().set_active(true);
    // Needed for a popup that is already open: activating it again does not run its on_enable,
    // which otherwise moves it forward.
    popup->game_object().set_as_last_sibling();
    popup->EnablePopup(message, false);
    return popup;
}

}  // namespace sk
