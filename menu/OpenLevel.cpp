/*
 * Shows one level button's state from the chosen country's progress, and on a press sets the level
 * number and scene name that the loading screen uses.
 */
#include "menu/OpenLevel.h"

#include "core/LevelManager.h"
#include "core/progress/ScrambledCounter.h"
#include "menu/AllScence.h"
#include "menu/CountryScenes.h"
#include "menu/Loader.h"
#include "menu/MenuManager.h"
#include "menu/ReportClick.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

void show(const Ref<GameObject>& o, bool on) {
    if (o) o->set_active(on);
}

}  // namespace

void OpenLevel::on_enable() {
    const PrefStore& store = engine().store();
    const std::int32_t done = get_counter(store, MenuManager::envNo + "Levels");
    myName = MenuManager::envNo + "Stars";
    show(myTick, false);
    // With `done` at 3, level 3 is ticked, level 4 is open without a tick, and level 5 is locked.
    if (myLevel <= done) {
        show(myTick, true);
        show(myLock, false);
    } else if (myLevel - 1 == done) {  // the next level; `done` may read as the largest count
        show(myLock, false);
    } else {
        show(myLock, true);
    }
    if (auto* button = game_object().get<Button>()) button->interactable = myLevel - 1 <= done;
    show(myStar, store.has_key(myName + std::to_string(myLevel)));
}

void OpenLevel::SelectLevel() {
    report_click("GameStart");
    if (AllScence* all = AllScence::_instance.get(); all && all->loader) {
        all->loader->keep_across_scenes = all->loader->parent() == nullptr;
        all->loader->set_active(true);
    }
    const std::optional<CountryScene> country = country_scene(MenuManager::envNo);
    if (!country) return;
    // With an offset of 10, the country's level 3 becomes level 13 overall.
    finalLevel = country->levelOffset + myLevel;
    LevelManager::levelNo = finalLevel;
    if (MenuManager* menu = MenuManager::_instance.get(); menu && menu->loader) {
        menu->loader->set_as_last_sibling();
        menu->loader->set_active(true);
    }
    // Can be set after the screen is shown, because Loader reads the name only once its bar has
    // filled, many frames later.
    Loader::levelToLoad = std::string(country->scene);
}

}  // namespace sk
