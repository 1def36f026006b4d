// The hot-dog stand's entry in the list of stands: its days, its scene, what its customers order,
// its thief and decoration rules, the days its guide opens and where its guide's popup stands.
#include "kitchen/us/US_Entry.h"

#include <array>

#include "core/Customer.h"
#include "kitchen/us/US_Manager.h"
#include "platform/engine.h"
#include "specials/TutorialPanel.h"

namespace sk {

namespace {

using Orders = LevelManager::Orders;

Orders kind(int value) { return static_cast<Orders>(value); }

// One hot dog on the first day, any of the three on the second, and from the third a coke too.
void USOrders(Customer& c) {
    Random& r = c.engine().random();
    const int level = LevelManager::levelNo;
    if (level == 1) {
        c.noOfOrders = 1;
        c.AddOrder(Orders::HOTDOG);
    } else if (level == 2) {
        c.noOfOrders = 1;
        c.AddOrder(kind(r.range_int(1, 4)));
    } else {
        c.noOfOrders = r.range_int(1, 3);
        if (c.noOfOrders == 2) {
            c.AddOrder(Orders::COKE);
            c.AddOrder(kind(r.range_int(1, 4)));
        } else {
            c.AddOrder(kind(r.range_int(1, 5)));
        }
    }
}

// Each table cover past the first adds five coins to every pile; the table top only looks.
std::int32_t cover_bonus(std::int32_t cover, std::int32_t /*top*/) { return 5 * cover - 5; }

// The first day's closing steps: the press on the coin notice, then the gold bars, then the dustbin.
constexpr std::array<GuidePress, 3> kFirstDayPresses{{
    {0, GuidePress::Then::Nothing},
    {1, GuidePress::Then::OpenOnCanvas,
     "玩家可以<color=#40FFE7>购买钻石</color>或\n通过<color=red>5个完美的服务</color>获得钻石!", true, 6},
    {2, GuidePress::Then::OpenInWorld, "把烧焦的香肠放在垃圾箱里!", false, 9, true},
}};

constexpr std::array<GuidedStart, 3> kGuidedStarts{{
    {1, "轻敲面包放在盘子里。", false, 0, false, false, kFirstDayPresses},
    {2, "增加了两个新项目。", false, 7, true},
    {3, "一个新的项目已经被添加。", true, 8, true},
}};

// Where the guide's popup points, by the anchor numbers of the steps above and the stand's code.
using P = TutorialPanel;
using Moves = GuidePlacement::CanvasMove::Moves;
constexpr std::array<GuidePlacement::Anchor, 15> kGuideAnchors{
    &P::posbunStack, &P::posTikkiStack, &P::posTikki, &P::posBun,  &P::positionPickCoins,
    &P::posCoins,    &P::posGold,       &P::posSauce, &P::posCoke, &P::posDustBin,
    &P::noArrow,     &P::posWhistle,    &P::posBell,  &P::posCake, &P::posRadio};
// On the screen canvas some steps move the bubble and others the whole holder.
constexpr std::array<GuidePlacement::CanvasMove, 10> kCanvasMoves{{
    {0, Moves::Bubble, &P::posbunStack},
    {1, Moves::Bubble, &P::posTikkiStack},
    {7, Moves::Bubble, &P::posSauce},
    {2, Moves::Holder, &P::posTikki},
    {3, Moves::Holder, &P::posBun},
    {4, Moves::Holder, &P::positionPickCoins},
    {8, Moves::Holder, &P::posCoke},
    {9, Moves::Holder, &P::posDustBin},
    {5, Moves::BubbleLocal, &P::posCoins},
    {6, Moves::BubbleLocal, &P::posGold},
}};
constexpr std::array<GuidePlacement::Arrow, 3> kGuideArrows{{
    {11, &P::posWhistleArrow},
    {12, &P::posBellArrow},
    {14, &P::posRadioArrow},
}};
constexpr GuidePlacement kGuidePlacement{
    .world = kGuideAnchors,
    .noArrowAnchor = 10,
    .canvas = kCanvasMoves,
    .arrows = kGuideArrows,
    .cokeArrow = &P::posArrowOnCoke,
};

}  // namespace

const StandEntry& us_stand_entry() {
    static constexpr StandEntry entry{
        .country = "US",
        .firstLevel = 1,
        .scene = 1,
        .sceneName = "US_Scene",
        .shownName = "美国",
        .guidedStartFlag = &US_Manager::tutorialEnd,
        .orders = USOrders,
        .thiefFromDay = 8,
        .thiefBringsHandcuffOffer = true,
        .decorationBonus = cover_bonus,
        .guidedStarts = kGuidedStarts,
        .guidePlacement = &kGuidePlacement,
    };
    return entry;
}

}  // namespace sk
