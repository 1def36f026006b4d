// Assembles the US day from its builders (people, stand, special items, HUD, street) and links
// them: the clock label the customer handler writes, the coin icon the piles fly to, the dustbin
// text the HUD floats, and the thief warning the stand holds.
#include "content/us/scene.h"

#include <utility>

#include "content/stand/customers.h"
#include "content/stand/hud.h"
#include "content/stand/scene_kit.h"
#include "content/stand/specials.h"
#include "content/us/layout.h"
#include "content/us/stand.h"
#include "content/us/tutorial_anchors.h"
#include "core/CustomerHandler.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "fx/LevelSoundsBuilder.h"
#include "kitchen/us/US_Manager.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace sk {

namespace L = us_layout;

void build_us_scene(Engine& e, const BalanceData& balance) {
    keep_country_level("US", 1);
    e.camera().position = {0, 0};
    e.camera().orthographic_size = L::kWorldHeight / 2;

    Engine::BuildScope scope(e);
    add_level_state(e, balance);
    add_level_sounds(e);
    add_button_click(e);
    add_street(e, L::pic::kBackdrop, L::pic::kCounter);

    const StandHud hud = build_stand_hud(e, balance);
    set_us_tutorial_anchors(hud);
    const UsStand stand = build_us_stand(e, balance);
    // The bell, radio, whistle and handcuffs the stand shows get their behaviour (and the HUD
    // its radio music) from the special items.
    if (stand.root) place_special_items(e, *stand.root);
    StandCustomerLinks links;
    links.timerText = hud.timerText;
    links.uiCoins = hud.coinTarget;
    build_stand_customers(e, balance, links);

    // What the builders cannot know of one another.
    if (hud.ui) {
        hud.ui->dustbin_textparent = stand.dustbinTextParent;
        hud.ui->dustbin_text = stand.dustbinText;
        hud.ui->dustbintextintialposition = stand.dustbinTextInitialPosition;
    }
    if (stand.manager && hud.canvas) stand.manager->TheifPanel = &add_thief_warning(e, *hud.canvas);
    add_first_frame_curtain(e);
}

void register_us_scene(Engine& e, BalanceData balance) {
    e.register_scene(kUsSceneNumber, kUsSceneName,
                     [data = std::move(balance)](Engine& engine) { build_us_scene(engine, data); });
}

}  // namespace sk
