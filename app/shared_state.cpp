/*
 * Gathers the resets of static state into one call. reset_shared_state sets the language, then
 * runs each listed class's own static reset_shared, so the knowledge of which fields to restore
 * stays with the class and this list only names the classes. Static fields outlive the objects
 * that use them, so without this call one test would start with the values left by the one before.
 * It takes no engine and returns nothing.
 */
#include "app/shared_state.h"

#include "core/AchievementChild.h"
#include "core/Coins.h"
#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/DayPace.h"
#include "core/GameSettings.h"
#include "core/LevelManager.h"
#include "core/Stand.h"
#include "core/Thief.h"
#include "core/TimeStop.h"
#include "core/UIManager.h"
#include "core/progress/SpecialItemCounts.h"
#include "fx/LevelSoundManager.h"
#include "fx/SceneMusic.h"
#include "fx/SoundManager.h"
#include "host/AdMander.h"
#include "host/PlatformButtons.h"
#include "kitchen/aus/Australia_Manager.h"
#include "kitchen/china/China_Manager.h"
#include "kitchen/italy/Italy_Manager.h"
#include "kitchen/us/HotDog.h"
#include "kitchen/us/US_Manager.h"
#include "menu/AllScence.h"
#include "menu/DecorationPanel.h"
#include "menu/EquimentShowInfo.h"
#include "menu/EquipmentPanel.h"
#include "menu/ForExit.h"
#include "menu/GoldPanel.h"
#include "menu/InAppManager.h"
#include "menu/Loader.h"
#include "menu/MenuManager.h"
#include "menu/SettingsPanel.h"
#include "platform/text_language.h"
#include "specials/TutorialPanel.h"

namespace sk {

void reset_shared_state() {
    // Each class with shared fields adds its reset here, in one line.
    set_language(Language::Chinese);
    // The list is kept by hand: a class left out still compiles, and its values simply carry over.
    // A test that wants other values, the language included, must set them after this call.
    LevelManager::reset_shared();
    DayPace::reset_shared();
    GameSettings::reset_shared();
    SettingsPanel::reset_shared();
    UIManager::reset_shared();
    TutorialPanel::reset_shared();
    CustomerHandler::reset_shared();
    Customer::reset_shared();
    Coins::reset_shared();
    Thief::reset_shared();
    AchievementChild::reset_shared();
    Stand::reset_shared();
    US_Manager::reset_shared();
    China_Manager::reset_shared();
    Italy_Manager::reset_shared();
    Australia_Manager::reset_shared();
    HotDog::reset_shared();
    MenuManager::reset_shared();
    SpecialItemCounts::reset_shared();
    Loader::reset_shared();
    AllScence::reset_shared();
    ForExit::reset_shared();
    PlatformButtons::reset_shared();
    AdMander::reset_shared();
    SoundManager::reset_shared();
    LevelSoundManager::reset_shared();
    TimeStop::reset_shared();
    EquipmentPanel::reset_shared();
    EquimentShowInfo::reset_shared();
    DecorationPanel::reset_shared();
    GoldPanel::reset_shared();
    // No include above is named after ShopPanel; its declaration arrives through one of the other
    // headers, so an include that looks unused may be the one this line needs.
    ShopPanel::reset_shared();
    InAppManager::reset_shared();
    SceneMusic::reset_shared();
}

}  // namespace sk
