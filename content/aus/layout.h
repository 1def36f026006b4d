#pragma once
// Where everything of the Australia burger stand stands, and what its pictures are called. The
// street, the counter places, the HUD and the special items are shared with every stand; here is
// the kitchen on the table cover: grills left, plates middle, topping bowls and the fryer right of
// them, cokes at the right edge, stock boxes along the bottom.
#include <array>
#include <string_view>

#include "content/stand/layout.h"
#include "platform/math.h"

namespace sk::aus_layout {

using namespace stand_layout;

// ---- Grills: three side by side on the left, two places each (upper and lower) ------------------
inline constexpr int kGrills = 3;
inline constexpr int kGrillPlaces = 6;
inline constexpr std::array<Vec3, kGrills> kGrillPos{{{-7.45f, -2.65f, 0}, {-5.6f, -2.65f, 0}, {-3.75f, -2.65f, 0}}};
inline constexpr Vec2 kGrillSize{1.75f, 1.75f};
inline constexpr std::array<Vec3, kGrillPlaces> kGrillPlacePos =
    columns_of<2, 3>({-7.45f, -5.6f, -3.75f}, {-2.25f, -3.05f});
inline constexpr Vec2 kGrillPlaceSize{1.45f, 0.62f};
inline constexpr Vec2 kPattySize{1.2f, 0.4f};
inline constexpr Vec2 kPattyTouchSize{1.35f, 0.7f};
inline constexpr Vec2 kGrillLockSize{0.8f, 0.8f};  // on the faded picture of a locked grill

// ---- Plates: two rows of three; slot k: row k / 3 (0 upper), column k % 3 -----------------------
inline constexpr int kPlates = 6;
inline constexpr std::array<Vec3, kPlates> kPlatePos = rows_of<2, 3>({-1.75f, -0.3f, 1.15f}, {-2.35f, -3.45f});
inline constexpr Vec2 kPlateSize{1.4f, 0.7f};
inline constexpr Vec2 kPlateLockSize{0.75f, 0.75f};
// A burger is drawn in one frame of 1.2 x 1.0 with all its layers; it stands a little above its plate.
inline constexpr Vec3 kBurgerOnPlateOffset{0, 0.3f, 0};
inline constexpr Vec2 kBurgerSize{1.2f, 1.0f};
inline constexpr Vec2 kBurgerTouchSize{1.2f, 0.95f};
// The patty on a burger, relative to the burger (the grill's picture, a little smaller).
inline constexpr Vec3 kPattyOnBurgerOffset{0, -0.18f, 0};
inline constexpr Vec2 kPattyOnBurgerSize{1.14f, 0.32f};
// How much of the stack each layer takes, as the burger pictures draw them: patty, cabbage,
// tomato, onion (a missing layer lets everything above it down by that much).
inline constexpr std::array<float, 4> kBurgerLayerThickness{0.12f, 0.065f, 0.11f, 0.04f};

// ---- Topping bowls, each on its tray, in a row right of the plates --------------------------------
inline constexpr std::array<Vec3, 3> kToppingPos{
    {{2.45f, -2.2f, 0}, {3.35f, -2.2f, 0}, {4.25f, -2.2f, 0}}};  // tomato, onion, cabbage
inline constexpr Vec2 kBowlSize{0.8f, 0.55f};
inline constexpr Vec3 kToppingStockOffset{0, -0.22f, 0};
inline constexpr Vec2 kToppingStockSize{0.9f, 0.4f};

// ---- The fryer under the bowls, and six fries places (two rows of three) beside it --------------
inline constexpr Vec3 kFryerPos{3.3f, -3.55f, 0};
inline constexpr Vec2 kFryerSize{2.3f, 1.3f};
inline constexpr std::array<Vec3, 3> kFriesClusterPos{{{2.65f, -3.1f, 0}, {3.3f, -3.1f, 0}, {3.95f, -3.1f, 0}}};
inline constexpr Vec2 kFriesClusterSize{0.5f, 0.36f};
inline constexpr int kFriesPlaces = 6;
inline constexpr std::array<Vec3, kFriesPlaces> kFriesPlacePos =
    rows_of<2, 3>({4.85f, 5.4f, 5.95f}, {-3.25f, -4.05f}, {0.1f, 0});
inline constexpr Vec2 kFriesPlaceSize{0.55f, 0.22f};
// The steel rack the six places are wells of, part of the fryer station.
inline constexpr Vec3 kFriesTrayPos{5.4f, -3.65f, 0.3f};
inline constexpr Vec2 kFriesTraySize{1.75f, 1.35f};
inline constexpr Vec3 kFriesOnPlaceOffset{0, 0.3f, 0};
inline constexpr Vec2 kFriesPackSize{0.5f, 0.6f};

// ---- Nine coke places, 3 x 3, at the right edge; the crate under them ----------------------------
inline constexpr int kCokePlaces = 9;
inline constexpr std::array<Vec3, kCokePlaces> kCokePlacePos =
    rows_of<3, 3>({6.75f, 7.45f, 8.15f}, {-2.0f, -2.75f, -3.5f}, {0.2f, 0.1f, 0});
inline constexpr Vec2 kCokePlaceSize{0.65f, 0.3f};
// The wooden tray the nine places are wells of.
inline constexpr Vec3 kCokeTrayPos{7.45f, -2.75f, 0.3f};
inline constexpr Vec2 kCokeTraySize{2.25f, 2.1f};
inline constexpr Vec3 kCokeOnPlaceOffset{0, 0.3f, 0};
inline constexpr Vec2 kCokeSize{0.4f, 0.8f};
inline constexpr Vec2 kCokeTouchSize{0.6f, 0.78f};
inline constexpr Vec3 kCokeCratePos{7.45f, -4.42f, 0};
inline constexpr Vec2 kCokeCrateSize{1.0f, 1.1f};

// ---- Along the bottom: dustbin, patty box, bun box, cupcake ---------------------------------------
inline constexpr Vec3 kDustbinPos{-8.2f, -4.3f, 0};
inline constexpr Vec2 kDustbinSize{1.1f, 1.25f};
inline constexpr Vec3 kPattyBoxPos{-5.6f, -4.35f, 0};
inline constexpr Vec2 kPattyBoxSize{1.9f, 0.95f};
inline constexpr Vec3 kBunBoxPos{-0.3f, -4.4f, 0};
inline constexpr Vec2 kBunBoxSize{2.0f, 0.9f};
inline constexpr Vec3 kCupcakePos{1.6f, -4.4f, 0};
inline constexpr Vec2 kCupcakeSize{0.85f, 0.85f};

// ---- Picture names ---------------------------------------------------------------------------------
namespace pic {
using namespace stand_layout::pic;
inline constexpr std::string_view kBackdrop = "Aus/backdrop";
inline constexpr std::string_view kCounter = "Aus/counter";
// The four designs of each decoration slot, as the decoration menu stores them.
inline constexpr std::array<std::string_view, 4> kTableCovers{{"Aus/1", "Aus/2", "Aus/3", "Aus/4"}};
inline constexpr std::array<std::string_view, 4> kTableTops{
    {"Aus/top-shed-1", "Aus/top-shed-2", "Aus/top-shed-3", "Aus/top-shed-4"}};
inline constexpr std::string_view kGrill = "Aus/grill";
inline constexpr std::string_view kGrillPlace = "Aus/grill-place";
// Patties by doneness: raw, cooking, perfect, burnt (the order the grill steps through).
inline constexpr std::array<std::string_view, 4> kPatties{
    {"Aus/patty-raw", "Aus/patty-cooking", "Aus/patty-perfect", "Aus/patty-burnt"}};
// The burger's layers, each drawn in the burger's frame.
inline constexpr std::string_view kBunBottom = "Aus/burger-bun-bottom";
inline constexpr std::string_view kBunTop = "Aus/burger-bun-top";
inline constexpr std::string_view kTomatoLayer = "Aus/burger-tomato";
inline constexpr std::string_view kOnionLayer = "Aus/burger-onion";
inline constexpr std::string_view kCabbageLayer = "Aus/burger-cabbage";
// Board pictures of BURGER, then BURGER_TOMATO to BURGER_COMPLETE in the order kinds' order.
inline constexpr std::array<std::string_view, 8> kBoardBurgers{
    {"Aus/board-burger", "Aus/board-burger-tomato", "Aus/board-burger-onion", "Aus/board-burger-cabbage",
     "Aus/board-burger-tomato-onion", "Aus/board-burger-tomato-cabbage", "Aus/board-burger-onion-cabbage",
     "Aus/board-burger-complete"}};
inline constexpr std::string_view kBoardFries = "Aus/board-fries";
inline constexpr std::string_view kBoardCoke = "Aus/board-coke";
inline constexpr std::string_view kPlate = "Aus/plate";
inline constexpr std::array<std::string_view, 3> kBowls{{"Aus/bowl-tomato", "Aus/bowl-onion", "Aus/bowl-cabbage"}};
inline constexpr std::string_view kToppingStock = "Aus/topping-stock";
inline constexpr std::array<std::string_view, 3> kFryers{{"Aus/fryer-1", "Aus/fryer-2", "Aus/fryer-3"}};
inline constexpr std::string_view kFriesCluster = "Aus/fries-cluster";
inline constexpr std::string_view kFriesPack = "Aus/fries-pack";
inline constexpr std::string_view kFriesPlace = "Aus/fries-place";  // the bright rim of a well in use
inline constexpr std::string_view kFriesTray = "Aus/fries-tray";
inline constexpr std::string_view kCoke = "Aus/coke";
inline constexpr std::string_view kCokePlace = "Aus/coke-place";  // the bright rim of a well in use
inline constexpr std::string_view kCokeTray = "Aus/coke-tray";
inline constexpr std::string_view kCokeCrate = "Aus/coke-crate";
inline constexpr std::string_view kBunBox = "Aus/bun-box";
inline constexpr std::string_view kPattyBox = "Aus/patty-box";
// The table's common things in the stand's own colours ("no patty yet" is the error mark on a bun).
inline constexpr TablePictures kTable{"Aus/lock",    "Aus/selection",    "Aus/error", "Aus/cupcake",
                                      "Aus/dustbin", "Aus/welcome-sign", "Aus/radio", "Aus/whistle",
                                      "Aus/bell",    "Aus/handcuffs"};
}  // namespace pic

}  // namespace sk::aus_layout
