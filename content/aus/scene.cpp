// Assembles the Australia day in the frame every stand shares (content/stand/stand_scene.h):
// the burger stand, whose boards show fries and its own drink.
#include "content/aus/scene.h"

#include <utility>

#include "content/aus/layout.h"
#include "content/aus/stand.h"
#include "content/aus/tutorial_anchors.h"
#include "content/stand/stand_scene.h"
#include "kitchen/aus/Australia_Manager.h"
#include "platform/engine.h"

namespace sk {

namespace L = aus_layout;

namespace {

StandScene aus_day(Engine& e, const BalanceData& balance) {
    return {.country = "Aus",
            .firstLevel = 31,
            .backdropPicture = L::pic::kBackdrop,
            .counterPicture = L::pic::kCounter,
            .days = &balance.aus,
            .setTutorialAnchors = set_aus_tutorial_anchors,
            .buildKitchen = [&] { return kitchen_of(build_aus_stand(e, balance)); },
            .linkCustomers =
                [](StandCustomerLinks& links) {
                    links.friesPicture = L::pic::kBoardFries;
                    links.drinkPicture = L::pic::kBoardCoke;
                }};
}

}  // namespace

void register_aus_scene(Engine& e, BalanceData balance) {
    register_stand_scene(e, kAusSceneNumber, kAusSceneName, std::move(balance), aus_day);
}

}  // namespace sk
