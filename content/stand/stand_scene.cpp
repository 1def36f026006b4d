/*
 * Assembles a stand's day in a fixed order: level number, street, HUD, kitchen, customers, then
 * the links between them. What differs per stand comes in through the callbacks of StandScene,
 * each skipped when empty. Registering a scene defers all of this until it is loaded.
 */
#include "content/stand/stand_scene.h"

#include <utility>

#include "content/stand/scene_kit.h"
#include "content/stand/specials.h"
#include "core/Stand.h"
#include "core/UIManager.h"
#include "fx/LevelSoundsBuilder.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

void build_stand_scene(Engine& e, const BalanceData& balance, const StandScene& scene) {
    keep_country_level(scene.country, scene.firstLevel);
    e.camera().position = {0, 0};
    // Half the height: a world 10 units tall gives 5.
    e.camera().orthographic_size = scene.worldHeight / 2;

    Engine::BuildScope scope(e);
    add_level_state(e, balance);
    add_level_sounds(e);
    add_button_click(e);
    add_street(e, scene.backdropPicture, scene.counterPicture);

    const StandHud hud = build_stand_hud(e, balance);
    if (scene.setTutorialAnchors) scene.setTutorialAnchors(hud);
    // With no kitchen builder, root and manager stay null, so the special items and the thief
    // warning are left out below.
    const StandKitchen stand = scene.buildKitchen ? scene.buildKitchen() : StandKitchen{};
    // The bell, radio, whistle and handcuffs the stand shows get their behaviour (and the HUD
    // its radio music) from the special items.
    if (stand.root) place_special_items(e, *stand.root);
    StandCustomerLinks links;
    links.timerText = hud.timerText;
    links.uiCoins = hud.coinTarget;
    if (scene.linkCustomers) scene.linkCustomers(links);
    const StandCustomers people = build_stand_customers(e, balance, links, scene.days);
    if (scene.dressCustomers) scene.dressCustomers(people);

    // What the builders cannot know of one another.
    if (hud.ui) {
        hud.ui->dustbin_textparent = stand.dustbinTextParent;
        hud.ui->dustbin_text = stand.dustbinText;
        hud.ui->dustbintextintialposition = stand.dustbinTextInitialPosition;
    }
    if (stand.manager && hud.canvas) stand.manager->TheifPanel = &add_thief_warning(e, *hud.canvas);
    // Looks up the sign, customers and coin piles by name, so it must run after they are built.
    keep_guide_clear(e, hud);
    add_first_frame_curtain(e);
}

void register_stand_scene(Engine& e, int number, std::string name, BalanceData balance, DescribeStandScene describe) {
    // The closure owns the balance, so the references passed on stay valid throughout the build.
    e.register_scene(number, std::move(name), [data = std::move(balance), describe](Engine& engine) {
        build_stand_scene(engine, data, describe(engine, data));
    });
}

}  // namespace sk
