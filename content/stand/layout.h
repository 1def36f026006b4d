#pragma once
// Where the parts every stand shares stand, and what their pictures are called: the street frame,
// the drawing order, the counter places with their customers, boards and coin piles, the thief, the
// special items, the HUD and the effects. Each stand's own layout adds its kitchen on the table.
//
// World: camera 10 units tall centred at (0,0), design 17.78 x 10, y up. The top 1.2 units (y > 3.8)
// belong to the HUD canvas, so no world item reaches above kHudStripBottom.
// Rows from top to bottom: order boards (y ~3.0), customers at the counter (y ~1.0), the counter
// ledge with the coin piles (y ~-0.35), the table top (y ~-1.2), and the table cover below it on which
// the stand's items sit. Pictures are SVGs under assets/pictures/<name>.svg drawn at the sizes given here.
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/math.h"

namespace sk::stand_layout {

// ---- Places in rows and columns ------------------------------------------------------------------------
// Slot k of a block of places stands in row k / Columns (the first row first) and column k % Columns:
// at that column's x, that row's y and depth (a nearer row stands nearer the camera, so what stands
// in front is drawn over what stands behind it and takes the touch where they overlap).
template <std::size_t Rows, std::size_t Columns>
constexpr std::array<Vec3, Rows * Columns> rows_of(std::array<float, Columns> xs, std::array<float, Rows> ys,
                                                   std::array<float, Rows> zs = {}) {
    std::array<Vec3, Rows * Columns> places{};
    for (std::size_t k = 0; k < places.size(); ++k) places[k] = {xs[k % Columns], ys[k / Columns], zs[k / Columns]};
    return places;
}

// The same block numbered down each column first: slot k in column k / Rows, row k % Rows (the
// places of one station together, such as the two places of each grill).
template <std::size_t Rows, std::size_t Columns>
constexpr std::array<Vec3, Rows * Columns> columns_of(std::array<float, Columns> xs, std::array<float, Rows> ys) {
    std::array<Vec3, Rows * Columns> places{};
    for (std::size_t k = 0; k < places.size(); ++k) places[k] = {xs[k / Rows], ys[k % Rows], 0};
    return places;
}

// ---- Frame -----------------------------------------------------------------------------------------
inline constexpr float kWorldWidth = 17.78f;
inline constexpr float kWorldHeight = 10.0f;
inline constexpr float kHudStripBottom = 3.8f;  // world items stay below this line

// Sorting orders (SpriteRenderer::order), back to front.
namespace order {
inline constexpr int kBackdrop = -20;
inline constexpr int kStreetText = -10;      // words over the street: boards and people pass in front
inline constexpr int kCustomerWalking = -2;  // the walk sets these two while moving
inline constexpr int kCustomerFaceWalking = -1;
inline constexpr int kCustomer = 0;  // seated customer body
inline constexpr int kCustomerFace = 1;
inline constexpr int kBoard = 2;
inline constexpr int kBoardIcon = 3;
// The thief walks in front of the people at the counter (it is never as high as their boards) and
// behind the ledge, so a player sees it wherever it is.
inline constexpr int kThief = kBoardIcon;
inline constexpr int kCounter = 4;  // counter ledge hides the customers' legs
inline constexpr int kCoins = 5;
inline constexpr int kTableCover = 6;
inline constexpr int kTableTop = 7;
inline constexpr int kStation = 8;       // grills, plates, coke places, boxes, dustbin
inline constexpr int kItem = 10;         // sausages, buns, bottles, cupcake
inline constexpr int kItemOverlay = 11;  // sauces on buns, selection rings, error marks
inline constexpr int kLock = 12;
inline constexpr int kDragged = 20;  // an item being dragged is drawn over everything in the world
inline constexpr int kEffect = 25;
// A touch on a visible thief catches it, whatever stand item or customer it passes in front of.
inline constexpr int kThiefTouch = kEffect;
}  // namespace order

// ---- Backdrop, counter, decorations ----------------------------------------------------------------
inline constexpr Vec3 kBackdropPos{0, 0, 10};
inline constexpr Vec2 kBackdropSize{17.78f, 10.0f};
inline constexpr Vec3 kCounterPos{0, -0.35f, 0};  // ledge the customers stand behind
inline constexpr Vec2 kCounterSize{17.78f, 0.8f};
inline constexpr Vec3 kTableTopPos{0, -1.2f, 0};
inline constexpr Vec2 kTableTopSize{17.78f, 1.0f};
inline constexpr Vec3 kTableCoverPos{0, -3.35f, 0};
inline constexpr Vec2 kTableCoverSize{17.78f, 3.3f};

// ---- Counter places (customers), boards, coin piles ------------------------------------------------
inline constexpr int kCounterPlaces = 5;
inline constexpr std::array<Vec3, kCounterPlaces> kCustomerPlaces{
    {{-6.0f, 1.0f, 0}, {-3.0f, 1.0f, 0}, {0.0f, 1.0f, 0}, {3.0f, 1.0f, 0}, {6.0f, 1.0f, 0}}};
inline constexpr Vec2 kCustomerSize{2.2f, 2.6f};  // body picture, drawn centred on the place
inline constexpr Vec2 kCustomerTouchSize{1.8f, 2.4f};
inline constexpr Vec3 kCustomerFaceOffset{0, 0.55f, 0};  // face and eyes, relative to the body
// The "meh" of a customer given another variant than ordered: beside the head, under the board.
inline constexpr Vec3 kDisappointedOffset{0.95f, 0.9f, 0};
inline constexpr Vec2 kDisappointedSize{0.8f, 0.8f};
inline constexpr Vec2 kCustomerFaceSize{1.1f, 1.1f};
// Customers come in from off-screen right (the side of place 4) and leave off-screen left, past
// place 0, at the same height; the thief leaves the same way, so it meets place 4 first.
inline constexpr Vec3 kCustomerStartPos{11.0f, 1.0f, 0};
inline constexpr Vec3 kCustomerEndPos{-11.0f, 1.0f, 0};

// Board above the head, relative to the customer; plate place left, drink place right.
inline constexpr Vec3 kBoardOffset{0, 2.0f, 0};
inline constexpr Vec2 kBoardSize{2.0f, 1.3f};
// The food on the board is drawn large enough to tell its sauce at phone size.
inline constexpr Vec3 kBoardEatableOffset{-0.36f, 0.12f, 0};  // relative to the board
inline constexpr Vec2 kBoardEatableSize{1.15f, 0.69f};
inline constexpr Vec3 kBoardDrinkOffset{0.6f, 0.1f, 0};
inline constexpr Vec2 kBoardDrinkSize{0.42f, 0.8f};
// A board with three places (food, fries, drink): the food moves left to make room.
inline constexpr Vec3 kBoardEatableOffset3{-0.45f, 0.1f, 0};
inline constexpr Vec2 kBoardEatableSize3{1.05f, 0.6f};
inline constexpr Vec2 kBoardFoodSize3{1.0f, 0.83f};
inline constexpr Vec3 kBoardFriesOffset3{0.3f, 0.08f, 0};
inline constexpr Vec2 kBoardFriesSize{0.45f, 0.55f};
inline constexpr Vec3 kBoardDrinkOffset3{0.75f, 0.1f, 0};
inline constexpr Vec3 kPatienceBarOffset{0, -0.42f, 0};  // relative to the board
inline constexpr Vec2 kPatienceBarSize{1.6f, 0.16f};

// One coin pile on the counter ledge in front of each place.
inline constexpr std::array<Vec3, kCounterPlaces> kCoinPiles{
    {{-6.0f, -0.3f, 0}, {-3.0f, -0.3f, 0}, {0.0f, -0.3f, 0}, {3.0f, -0.3f, 0}, {6.0f, -0.3f, 0}}};
inline constexpr Vec2 kCoinPileSize{1.1f, 0.7f};
// Words over a pile, each on its own dark plate, stacked so none covers another: "+N" nearest the
// pile, "完美!" above it, the rare decoration bonus on top.
inline constexpr Vec3 kCoinAmountOffset{0, 0.62f, 0};
inline constexpr Vec2 kCoinAmountPlateSize{1.25f, 0.56f};
inline constexpr Vec3 kPerfectTextOffset{0, 1.2f, 0};
inline constexpr Vec2 kPerfectPlateSize{1.45f, 0.56f};
inline constexpr Vec3 kCoinBonusOffset{0, 1.74f, 0};
inline constexpr Vec2 kCoinBonusPlateSize{1.9f, 0.48f};

// The thief waits off-screen right and walks along the counter line, behind the ledge, to the left,
// passing the coin piles from place 4 down to place 0.
inline constexpr Vec3 kThiefStartPos{10.5f, 0.9f, 0};
inline constexpr Vec3 kThiefEndPos{-10.5f, 0.9f, 0};
inline constexpr Vec2 kThiefSize{2.2f, 2.6f};

// Special items stand on the table top, at its two ends, outside the first and the last coin pile:
// radio and handcuffs on the left, whistle and bell on the right. They are part of the stand, off the
// counter line the thief walks, and clear of the kitchen on the cover (each stand keeps the two ends
// of its table top free for them).
inline constexpr Vec3 kRadioPos{-8.2f, -1.2f, 0};
inline constexpr Vec2 kRadioSize{1.2f, 0.88f};
inline constexpr Vec3 kHandcuffPos{-7.05f, -1.25f, 0};
inline constexpr Vec2 kHandcuffSize{1.0f, 0.73f};
inline constexpr Vec3 kBellPos{8.35f, -1.15f, 0};
inline constexpr Vec2 kBellSize{0.9f, 0.86f};
inline constexpr Vec3 kWhistlePos{7.45f, -1.25f, 0};
inline constexpr Vec2 kWhistleSize{0.9f, 0.57f};

// Level-start text in the world: a cream sign hung on the front of the table top, between the
// special items at its ends, where no board, customer or coin pile ever covers it.
inline constexpr Vec3 kStartingTextPos{0, -1.2f, 0};
inline constexpr Vec2 kWelcomeSignSize{4.9f, 0.92f};  // the cream sign the text hangs on

// The "-N" of binned food shows on the dustbin itself and rises a little: above the bin is the
// stand's first station, whose lower item it must not cover.
inline constexpr Vec3 kDustbinPenaltyOffset{0, 0.05f, 0};
inline constexpr Vec2 kDustbinPenaltyPlateSize{1.3f, 0.7f};

// ---- Picture names ---------------------------------------------------------------------------------
namespace pic {
// Customers: six looks, each with a body, two faces (content, angry) and two eye overlays.
inline constexpr int kCustomerLooks = 6;
inline constexpr std::array<std::string_view, kCustomerLooks> kCustomerBodies{
    {"customers/c1-body", "customers/c2-body", "customers/c3-body", "customers/c4-body", "customers/c5-body",
     "customers/c6-body"}};
inline constexpr std::array<std::string_view, kCustomerLooks> kCustomerContent{
    {"customers/c1-content", "customers/c2-content", "customers/c3-content", "customers/c4-content",
     "customers/c5-content", "customers/c6-content"}};
inline constexpr std::array<std::string_view, kCustomerLooks> kCustomerAngry{
    {"customers/c1-angry", "customers/c2-angry", "customers/c3-angry", "customers/c4-angry", "customers/c5-angry",
     "customers/c6-angry"}};
// Eye overlays (the faces carry open eyes; the overlay shows half a second in every two and a half):
// element 0 calm (a blink), element 1 impatient (heavy lids). Per look, as the lids are skin.
inline constexpr std::array<std::string_view, kCustomerLooks> kCustomerEyesCalm{
    {"customers/c1-eyes-closed", "customers/c2-eyes-closed", "customers/c3-eyes-closed", "customers/c4-eyes-closed",
     "customers/c5-eyes-closed", "customers/c6-eyes-closed"}};
inline constexpr std::array<std::string_view, kCustomerLooks> kCustomerEyesImpatient{
    {"customers/c1-eyes-half", "customers/c2-eyes-half", "customers/c3-eyes-half", "customers/c4-eyes-half",
     "customers/c5-eyes-half", "customers/c6-eyes-half"}};
inline constexpr std::string_view kThief = "customers/thief";
inline constexpr std::string_view kDisappointed = "customers/meh";
inline constexpr std::string_view kBoard = "customers/board";
// Board icons of the hot dog kinds (HOTDOG, HOTDOG_YELLOW, HOTDOG_RED) and the coke.
inline constexpr std::array<std::string_view, 3> kBoardHotDogs{
    {"customers/board-hotdog", "customers/board-hotdog-yellow", "customers/board-hotdog-red"}};
inline constexpr std::string_view kBoardCoke = "customers/board-coke";
inline constexpr std::string_view kBoardPlate = "customers/board-plate";
inline constexpr std::string_view kPatienceBack = "customers/patience-back";
inline constexpr std::string_view kPatienceFill = "customers/patience-fill";  // white; tinted green/red
// Coin piles left on the counter: small (up to 20 coins), large (more).
inline constexpr std::string_view kCoinsSmall = "customers/coins-small";
inline constexpr std::string_view kCoinsLarge = "customers/coins-large";

// HUD
inline constexpr std::string_view kGoldBar = "hud/gold-bar";
inline constexpr std::string_view kCoinIcon = "hud/coin";
inline constexpr std::string_view kStarEmpty = "hud/star-empty";
inline constexpr std::string_view kStarFull = "hud/star-full";
inline constexpr std::string_view kExpertStar = "hud/expert-star";
inline constexpr std::string_view kFrame = "hud/frame";  // rounded counter frame behind gold, coins, timer
inline constexpr std::string_view kTimerIcon = "hud/clock";
inline constexpr std::string_view kPanel = "hud/panel";    // end-of-day and pause panels
inline constexpr std::string_view kBanner = "hud/banner";  // day-start and goal ribbon
inline constexpr std::string_view kButtonGreen = "hud/button-green";
inline constexpr std::string_view kButtonOrange = "hud/button-orange";
inline constexpr std::string_view kButtonGlow = "hud/button-glow";
inline constexpr std::string_view kButtonRound = "hud/button-round";
inline constexpr std::string_view kButtonGrey = "hud/button-grey";  // a button that takes no presses now
inline constexpr std::string_view kIconPause = "hud/icon-pause";
inline constexpr std::string_view kIconPlay = "hud/icon-play";
inline constexpr std::string_view kIconRestart = "hud/icon-restart";
inline constexpr std::string_view kIconMenu = "hud/icon-menu";
inline constexpr std::string_view kIconNext = "hud/icon-next";
inline constexpr std::string_view kIconUpgrade = "hud/icon-upgrade";
inline constexpr std::string_view kIconTrophy = "hud/icon-trophy";
inline constexpr std::string_view kBarBack = "hud/bar-back";  // end-of-day score bar
inline constexpr std::string_view kBarFill = "hud/bar-fill";
inline constexpr std::string_view kArrow = "hud/arrow";       // points down; turn it for other sides
inline constexpr std::string_view kHand = "hud/hand";         // pointing hand of the tutorial
inline constexpr std::string_view kBubble = "hud/bubble";     // tutorial message holder
inline constexpr std::string_view kTapHint = "hud/tap-hint";  // "tap to go on" on a waiting bubble
inline constexpr std::string_view kNotice = "hud/notice";     // gold and achievement notices
inline constexpr std::string_view kWhistleIcon = "hud/whistle-icon";
inline constexpr std::string_view kWhistleBlow = "hud/whistle-blow";

// What every stand's table has besides its kitchen: padlocks, the glow ring of a picked item, the
// "not yet" mark, the cupcake, the dustbin, the welcome sign and the four special items. The hot-dog
// stand drew them first; a stand with pictures of its own names those.
struct TablePictures {
    std::string_view lock = "US/lock", selection = "US/selection", error = "US/error";
    std::string_view cupcake = "US/cupcake", dustbin = "US/dustbin", welcomeSign = "US/welcome-sign";
    std::string_view radio = "US/radio", whistle = "US/whistle", bell = "US/bell", handcuffs = "US/handcuffs";
};

// Effects
inline constexpr std::string_view kSparkle = "fx/sparkle";
inline constexpr std::string_view kCoinParticle = "fx/coin";
inline constexpr std::string_view kSmoke = "fx/smoke";
inline constexpr std::string_view kAngryPuff = "fx/angry-puff";
inline constexpr std::string_view kAmountPlate = "fx/amount-plate";  // dark plate behind words over a pile
}  // namespace pic

}  // namespace sk::stand_layout
