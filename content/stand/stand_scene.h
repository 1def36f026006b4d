#pragma once
// The frame every stand's day scene is built in: the level state, the sounds, the street, the HUD,
// the customers, the special items and the thief warning, in that order, linked to one another.
// A stand's scene file names its country, street pictures and tuning, and builds only its own
// kitchen and tutorial anchors.
#include <functional>
#include <string>
#include <string_view>

#include "content/stand/customers.h"
#include "content/stand/hud.h"
#include "content/stand/layout.h"
#include "core/BalanceData.h"
#include "platform/math.h"

namespace sk {

class Engine;
class GameObject;
class Stand;
class WorldText;

// What the frame links of a stand's own kitchen (each stand's builder returns these and more).
struct StandKitchen {
    GameObject* root = nullptr;  // "Stand"; the special items are placed under it
    Stand* manager = nullptr;    // keeps the thief warning
    // The floating "-10" over the dustbin, which the HUD shows and hides.
    GameObject* dustbinTextParent = nullptr;
    WorldText* dustbinText = nullptr;
    Vec3 dustbinTextInitialPosition;
};

// The common parts of any stand builder's result.
template <class BuiltStand>
StandKitchen kitchen_of(const BuiltStand& s) {
    return {s.root, s.manager, s.dustbinTextParent, s.dustbinText, s.dustbinTextInitialPosition};
}

struct StandScene {
    std::string_view country = {};  // "US", "China", ...
    int firstLevel = 1;             // the country's first level
    std::string_view backdropPicture = {}, counterPicture = {};
    const StandDays* days = nullptr;  // the stand's customer pace and patience; none: the US ones
    std::function<void(const StandHud&)> setTutorialAnchors = {};
    std::function<StandKitchen()> buildKitchen = {};
    // Optional: what the stand's board shows besides the food (fries, its own drink).
    std::function<void(StandCustomerLinks&)> linkCustomers = {};
    // Optional: changes to the customers once they are built (their board pictures).
    std::function<void(const StandCustomers&)> dressCustomers = {};
    float worldHeight = stand_layout::kWorldHeight;  // the world's height the camera shows
};

void build_stand_scene(Engine& e, const BalanceData& balance, const StandScene& scene);

// What a stand says of its day for the frame; `e` and `balance` outlive the scene's build.
using DescribeStandScene = StandScene (*)(Engine& e, const BalanceData& balance);

// Registers a stand's day as scene `number` called `name`, with its own copy of `balance`: each
// load builds the frame around what `describe` says of the stand.
void register_stand_scene(Engine& e, int number, std::string name, BalanceData balance, DescribeStandScene describe);

}  // namespace sk
