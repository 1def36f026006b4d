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

void build_aus_scene(Engine& e, const BalanceData& balance) {
    StandScene scene;
    scene.country = "Aus";
    scene.firstLevel = 31;
    scene.worldHeight = L::kWorldHeight;
    scene.backdropPicture = L::pic::kBackdrop;
    scene.counterPicture = L::pic::kCounter;
    scene.days = &balance.aus;
    scene.setTutorialAnchors = set_aus_tutorial_anchors;
    scene.buildKitchen = [&] { return kitchen_of(build_aus_stand(e, balance)); };
    scene.linkCustomers = [](StandCustomerLinks& links) {
        links.friesPicture = L::pic::kBoardFries;
        links.drinkPicture = L::pic::kBoardCoke;
    };
    build_stand_scene(e, balance, scene);
}

void register_aus_scene(Engine& e, BalanceData balance) {
    e.register_scene(kAusSceneNumber, kAusSceneName,
                     [data = std::move(balance)](Engine& engine) { build_aus_scene(engine, data); });
}

}  // namespace sk
