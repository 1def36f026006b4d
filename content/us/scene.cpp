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

void build_us_scene(Engine& e, const BalanceData& balance) {
    StandScene scene;
    scene.country = "US";
    scene.firstLevel = 1;
    scene.worldHeight = L::kWorldHeight;
    scene.backdropPicture = L::pic::kBackdrop;
    scene.counterPicture = L::pic::kCounter;
    scene.setTutorialAnchors = set_us_tutorial_anchors;
    scene.buildKitchen = [&] { return kitchen_of(build_us_stand(e, balance)); };
    build_stand_scene(e, balance, scene);
}

void register_us_scene(Engine& e, BalanceData balance) {
    e.register_scene(kUsSceneNumber, kUsSceneName,
                     [data = std::move(balance)](Engine& engine) { build_us_scene(engine, data); });
}

}  // namespace sk
