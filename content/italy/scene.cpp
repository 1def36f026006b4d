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

void build_italy_scene(Engine& e, const BalanceData& balance) {
    StandScene scene;
    scene.country = "Italy";
    scene.firstLevel = 21;
    scene.worldHeight = L::kWorldHeight;
    scene.backdropPicture = L::pic::kBackdrop;
    scene.counterPicture = L::pic::kCounter;
    // A pizza takes longer than a hot dog: the Italy customers come at their own pace and wait longer.
    scene.days = &balance.italy;
    scene.setTutorialAnchors = set_italy_tutorial_anchors;
    scene.buildKitchen = [&] { return kitchen_of(build_italy_stand(e, balance)); };
    build_stand_scene(e, balance, scene);
}

void register_italy_scene(Engine& e, BalanceData balance) {
    e.register_scene(kItalySceneNumber, kItalySceneName,
                     [data = std::move(balance)](Engine& engine) { build_italy_scene(engine, data); });
}

}  // namespace sk
