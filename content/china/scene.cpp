// Assembles the China day from its builders (people, stand, special items, HUD, street) and links
// them: the clock label the customer handler writes, the coin icon the piles fly to, the dustbin
// text the HUD floats, and the thief warning the stand holds.
#include "content/china/scene.h"

#include <utility>

#include "content/china/layout.h"
#include "content/china/stand.h"
#include "content/china/tutorial_anchors.h"
#include "content/stand/customers.h"
#include "content/stand/hud.h"
#include "content/stand/scene_kit.h"
#include "content/stand/specials.h"
#include "core/Customer.h"
#include "core/UIManager.h"
#include "fx/LevelSoundsBuilder.h"
#include "kitchen/china/China_Manager.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"

namespace sk {

namespace L = china_layout;

void build_china_scene(Engine& e, const BalanceData& balance) {
    keep_country_level("China", 11);
    e.camera().position = {0, 0};
    e.camera().orthographic_size = L::kWorldHeight / 2;

    Engine::BuildScope scope(e);
    add_level_state(e, balance);
    add_level_sounds(e);
    add_button_click(e);
    add_street(e, L::pic::kBackdrop, L::pic::kCounter);

    const StandHud hud = build_stand_hud(e, balance);
    set_china_tutorial_anchors(hud);
    const ChinaStand stand = build_china_stand(e, balance);
    if (stand.root) place_special_items(e, *stand.root);
    StandCustomerLinks links;
    links.timerText = hud.timerText;
    links.uiCoins = hud.coinTarget;
    const StandCustomers people = build_stand_customers(e, balance, links, &balance.china);
    for (Customer* c : people.customers)
        if (c && c->drinkingOrder)
            if (auto* icon = c->drinkingOrder->get<SpriteRenderer>()) {
                icon->set_picture(L::pic::kBoardSoup);
                icon->size = L::kBoardSoupSize;
            }

    if (hud.ui) {
        hud.ui->dustbin_textparent = stand.dustbinTextParent;
        hud.ui->dustbin_text = stand.dustbinText;
        hud.ui->dustbintextintialposition = stand.dustbinTextInitialPosition;
    }
    if (stand.manager && hud.canvas) stand.manager->TheifPanel = &add_thief_warning(e, *hud.canvas);
    keep_guide_clear(e, hud);
    add_first_frame_curtain(e);
}

void register_china_scene(Engine& e, BalanceData balance) {
    e.register_scene(kChinaSceneNumber, kChinaSceneName,
                     [data = std::move(balance)](Engine& engine) { build_china_scene(engine, data); });
}

}  // namespace sk
