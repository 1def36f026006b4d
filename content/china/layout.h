#pragma once
// Where everything of the China noodle stand stands, and what its pictures are called. The street,
// the counter places, the HUD and the special items are shared with every stand (stand layout);
// here is the kitchen on the table cover: three pans on their stoves left, six plates middle, three
// soup pots with six bowls right, and along the bottom the dustbin, the raw noodles, the noodle
// vegetables, the plate stack, the cupcake, the soup vegetables and the bowl stack.
#include <array>
#include <string_view>

#include "content/stand/layout.h"
#include "platform/math.h"

namespace sk::china_layout {

using namespace stand_layout;

// Drawing orders of the kitchen, back to front: a pan's parts lie over its stove, the ladle over
// the food. A carried pan or pot is lifted over the plates and bowls by kCarriedLift.
namespace kitchen_order {
inline constexpr int kStove = order::kTableTop;  // below the table top row, so no overlap
inline constexpr int kRing = order::kStation;
inline constexpr int kUtensil = order::kStation + 1;
inline constexpr int kFood = order::kItem;
inline constexpr int kSecondFood = order::kItemOverlay;
inline constexpr int kReadyFood = order::kLock;
inline constexpr int kLadle = order::kLock + 1;
inline constexpr int kMark = order::kLock + 2;  // error marks, cooking bubbles
inline constexpr int kLock = order::kLock + 3;
inline constexpr int kCarriedLift = 8;
}  // namespace kitchen_order

// The board's drink place shows the soup here (the noodle stand sells no coke): a bowl is wider
// than a bottle, so the place is too.
inline constexpr Vec2 kBoardSoupSize{0.62f, 0.8f};

// ---- Pans ---------------------------------------------------------------------------------------------
inline constexpr int kPans = 3;
inline constexpr std::array<Vec3, kPans> kPanPos{{{-7.0f, -2.55f, 0}, {-4.9f, -2.55f, 0}, {-2.8f, -2.55f, 0}}};
inline constexpr Vec2 kStoveSize{2.0f, 1.45f};
inline constexpr Vec2 kPanSize{1.9f, 1.2f};
inline constexpr Vec2 kPanTouchSize{1.7f, 1.1f};
inline constexpr Vec2 kPanFoodSize{1.3f, 0.78f};
inline constexpr Vec3 kPanFoodOffset{-0.12f, 0.04f, 0};  // the pan's bowl, left of its handle
inline constexpr Vec2 kTipTouchSize{0.6f, 0.5f};         // the ladle's tip, while carried
inline constexpr Vec3 kLadleOffset{0.35f, 0.22f, 0};
inline constexpr Vec2 kLadleSize{0.75f, 0.75f};
inline constexpr Vec2 kPanLockSize{1.1f, 1.1f};

// ---- Plates: two rows of three; slot k: row k / 3 (0 upper), column k % 3 ------------------------------
inline constexpr int kPlates = 6;
inline constexpr std::array<Vec3, kPlates> kPlatePos = rows_of<2, 3>({-0.65f, 0.75f, 2.15f}, {-2.2f, -3.25f});
inline constexpr Vec2 kPlaceSize{1.35f, 0.82f};  // the mat a plate stands on
inline constexpr Vec2 kPlateSize{1.3f, 0.78f};
inline constexpr Vec2 kPlateTouchSize{1.3f, 0.85f};
inline constexpr Vec2 kPlateNoodlesSize{1.1f, 0.66f};
inline constexpr Vec2 kPlateLockSize{0.7f, 0.7f};

// ---- Soup pots and bowls --------------------------------------------------------------------------------
inline constexpr int kPots = 3;
inline constexpr std::array<Vec3, kPots> kPotPos{{{3.85f, -2.35f, 0}, {5.55f, -2.35f, 0}, {7.25f, -2.35f, 0}}};
inline constexpr Vec2 kPotSize{1.55f, 1.3f};
inline constexpr Vec2 kPotTouchSize{1.45f, 1.2f};
inline constexpr Vec3 kPotInsideOffset{0, 0.22f, 0};
inline constexpr Vec2 kPotInsideSize{1.2f, 0.5f};
inline constexpr Vec3 kPotLadleOffset{0.45f, 0.4f, 0};
inline constexpr Vec2 kPotLockSize{0.8f, 0.8f};
inline constexpr int kBowls = 6;
inline constexpr std::array<Vec3, kBowls> kBowlPos = rows_of<1, 6>({3.3f, 4.22f, 5.14f, 6.06f, 6.98f, 7.9f}, {-3.52f});
inline constexpr Vec2 kBowlSize{0.86f, 0.62f};
inline constexpr Vec2 kBowlTouchSize{0.9f, 0.7f};
inline constexpr Vec2 kBowlPlaceSize{0.88f, 0.36f};
inline constexpr Vec3 kBowlPlaceOffset{0, -0.2f, 0};
inline constexpr Vec2 kBowlLockSize{0.55f, 0.55f};

// ---- Along the bottom -----------------------------------------------------------------------------------
inline constexpr Vec3 kDustbinPos{-8.25f, -4.2f, 0};
inline constexpr Vec2 kDustbinSize{1.15f, 1.35f};
inline constexpr Vec3 kRawNoodlesPos{-6.45f, -4.35f, 0};
inline constexpr Vec2 kRawNoodlesSize{1.75f, 0.95f};
inline constexpr Vec3 kNoodlesVegPos{-4.35f, -4.35f, 0};
inline constexpr Vec2 kNoodlesVegSize{1.6f, 0.95f};
inline constexpr Vec3 kPlateStackPos{0.75f, -4.4f, 0};
inline constexpr Vec2 kPlateStackSize{1.75f, 0.95f};
inline constexpr Vec3 kCupcakePos{2.55f, -4.35f, 0};
inline constexpr Vec2 kCupcakeSize{0.9f, 0.9f};
inline constexpr Vec3 kSoupVegPos{4.35f, -4.45f, 0};
inline constexpr Vec2 kSoupVegSize{1.55f, 0.88f};
inline constexpr Vec3 kBowlStackPos{6.6f, -4.45f, 0};
inline constexpr Vec2 kBowlStackSize{1.6f, 0.88f};

// ---- Picture names ---------------------------------------------------------------------------------------
namespace pic {
using namespace stand_layout::pic;
inline constexpr std::string_view kBackdrop = "China/backdrop";
inline constexpr std::string_view kCounter = "China/counter";
// The four designs of each decoration slot, as the decoration menu stores them.
inline constexpr std::array<std::string_view, 4> kTableCovers{{"China/1", "China/2", "China/3", "China/4"}};
inline constexpr std::array<std::string_view, 4> kTableTops{{"China/a-1", "China/a-2", "China/a-3", "China/a-4"}};
inline constexpr std::string_view kStove = "China/stove";
inline constexpr std::string_view kStoveOff = "China/stove-off";  // under a locked pan place
inline constexpr std::string_view kPan = "China/pan";
// What a pan shows: raw noodles, (unused), vegetables, done noodles, burnt noodles. The first
// ingredient lies in the pan, the second drops in over it.
inline constexpr std::array<std::string_view, 5> kPanFood{
    {"China/pan-noodles", "China/pan-noodles", "China/pan-veg", "China/pan-done", "China/pan-burnt"}};
inline constexpr std::string_view kPanBubbles = "China/pan-bubbles";
// The ladle: resting, carrying food, carrying burnt noodles.
inline constexpr std::array<std::string_view, 3> kLadles{{"China/ladle", "China/ladle-full", "China/ladle-burnt"}};
inline constexpr std::array<std::string_view, 3> kSoupLadles{{"China/ladle", "China/ladle-soup", "China/ladle-soup"}};
inline constexpr std::string_view kPot = "China/pot";
inline constexpr std::string_view kPotInside = "China/pot-inside";  // the empty pot's stock
inline constexpr std::string_view kPotSoup = "China/pot-soup";
inline constexpr std::string_view kPotVeg = "China/pot-veg";
inline constexpr std::string_view kPlate = "China/plate";
inline constexpr std::string_view kPlaceMat = "China/mat";
// Noodles on a plate: plain, perfect.
inline constexpr std::array<std::string_view, 2> kPlateNoodles{{"China/plate-noodles", "China/plate-noodles-perfect"}};
inline constexpr std::string_view kBowl = "China/bowl";
inline constexpr std::string_view kBowlSoup = "China/bowl-soup";
inline constexpr std::string_view kRawNoodles = "China/raw-noodles";
inline constexpr std::string_view kNoodlesVeg = "China/noodle-veg";
inline constexpr std::string_view kSoupVeg = "China/soup-veg";
inline constexpr std::string_view kPlateStack = "China/plate-stack";
inline constexpr std::string_view kBowlStack = "China/bowl-stack";
inline constexpr std::string_view kBoardNoodles = "China/board-noodles";
inline constexpr std::string_view kBoardSoup = "China/board-soup";
// The table's common things are the US stand's, but for the bin and the red welcome sign.
inline constexpr TablePictures kTable{.dustbin = "China/dustbin", .welcomeSign = "China/welcome-sign"};
}  // namespace pic

}  // namespace sk::china_layout
