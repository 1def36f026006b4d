// Assembles the Australia day from its builders (people, stand, special items, HUD, street) and
// links them: the clock label the customer handler writes, the coin icon the piles fly to, the
// dustbin text the HUD floats, and the thief warning the stand holds.
#include "content/aus/scene.h"

#include <utility>

#include "content/aus/layout.h"
#include "content/aus/stand.h"
#include "content/aus/tutorial_anchors.h"
#include "content/stand/customers.h"
#include "content/stand/hud.h"
#include "content/stand/scene_kit.h"
#include "content/stand/specials.h"
#include "core/LevelManager.h"
#include "core/UIManager.h"
#include "fx/LevelSoundsBuilder.h"
#include "kitchen/aus/Australia_Manager.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace sk {

namespace L = aus_layout;

void build_aus_scene(Engine& e, const BalanceData& balance) {
    keep_country_level("Aus", 31);
    e.camera().position = {0, 0};
    e.camera().orthographic_size = L::kWorldHeight / 2;

    Engine::BuildScope scope(e);
    add_level_state(e, balance);
    add_level_sounds(e);
    add_button_click(e);
    add_street(e, L::pic::kBackdrop, L::pic::kCounter);

    const StandHud hud = build_stand_hud(e, balance);
    set_aus_tutorial_anchors(hud);
    const AusStand stand = build_aus_stand(e, balance);
    if (stand.root) place_special_items(e, *stand.root);
    StandCustomerLinks links;
    links.timerText = hud.timerText;
    links.uiCoins = hud.coinTarget;
    links.friesPicture = L::pic::kBoardFries;
    links.drinkPicture = L::pic::kBoardCoke;
    build_stand_customers(e, balance, links, &balance.aus);

    if (hud.ui) {
        hud.ui->dustbin_textparent = stand.dustbinTextParent;
        hud.ui->dustbin_text = stand.dustbinText;
        hud.ui->dustbintextintialposition = stand.dustbinTextInitialPosition;
    }
    if (stand.manager && hud.canvas) stand.manager->TheifPanel = &add_thief_warning(e, *hud.canvas);
    keep_guide_clear(e, hud);
    add_first_frame_curtain(e);
}

void register_aus_scene(Engine& e, BalanceData balance) {
    e.register_scene(kAusSceneNumber, kAusSceneName,
                     [data = std::move(balance)](Engine& engine) { build_aus_scene(engine, data); });
}

}  // namespace sk
