// Assembles the China day in the frame every stand shares (content/stand/stand_scene.h):
// the noodle stand, whose boards show soup where the others show a drink.
#include "content/china/scene.h"

#include <utility>

#include "content/china/layout.h"
#include "content/china/stand.h"
#include "content/china/tutorial_anchors.h"
#include "content/stand/stand_scene.h"
#include "core/Customer.h"
#include "kitchen/china/China_Manager.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace sk {

namespace L = china_layout;

void build_china_scene(Engine& e, const BalanceData& balance) {
    StandScene scene;
    scene.country = "China";
    scene.firstLevel = 11;
    scene.worldHeight = L::kWorldHeight;
    scene.backdropPicture = L::pic::kBackdrop;
    scene.counterPicture = L::pic::kCounter;
    scene.days = &balance.china;
    scene.setTutorialAnchors = set_china_tutorial_anchors;
    scene.buildKitchen = [&] { return kitchen_of(build_china_stand(e, balance)); };
    scene.dressCustomers = [](const StandCustomers& people) {
        for (Customer* c : people.customers)
            if (c && c->drinkingOrder)
                if (auto* icon = c->drinkingOrder->get<SpriteRenderer>()) {
                    icon->set_picture(L::pic::kBoardSoup);
                    icon->size = L::kBoardSoupSize;
                }
    };
    build_stand_scene(e, balance, scene);
}

void register_china_scene(Engine& e, BalanceData balance) {
    e.register_scene(kChinaSceneNumber, kChinaSceneName,
                     [data = std::move(balance)](Engine& engine) { build_china_scene(engine, data); });
}

}  // namespace sk
