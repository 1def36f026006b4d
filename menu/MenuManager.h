#pragma once
// The menu scene's controller. Its shared fields (country, consumables owned, the live
// controller) and the two currency properties are read by the whole game. The live controller
// opens the menu's panels and popups; panels elsewhere test `_instance` to know whether they
// are in the menu.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LevelManager.h"
#include "core/progress/Currency.h"
#include "core/progress/SpecialItemCounts.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Image;
class PopupPanel;
class PopupPanel2;
class SoundManager;

class MenuManager : public Component {
public:
    Ref<GameObject> levelPanel;  // hidden until a country is chosen
    Ref<GameObject> fadePanel;
    Ref<Image> fadePanelImage;
    Ref<PopupPanel> popupPanel;    // the yes/no popup, made on first use and reused
    Ref<PopupPanel2> popupPanel2;  // the five-line popup of the scene
    Ref<GameObject> lastPanel;     // the shop that ran short of currency
    std::string lastPanelName;     // its template
    Ref<SoundManager> menuSoundButton;
    Ref<GameObject> loader;   // the level-start loading screen (carries a Loader)
    Ref<GameObject> loader2;  // the short bar before the achievements panel (carries a Loader2)
    Ref<GameObject> achievment_hint;

    // The shown country and the special items held live with the level core; these names
    // read and write them.
    static inline std::string& envNo = LevelManager::envNo;
    static inline Ref<MenuManager> _instance;
    static inline std::int32_t& cupcakeNo = SpecialItemCounts::cupcakeNo;
    static inline std::int32_t& handcuffNo = SpecialItemCounts::handcuffNo;
    // A country chosen from inside a level: the menu opens that country's level panel when it
    // next starts (empty: the menu opens on its front page).
    static inline std::string countryOnArrival;

    // Gold bars and coins owned, scrambled in the store.
    static std::int32_t golds(const PrefStore& store) { return sk::golds(store); }
    static void set_golds(PrefStore& store, std::int32_t v, Random& r) { sk::set_golds(store, v, r); }
    static std::int32_t totalscore(const PrefStore& store) { return sk::totalscore(store); }
    static void set_totalscore(PrefStore& store, std::int32_t v, Random& r) { sk::set_totalscore(store, v, r); }

    // Asks the next menu start to show the level panel of `country` ("US", "China", "Italy",
    // "Aus"); anything else is ignored.
    static void open_country_on_arrival(std::string_view country);

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // The front page's buttons.
    void USLevel();
    void LevelPanelCross();
    void Upgrades();
    void loader2f();
    void Achievments();
    void Exitpanel();
    void GameExit();
    void GoldPanel();
    void GeneratePopupPanel();

    // Fade requests of the menu's panels; the menu shows no flash.
    void EnableFadePanel();
    void FadeInOff();

    // Popups the shops raise.
    void Insufficinetcoin();
    void Insufficinetgold();
    void Alreadypurchase();
    void Radiopurchase();
    void Bellpurchase();
    void Whistlepurchase();

    // Shows `message` in the menu's yes/no popup with only its close button (making the popup
    // under the menu the first time). Returns the popup, or nullptr when it cannot be made.
    PopupPanel* ShowMessage(std::string_view message);
    // The menu's popup, made under the menu on first use.
    PopupPanel* EnsurePopupPanel();

    static void reset_shared() {
        _instance.reset();
        countryOnArrival.clear();
    }

private:
    GameObject* OpenUnderMenu(std::string_view templateName);
    Ref<GameObject> exitPanel_;  // the one exit confirmation open, if any
};

}  // namespace sk
