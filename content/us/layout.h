#pragma once
// Where everything of the US hot-dog stand stands, and what its pictures are called. The street,
// the counter places, the HUD and the special items are shared with every stand (stand layout);
// here are the kitchen on the table cover: grills left, plates middle, cokes right, stock boxes
// along the bottom.
#include <array>
#include <string_view>

#include "content/stand/layout.h"
#include "platform/math.h"

namespace sk::us_layout {

using namespace stand_layout;

// ---- The stand's items (on the table cover) -------------------------------------------------------
// Three grills side by side on the left, two places each (upper and lower).
inline constexpr int kGrills = 3;
inline constexpr int kGrillPlaces = 6;
inline constexpr std::array<Vec3, kGrills> kGrillPos{{{-7.3f, -2.65f, 0}, {-5.25f, -2.65f, 0}, {-3.2f, -2.65f, 0}}};
inline constexpr Vec2 kGrillSize{1.95f, 1.75f};
// Grill place k sits on grill k / 2; even k upper, odd k lower.
inline constexpr std::array<Vec3, kGrillPlaces> kGrillPlacePos =
    columns_of<2, 3>({-7.3f, -5.25f, -3.2f}, {-2.25f, -3.05f});
inline constexpr Vec2 kGrillPlaceSize{1.6f, 0.62f};
inline constexpr Vec2 kSausageSize{1.45f, 0.5f};
inline constexpr Vec2 kSausageTouchSize{1.5f, 0.7f};
inline constexpr Vec2 kGrillLockSize{0.8f, 0.8f};  // over grills 1 and 2, on their faded picture

// Six plates in two rows of three; slot k: row k / 3 (0 upper), column k % 3.
inline constexpr int kPlates = 6;
inline constexpr std::array<Vec3, kPlates> kPlatePos = rows_of<2, 3>({-1.45f, 0.15f, 1.75f}, {-2.2f, -3.25f});
inline constexpr Vec2 kPlateSize{1.5f, 0.85f};
inline constexpr Vec3 kBunOnPlateOffset{0, 0.08f, 0};  // bun relative to its plate
inline constexpr Vec2 kBunSize{1.4f, 0.62f};
inline constexpr Vec2 kBunTouchSize{1.45f, 0.8f};
inline constexpr Vec2 kPlateLockSize{0.8f, 0.8f};  // over plates 2 to 5

// Nine coke places, 3 x 3, on the right; slot k: row k / 3 (0 back), column k % 3.
inline constexpr int kCokePlaces = 9;
// The rows overlap a little, so the nearer rows stand nearer the camera (smaller z): a bottle in
// front is drawn over the one behind it and takes the touch where they overlap.
inline constexpr std::array<Vec3, kCokePlaces> kCokePlacePos =
    rows_of<3, 3>({5.0f, 5.9f, 6.8f}, {-1.95f, -2.8f, -3.65f}, {0.2f, 0.1f, 0});
inline constexpr Vec2 kCokePlaceSize{0.8f, 0.35f};  // a ring on the table under the bottle
// The steel tray the nine places are wells of: part of the stand whether or not the day sells coke.
inline constexpr Vec3 kCokeTrayPos{5.9f, -2.83f, 0.3f};
inline constexpr Vec2 kCokeTraySize{2.8f, 2.3f};
inline constexpr Vec3 kCokeOnPlaceOffset{0, 0.35f, 0};
inline constexpr Vec2 kCokeSize{0.47f, 0.94f};
inline constexpr Vec2 kCokeTouchSize{0.7f, 0.9f};

// Sauce bottles between the plates and the cokes, each standing in its stock holder.
inline constexpr Vec3 kRedSaucePos{3.05f, -2.35f, 0};
inline constexpr Vec3 kYellowSaucePos{3.85f, -2.35f, 0};
inline constexpr Vec2 kSauceBottleSize{0.62f, 1.45f};
inline constexpr Vec3 kRedSauceStockPos{3.05f, -3.2f, 0};
inline constexpr Vec3 kYellowSauceStockPos{3.85f, -3.2f, 0};
inline constexpr Vec2 kSauceStockSize{0.78f, 0.42f};

// Along the bottom: dustbin (left corner), sausage box under the grills, bun box under the plates,
// cupcake beside the sauces, coke crate at the right edge.
inline constexpr Vec3 kDustbinPos{-8.05f, -4.2f, 0};
inline constexpr Vec2 kDustbinSize{1.3f, 1.45f};
inline constexpr Vec3 kSausageBoxPos{-5.25f, -4.3f, 0};
inline constexpr Vec2 kSausageBoxSize{2.0f, 1.05f};
inline constexpr Vec3 kBunBoxPos{0.15f, -4.35f, 0};
inline constexpr Vec2 kBunBoxSize{2.2f, 1.0f};
inline constexpr Vec3 kCupcakePos{3.45f, -4.3f, 0};
inline constexpr Vec2 kCupcakeSize{0.95f, 0.95f};
inline constexpr Vec3 kCokeCratePos{8.05f, -3.0f, 0};
inline constexpr Vec2 kCokeCrateSize{1.4f, 1.6f};

// ---- Picture names ---------------------------------------------------------------------------------
namespace pic {
using namespace stand_layout::pic;
// Stand
inline constexpr std::string_view kBackdrop = "US/backdrop";
inline constexpr std::string_view kCounter = "US/counter";
// The four designs of each decoration slot, as the decoration menu stores them.
inline constexpr std::array<std::string_view, 4> kTableCovers{
    {"US/base-flat-1", "US/base-flat-2", "US/base-flat-3", "US/base-flat-4"}};
inline constexpr std::array<std::string_view, 4> kTableTops{
    {"US/top-floor-1", "US/top-floor-2", "US/top-floor-3", "US/top-floor-4"}};
inline constexpr std::string_view kGrill = "US/grill";
inline constexpr std::string_view kGrillPlace = "US/grill-place";
// Sausages by doneness: raw, cooking, perfect, burnt (the order the grill steps through).
inline constexpr std::array<std::string_view, 4> kSausages{
    {"US/sausage-raw", "US/sausage-cooking", "US/sausage-perfect", "US/sausage-burnt"}};
// Buns: empty, with a sausage, with a perfect sausage.
inline constexpr std::array<std::string_view, 3> kBuns{{"US/bun-empty", "US/bun-sausage", "US/bun-perfect"}};
// Sauce overlays drawn over a bun: red, yellow.
inline constexpr std::array<std::string_view, 2> kSauces{{"US/sauce-red", "US/sauce-yellow"}};
inline constexpr std::string_view kPlate = "US/plate";
inline constexpr std::string_view kCoke = "US/coke";
inline constexpr std::string_view kCokePlace = "US/coke-place";  // the bright rim of a well in use
inline constexpr std::string_view kCokeTray = "US/coke-tray";
inline constexpr std::string_view kCokeCrate = "US/coke-crate";
inline constexpr std::string_view kBunBox = "US/bun-box";
inline constexpr std::string_view kSausageBox = "US/sausage-box";
inline constexpr std::string_view kRedSauceBottle = "US/bottle-red";
inline constexpr std::string_view kYellowSauceBottle = "US/bottle-yellow";
inline constexpr std::string_view kSauceStock = "US/sauce-stock";
// The table's common things: the ones every stand without its own draws.
inline constexpr TablePictures kTable{};
}  // namespace pic

}  // namespace sk::us_layout
