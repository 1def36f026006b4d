// Assembles the Italy day in the frame every stand shares (content/stand/stand_scene.h):
// the pizza stand.
#include "content/italy/scene.h"

#include <utility>

#include "content/italy/layout.h"
#include "content/italy/stand.h"
#include "content/italy/tutorial_anchors.h"
#include "content/stand/stand_scene.h"
#include "kitchen/italy/Italy_Manager.h"
#include "platform/engine.h"

namespace sk {

namespace L = italy_layout;

namespace {

StandScene italy_day(Engine& e, const BalanceData& balance) {
    // A pizza takes longer than a hot dog: the Italy customers come at their own pace and wait longer.
    return {.country = "Italy",
            .firstLevel = 21,
            .backdropPicture = L::pic::kBackdrop,
            .counterPicture = L::pic::kCounter,
            .days = &balance.italy,
            .setTutorialAnchors = set_italy_tutorial_anchors,
            .buildKitchen = [&] { return kitchen_of(build_italy_stand(e, balance)); }};
}

}  // namespace

void register_italy_scene(Engine& e, BalanceData balance) {
    register_stand_scene(e, kItalySceneNumber, kItalySceneName, std::move(balance), italy_day);
}

}  // namespace sk
