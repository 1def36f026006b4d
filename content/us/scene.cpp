// Assembles the US day in the frame every stand shares (content/stand/stand_scene.h):
// the hot-dog stand, with the US board and pace.
#include "content/us/scene.h"

#include <utility>

#include "content/stand/stand_scene.h"
#include "content/us/layout.h"
#include "content/us/stand.h"
#include "content/us/tutorial_anchors.h"
#include "kitchen/us/US_Manager.h"
#include "platform/engine.h"

namespace sk {

namespace L = us_layout;

namespace {

StandScene us_day(Engine& e, const BalanceData& balance) {
    return {.country = "US",
            .firstLevel = 1,
            .backdropPicture = L::pic::kBackdrop,
            .counterPicture = L::pic::kCounter,
            .setTutorialAnchors = set_us_tutorial_anchors,
            .buildKitchen = [&] { return kitchen_of(build_us_stand(e, balance)); }};
}

}  // namespace

void register_us_scene(Engine& e, BalanceData balance) {
    register_stand_scene(e, kUsSceneNumber, kUsSceneName, std::move(balance), us_day);
}

}  // namespace sk
