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

namespace {

// The result keeps a pointer into `balance`, and buildKitchen captures `e` and `balance` by
// reference, so both must outlive the returned StandScene. The kitchen itself is built only when
// buildKitchen is called.
StandScene china_day(Engine& e, const BalanceData& balance) {
    return {.country = "China",
            .firstLevel = 11,
            .backdropPicture = L::pic::kBackdrop,
            .counterPicture = L::pic::kCounter,
            .days = &balance.china,
            .setTutorialAnchors = set_china_tutorial_anchors,
            .buildKitchen = [&] { return kitchen_of(build_china_stand(e, balance)); },
            .dressCustomers =
                [](const StandCustomers& people) {
                    // Empty customer slots, customers without a drink place and places without a
                    // sprite are skipped. Only the look changes here; the order logic is
                    // untouched.
                    for (Customer* c : people.customers)
                        if (c && c->drinkingOrder)
                            if (auto* icon = c->drinkingOrder->get<SpriteRenderer>()) {
                                icon->set_picture(L::pic::kBoardSoup);
                                icon->size = L::kBoardSoupSize;
                            }
                }};
}

}  // namespace

// `balance` is taken by value and moved on, so the caller's own copy isn't tied to the scene.
void register_china_scene(Engine& e, BalanceData balance) {
    register_stand_scene(e, kChinaSceneNumber, kChinaSceneName, std::move(balance), china_day);
}

}  // namespace sk
