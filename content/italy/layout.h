#pragma once
// Where everything of the Italy pizza stand stands, and what its pictures are called. The street,
// the counter places, the HUD and the special items are shared with every stand (stand layout);
// here is the kitchen on the table cover: ovens left, plates middle, toppings and cheese beside
// them, cokes and the fridge right, the dough, cupcake and crate along the bottom.
#include <array>
#include <string_view>

#include "content/stand/layout.h"
#include "platform/math.h"

namespace sk::italy_layout {

using namespace stand_layout;

// ---- The stand's items (on the table cover) -------------------------------------------------------
// Six ovens in three columns of two; oven k: column k / 2, row k % 2 (0 upper), so each equipment
// level opens one more column.
inline constexpr int kOvens = 6;
inline constexpr std::array<Vec3, kOvens> kOvenPos = columns_of<2, 3>({-6.6f, -4.9f, -3.2f}, {-2.3f, -3.6f});
inline constexpr Vec2 kOvenSize{1.62f, 1.25f};
inline constexpr Vec2 kOvenTouchSize{1.55f, 1.15f};
inline constexpr Vec3 kPizzaInOvenOffset{0, -0.22f, 0};  // the pizza lies in the oven's mouth
inline constexpr Vec2 kPizzaInOvenSize{1.12f, 0.6f};
inline constexpr Vec2 kPizzaInOvenTouchSize{1.3f, 0.8f};
inline constexpr Vec2 kOvenLockSize{0.8f, 0.8f};  // over ovens 2 to 5

// Six plates in two rows of three; slot k: row k / 3 (0 upper), column k % 3.
inline constexpr int kPlates = 6;
inline constexpr std::array<Vec3, kPlates> kPlatePos = rows_of<2, 3>({-1.3f, 0.3f, 1.9f}, {-2.2f, -3.3f});
inline constexpr Vec2 kPlateSize{1.5f, 0.9f};
inline constexpr Vec3 kBaseOnPlateOffset{0, 0.05f, 0};
inline constexpr Vec2 kBaseSize{1.3f, 0.72f};
inline constexpr Vec2 kBaseTouchSize{1.4f, 0.85f};
inline constexpr Vec2 kPlateLockSize{0.8f, 0.8f};  // over plates 2 to 5

// Toppings and cheese between the plates and the cokes.
inline constexpr Vec3 kVegPos{3.3f, -2.25f, 0};
inline constexpr Vec3 kMeatPos{3.3f, -3.35f, 0};
inline constexpr Vec2 kBowlSize{1.05f, 0.85f};
inline constexpr Vec3 kMeatSignPos{3.3f, -2.78f, 0};  // a small tag between the bowls
inline constexpr Vec2 kMeatSignSize{0.8f, 0.34f};
inline constexpr Vec3 kCheesePos{4.45f, -2.8f, 0};
inline constexpr Vec2 kCheeseSize{1.0f, 0.9f};

// Six coke places, 3 x 2, right of the cheese; slot k: row k / 3 (0 back), column k % 3.
inline constexpr int kCokePlaces = 6;
inline constexpr std::array<Vec3, kCokePlaces> kCokePlacePos =
    rows_of<2, 3>({5.55f, 6.35f, 7.15f}, {-2.35f, -3.35f}, {0.1f, 0});
inline constexpr Vec2 kCokePlaceSize{0.75f, 0.33f};
inline constexpr Vec3 kCokeOnPlaceOffset{0, 0.35f, 0};
inline constexpr Vec2 kCokeSize{0.47f, 0.94f};
inline constexpr Vec2 kCokeTouchSize{0.7f, 0.9f};
inline constexpr Vec3 kCokeLockOffset{0, 0.22f, 0};  // over a locked place, where its bottle would stand
inline constexpr Vec2 kCokeLockSize{0.56f, 0.56f};   // over coke places 2 to 5

// The fridge at the right edge: a glass door with six small bottles, two columns of three.
inline constexpr Vec3 kFridgePos{8.25f, -2.75f, 0};
inline constexpr Vec2 kFridgeSize{1.15f, 2.1f};
inline constexpr std::array<Vec3, kCokePlaces> kFridgeBottleOffsets =
    rows_of<3, 2>({-0.22f, 0.22f}, {0.55f, 0.02f, -0.51f});
inline constexpr Vec2 kFridgeBottleSize{0.26f, 0.46f};

// Along the bottom: dustbin (left corner), dough under the plates, cupcake under the cheese, coke
// crate under the cokes.
inline constexpr Vec3 kDustbinPos{-8.25f, -4.3f, 0};
inline constexpr Vec2 kDustbinSize{1.1f, 1.25f};
inline constexpr Vec3 kDoughPos{0.3f, -4.38f, 0};
inline constexpr Vec2 kDoughSize{2.2f, 0.95f};
inline constexpr Vec3 kCupcakePos{4.4f, -4.3f, 0};
inline constexpr Vec2 kCupcakeSize{0.9f, 0.9f};
inline constexpr Vec3 kCokeCratePos{6.35f, -4.35f, 0};
inline constexpr Vec2 kCokeCrateSize{1.5f, 0.95f};

// ---- Picture names ---------------------------------------------------------------------------------
namespace pic {
using namespace stand_layout::pic;
inline constexpr std::string_view kBackdrop = "Italy/backdrop";
inline constexpr std::string_view kCounter = "Italy/counter";
// The four designs of each decoration slot, as the decoration menu stores them.
inline constexpr std::array<std::string_view, 4> kTableCovers{{"Italy/1", "Italy/2", "Italy/3", "Italy/4"}};
inline constexpr std::array<std::string_view, 4> kTableTops{
    {"Italy/top-strip-1", "Italy/top-strip-2", "Italy/top-strip-3", "Italy/top-strip-4"}};
inline constexpr std::string_view kOvenCold = "Italy/oven-cold";
inline constexpr std::string_view kOvenHot = "Italy/oven-hot";
// Pizzas: raw base, baked with vegetables, baked with meat, burnt (the order the oven steps through).
inline constexpr std::array<std::string_view, 4> kPizzas{
    {"Italy/pizza-raw", "Italy/pizza-veg", "Italy/pizza-meat", "Italy/pizza-burnt"}};
// Board pictures by pizza kind (element 0 unused: kinds are VEG_PIZZA - 6 and NON_VEG_PIZZA - 6).
inline constexpr std::array<std::string_view, 3> kBoardPizzas{
    {"Italy/pizza-raw", "Italy/board-pizza-veg", "Italy/board-pizza-meat"}};
// Raw toppings laid on a base: vegetables, meat; the cheese over them.
inline constexpr std::array<std::string_view, 2> kToppings{{"Italy/topping-veg", "Italy/topping-meat"}};
inline constexpr std::string_view kCheeseOnBase = "Italy/topping-cheese";
inline constexpr std::string_view kPlate = "Italy/plate";
inline constexpr std::string_view kVegBowl = "Italy/bowl-veg";
inline constexpr std::string_view kMeatBowl = "Italy/bowl-meat";
inline constexpr std::string_view kMeatSign = "Italy/meat-sign";
inline constexpr std::string_view kCheese = "Italy/cheese";
inline constexpr std::string_view kDough = "Italy/dough";
// Cokes: plain from the crate, chilled (frosted) from the fridge.
inline constexpr std::array<std::string_view, 2> kCokes{{"Italy/coke", "Italy/coke-chilled"}};
inline constexpr std::string_view kCokePlace = "US/coke-place";
inline constexpr std::string_view kCokeCrate = "Italy/coke-crate";
inline constexpr std::string_view kFridge = "Italy/fridge";
inline constexpr std::string_view kFridgeBottle = "Italy/fridge-bottle";
// The table's common things are the US stand's.
inline constexpr TablePictures kTable{};
}  // namespace pic

}  // namespace sk::italy_layout
